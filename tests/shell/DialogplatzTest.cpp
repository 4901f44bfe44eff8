/*
 * Checks that Dialogposition centres a dialog over the main window's rectangle with halves rounded
 * towards zero, and that Dialog_Zentrieren moves a real widget's frame to that place.
 */
#include "Dialogplatz.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct TFall {
    QRect Haupt;
    QSize Dialog;
    QPoint Erwartet;
};

TEST(Dialogplatz, PositionCentresAndRoundsTowardsZero)
{
    // Each expectation is the main window's corner plus half the size difference. C++ integer
    // division truncates, so -3 / 2 gives -1, not -2.
    const TFall faelle[] = {
        {{0, 0, 800, 600}, {400, 200}, {200, 200}},    // even differences
        {{10, 20, 801, 601}, {400, 200}, {210, 220}},  // odd: 401 / 2 = 200, 401 / 2 = 200
        {{-50, -30, 300, 200}, {100, 50}, {50, 45}},   // window partly off the screen
        {{0, 0, 300, 200}, {301, 203}, {0, -1}},       // larger by 1 and 3: -1/2 = 0, -3/2 = -1
        {{100, 100, 323, 132}, {462, 438}, {31, -53}}, // -139/2 = -69, -306/2 = -153
        {{5, 5, 400, 300}, {400, 300}, {5, 5}},        // same size
    };
    for (const TFall& fall : faelle)
        EXPECT_EQ(Dialogposition(fall.Haupt, fall.Dialog), fall.Erwartet)
            << fall.Haupt.width() << "x" << fall.Dialog.width();
}

TEST(Dialogplatz, CentringPutsTheDialogOverTheMainWindow)
{
    QWidget haupt;
    haupt.setGeometry(100, 80, 891, 607);
    QWidget dialog;
    dialog.resize(462, 438);
    Dialog_Zentrieren(dialog, haupt);
    // The differences are 891 - 462 = 429 and 607 - 438 = 169, halved to 214 and 84, and they are
    // compared with the frame's top-left.
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(100 + 429 / 2, 80 + 169 / 2));
}

} // namespace

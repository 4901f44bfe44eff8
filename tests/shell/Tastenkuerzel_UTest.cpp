/*
 * Tests the shortcut overview dialog TFTastenkuerzel. It is frameless and carries a title, its
 * table is filled by Befehle_Setzen in three columns under fixed headings, and it has room for
 * twenty-four rows without a scroll bar. The tests also check that a screen reader names it by its
 * title and that it closes by keyboard and by its button.
 */
#include "Tastenkuerzel_U.h"

#include "Label3D.h"
#include "Modal.h"

#include <QAccessible>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(TFTastenkuerzel, ShowsEachRowInThreeColumnsUnderItsTitleWithoutCaptionBar)
{
    TFTastenkuerzel dialog;
    // Each row gives command, keys and places. An empty keys string is allowed and still fills a
    // cell.
    dialog.Befehle_Setzen({{"neues Spielfeld", "Strg + N", "Menü, Seitenleiste"}, {"Beenden", "", "Menü"}});
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.L_Titel->Caption(), QString("Tastenkürzel"));
    ASSERT_EQ(dialog.LV->rowCount(), 2);
    ASSERT_EQ(dialog.LV->columnCount(), 3);
    const QStringList kopf = {"Befehl", "Tasten", "Zu finden"};
    for (int spalte = 0; spalte < 3; ++spalte)
        EXPECT_EQ(dialog.LV->horizontalHeaderItem(spalte)->text(), kopf[spalte]);
    EXPECT_EQ(dialog.LV->item(0, 1)->text(), QString("Strg + N"));
    EXPECT_EQ(dialog.LV->item(1, 2)->text(), QString("Menü"));
    // Fewer rows afterwards leave none of the earlier ones behind.
    dialog.Befehle_Setzen({{"Info", "Strg + I", "Menü › Hilfe"}});
    ASSERT_EQ(dialog.LV->rowCount(), 1);
    EXPECT_EQ(dialog.LV->item(0, 0)->text(), QString("Info"));
}

// Twenty-four rows, a few more than the window has commands, fit without a scroll bar.
TEST(TFTastenkuerzel, TwentyFourRowsFitInOneView)
{
    TFTastenkuerzel dialog;
    // The row text is long on purpose. The check waits until the window is exposed, so the table
    // has its final layout before the scroll bar is looked at.
    dialog.Befehle_Setzen(QList<TTastenbefehl>(24, {"Stein unter der Marke anklicken", "Strg + N", "Menü"}));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.LV->verticalScrollBar()->isVisible());
}

TEST(TFTastenkuerzel, AScreenReaderNamesItByItsVisibleTitle)
{
    TFTastenkuerzel dialog;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name), QString("Tastenkürzel"));
}

TEST(TFTastenkuerzel, EnterEscapeAndTheButtonClose)
{
    TFTastenkuerzel dialog;
    // Each lambda is one way to close the dialog: Return in the table, Escape in the table, or a
    // click on the button. The helper from Modal.h applies them in turn, and the test expects -1
    // from it.
    EXPECT_EQ(Erster_Weg_Der_Nicht_Schliesst<TFTastenkuerzel>(
                  dialog, {
                              [](TFTastenkuerzel& d) { QTest::keyClick(d.LV, Qt::Key_Return); },
                              [](TFTastenkuerzel& d) { QTest::keyClick(d.LV, Qt::Key_Escape); },
                              [](TFTastenkuerzel& d) { QTest::mouseClick(d.B_Schliessen, Qt::LeftButton); },
                          }),
              -1);
}

} // namespace

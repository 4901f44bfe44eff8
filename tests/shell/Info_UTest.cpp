/*
 * Tests the frameless about dialog TFInfo: its fixed size, the close button lying inside the text
 * panel, the names a screen reader reads, and closing by Escape or by the button.
 */
#include "Info_U.h"

#include "Dialogteile.h"
#include "Label3D.h"
#include "Panel3D.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(TFInfo, IsFramelessWithTheButtonWhollyInTheTextPanel)
{
    TFInfo dialog;
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    // The size is a 370 x 209 area plus a 5-pixel margin and a Dialogkante edge on each side, so
    // the width is 370 + 10 + 2 * Dialogkante.
    EXPECT_EQ(dialog.size(), QSize(370 + 2 * 5 + 2 * Dialogkante, 209 + 2 * 5 + 2 * Dialogkante));
    EXPECT_TRUE(Panel_Innen(*dialog.P_Text).contains(dialog.B_Schliessen->geometry()));
    EXPECT_EQ(dialog.P_Text->Text().Count(), 6);
    EXPECT_FALSE(dialog.I_Logo->pixmap().isNull());
}

TEST(TFInfo, AScreenReaderNamesItByItsVisibleTitleAndReadsItsText)
{
    TFInfo dialog;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name), QString("Tavelin"));
    const QString text = QAccessible::queryAccessibleInterface(dialog.P_Text)->text(QAccessible::Name);
    // The panel's accessible name holds its lines joined by newlines, so two neighbouring lines
    // appear as one string split at '\n'.
    EXPECT_TRUE(text.contains("Wenn Sie dieses Programm benutzen, dann\nschreiben Sie bitte eine kurze email."));
}

TEST(TFInfo, EscapeAndTheButtonClose)
{
    TFInfo dialog;
    for (const bool per_escape : {true, false}) {
        // The dialog is shown again on each pass, so both ways of closing start from an open
        // dialog.
        dialog.show();
        if (per_escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.B_Schliessen, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << per_escape;
    }
}

} // namespace

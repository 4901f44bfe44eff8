/*
 * Tests the frameless help dialog TFProgInfo: its outer size, the place of its close button inside
 * the text panel and the lines of its label text. It also checks the title a screen reader hears
 * and that Enter, Escape and a click on the button each close it.
 */
#include "ProgInfo_U.h"

#include "Label3D.h"
#include "Modal.h"
#include "Panel3D.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(TFProgInfo, IsFramelessAtTheFormerClientSizeWithTheButtonInTheTextPanel)
{
    TFProgInfo dialog;
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.frameGeometry().size(), QSize(567, 247));
    // Lower right in its panel, inside the panel's bevels.
    EXPECT_EQ(dialog.B_Close->geometry(), QRect(567 - 88, 247 - 82, 75, 25));
    // A 7 px inset of the panel keeps the button clear of the panel's bevels.
    EXPECT_TRUE(dialog.P_Text->rect().adjusted(7, 7, -7, -7).contains(dialog.B_Close->geometry()));
    ASSERT_EQ(dialog.L1->Text().Count(), 8);
    EXPECT_TRUE(dialog.L1->Text().Strings(6).endsWith(QLatin1String("Stufen ")));
}

TEST(TFProgInfo, AScreenReaderNamesItByItsVisibleTitle)
{
    TFProgInfo dialog;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name),
              QString("Programmhilfe - Spielanleitung"));
}

TEST(TFProgInfo, EnterEscapeAndTheButtonClose)
{
    TFProgInfo dialog;
    // The three ways are tried in turn on the same dialog; -1 is the result expected when every
    // one of them closed it.
    EXPECT_EQ(Erster_Weg_Der_Nicht_Schliesst<TFProgInfo>(
                  dialog, {
                              [](TFProgInfo& d) { QTest::keyClick(d.B_Close, Qt::Key_Return); },
                              [](TFProgInfo& d) { QTest::keyClick(d.B_Close, Qt::Key_Escape); },
                              [](TFProgInfo& d) { QTest::mouseClick(d.B_Close, Qt::LeftButton); },
                          }),
              -1);
}

} // namespace

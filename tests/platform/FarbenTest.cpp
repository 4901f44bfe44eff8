// Colours: RGB values pass through, system colours come from the classic table, and Qt's own
// controls get the same colours through the palette.
#include "Farben.h"

#include <gtest/gtest.h>

namespace {

TEST(Farben, RgbPassesSystemColoursResolveUnknownNumbersAreBlack)
{
    const struct {
        TColor Farbe;
        TColor Rgb;
    } faelle[] = {
        // clang-format off
        {RGB_Farbe(1, 2, 3), RGB_Farbe(1, 2, 3)},
        {0x7F010203u, RGB_Farbe(3, 2, 1)}, // the top byte of an RGB value is ignored
        {clBtnFace, RGB_Farbe(212, 208, 200)},
        {clHighlight, RGB_Farbe(10, 36, 106)},
        {Systemfarbe(200), clBlack},
        // clang-format on
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Farbe_Aufloesen(fall.Farbe), fall.Rgb) << std::hex << fall.Farbe;
    EXPECT_EQ(Farbe_Zu_QColor(RGB_Farbe(1, 2, 3)), QColor(1, 2, 3));
}

TEST(Farben, QtControlsGetTheClassicColours)
{
    const QPalette palette = System_Palette();
    const struct {
        QPalette::ColorGroup Gruppe;
        QPalette::ColorRole Rolle;
        TColor Farbe;
    } faelle[] = {
        {QPalette::Active, QPalette::Window, clBtnFace},      {QPalette::Active, QPalette::Button, clBtnFace},
        {QPalette::Active, QPalette::Base, clWindow},         {QPalette::Active, QPalette::Text, clWindowText},
        {QPalette::Active, QPalette::Highlight, clHighlight}, {QPalette::Inactive, QPalette::Highlight, clHighlight},
        {QPalette::Active, QPalette::Shadow, cl3DDkShadow},   {QPalette::Active, QPalette::ToolTipBase, clInfoBk},
        {QPalette::Disabled, QPalette::Text, clGrayText},     {QPalette::Disabled, QPalette::ButtonText, clGrayText},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(palette.color(fall.Gruppe, fall.Rolle), Farbe_Zu_QColor(fall.Farbe))
            << fall.Gruppe << " " << fall.Rolle;
}

} // namespace

#pragma once
// The colour type of the program's controls, as the skin and settings files describe colours:
// an RGB colour holds red in the lowest byte, then green, then blue, the top byte 0; a system
// colour has the top bit set and the system colour number in the lowest byte. System colours
// resolve through a fixed table of the classic Windows values, so the look is the same on every
// desktop.

#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor RGB_Farbe(std::uint8_t rot, std::uint8_t gruen, std::uint8_t blau)
{
    return TColor(rot) | (TColor(gruen) << 8) | (TColor(blau) << 16);
}

constexpr TColor Systemfarbe(std::uint8_t nummer) { return 0x80000000u | nummer; }
constexpr bool Ist_Systemfarbe(TColor farbe) { return (farbe & 0x80000000u) != 0; }

constexpr TColor clBlack = RGB_Farbe(0, 0, 0);
constexpr TColor clWhite = RGB_Farbe(255, 255, 255);
constexpr TColor clGray = RGB_Farbe(128, 128, 128);
constexpr TColor clSilver = RGB_Farbe(192, 192, 192);
constexpr TColor clRed = RGB_Farbe(255, 0, 0);
constexpr TColor clBlue = RGB_Farbe(0, 0, 255);

constexpr TColor clScrollBar = Systemfarbe(0);
constexpr TColor clBackground = Systemfarbe(1);
constexpr TColor clActiveCaption = Systemfarbe(2);
constexpr TColor clInactiveCaption = Systemfarbe(3);
constexpr TColor clMenu = Systemfarbe(4);
constexpr TColor clWindow = Systemfarbe(5);
constexpr TColor clWindowFrame = Systemfarbe(6);
constexpr TColor clMenuText = Systemfarbe(7);
constexpr TColor clWindowText = Systemfarbe(8);
constexpr TColor clCaptionText = Systemfarbe(9);
constexpr TColor clActiveBorder = Systemfarbe(10);
constexpr TColor clInactiveBorder = Systemfarbe(11);
constexpr TColor clAppWorkSpace = Systemfarbe(12);
constexpr TColor clHighlight = Systemfarbe(13);
constexpr TColor clHighlightText = Systemfarbe(14);
constexpr TColor clBtnFace = Systemfarbe(15);
constexpr TColor clBtnShadow = Systemfarbe(16);
constexpr TColor clGrayText = Systemfarbe(17);
constexpr TColor clBtnText = Systemfarbe(18);
constexpr TColor clInactiveCaptionText = Systemfarbe(19);
constexpr TColor clBtnHighlight = Systemfarbe(20);
constexpr TColor cl3DDkShadow = Systemfarbe(21);
constexpr TColor cl3DLight = Systemfarbe(22);
constexpr TColor clInfoText = Systemfarbe(23);
constexpr TColor clInfoBk = Systemfarbe(24);

// The RGB value a colour stands for: an RGB colour itself, a system colour from the table
// (an unknown system colour number gives black).
TColor Farbe_Aufloesen(TColor farbe);

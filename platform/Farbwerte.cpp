#include "Farbwerte.h"

#include <array>

namespace {

// The classic Windows scheme ("Windows Standard"), indexed by system colour number.
constexpr std::array<TColor, 31> Systemfarben = {
    RGB_Farbe(212, 208, 200), // 0 scroll bar
    RGB_Farbe(58, 110, 165),  // 1 desktop
    RGB_Farbe(10, 36, 106),   // 2 active caption
    RGB_Farbe(128, 128, 128), // 3 inactive caption
    RGB_Farbe(212, 208, 200), // 4 menu
    RGB_Farbe(255, 255, 255), // 5 window
    RGB_Farbe(0, 0, 0),       // 6 window frame
    RGB_Farbe(0, 0, 0),       // 7 menu text
    RGB_Farbe(0, 0, 0),       // 8 window text
    RGB_Farbe(255, 255, 255), // 9 caption text
    RGB_Farbe(212, 208, 200), // 10 active border
    RGB_Farbe(212, 208, 200), // 11 inactive border
    RGB_Farbe(128, 128, 128), // 12 application workspace
    RGB_Farbe(10, 36, 106),   // 13 highlight
    RGB_Farbe(255, 255, 255), // 14 highlight text
    RGB_Farbe(212, 208, 200), // 15 button face
    RGB_Farbe(128, 128, 128), // 16 button shadow
    RGB_Farbe(128, 128, 128), // 17 grey text
    RGB_Farbe(0, 0, 0),       // 18 button text
    RGB_Farbe(212, 208, 200), // 19 inactive caption text
    RGB_Farbe(255, 255, 255), // 20 button highlight
    RGB_Farbe(64, 64, 64),    // 21 3D dark shadow
    RGB_Farbe(212, 208, 200), // 22 3D light
    RGB_Farbe(0, 0, 0),       // 23 tooltip text
    RGB_Farbe(255, 255, 225), // 24 tooltip background
    RGB_Farbe(0, 0, 0),       // 25 unused
    RGB_Farbe(0, 0, 128),     // 26 hot-tracked item
    RGB_Farbe(166, 202, 240), // 27 active caption gradient
    RGB_Farbe(192, 192, 192), // 28 inactive caption gradient
    RGB_Farbe(49, 106, 197),  // 29 menu highlight
    RGB_Farbe(212, 208, 200), // 30 menu bar
};

} // namespace

TColor Farbe_Aufloesen(TColor farbe)
{
    if (!Ist_Systemfarbe(farbe))
        return farbe & 0x00FFFFFFu;
    const unsigned nummer = farbe & 0xFFu;
    return nummer < Systemfarben.size() ? Systemfarben[nummer] : clBlack;
}

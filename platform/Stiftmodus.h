#pragma once
// The pen of the old platform: sixteen mix modes that combine the pen's colour with what is below
// (the raster operations) and seven line styles. Qt has a composition mode for each mix; pmBlack
// and pmWhite draw in their fixed colour, pmNop draws nothing.

#include "Farben.h"

#include <QPainter>
#include <QPen>
#include <cstdint>

enum class TPenMode : std::uint8_t {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};
enum class TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// The composition mode that mixes like the pen mode.
QPainter::CompositionMode Mischmodus(TPenMode modus);

// A pen of the colour (black or white for pmBlack and pmWhite), style and width; width 0 draws one
// pixel wide.
QPen Stift(TPenMode modus, TPenStyle stil, TColor farbe, int breite);

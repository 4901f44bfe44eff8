/*
 * Translates pen modes and styles to Qt by table lookup indexed with the enums' underlying values,
 * so each table's order must match its enum's declaration order.
 */
#include "Stiftmodus.h"

#include <array>

namespace {

// Indexed by TPenMode; pmBlack and pmWhite take their colour from the pen, pmNop keeps the target.
constexpr std::array<QPainter::CompositionMode, 16> Rasteroperationen = {
    QPainter::CompositionMode_SourceOver,          // pmBlack
    QPainter::CompositionMode_SourceOver,          // pmWhite
    QPainter::CompositionMode_Destination,         // pmNop
    QPainter::RasterOp_NotDestination,             // pmNot
    QPainter::CompositionMode_SourceOver,          // pmCopy
    QPainter::RasterOp_NotSource,                  // pmNotCopy
    QPainter::RasterOp_SourceOrNotDestination,     // pmMergePenNot
    QPainter::RasterOp_SourceAndNotDestination,    // pmMaskPenNot
    QPainter::RasterOp_NotSourceOrDestination,     // pmMergeNotPen
    QPainter::RasterOp_NotSourceAndDestination,    // pmMaskNotPen
    QPainter::RasterOp_SourceOrDestination,        // pmMerge
    QPainter::RasterOp_NotSourceAndNotDestination, // pmNotMerge
    QPainter::RasterOp_SourceAndDestination,       // pmMask
    QPainter::RasterOp_NotSourceOrNotDestination,  // pmNotMask
    QPainter::RasterOp_SourceXorDestination,       // pmXor
    QPainter::RasterOp_NotSourceXorDestination,    // pmNotXor
};

// psInsideFrame becomes a plain solid line, and psClear becomes Qt::NoPen, which draws no outline.
constexpr std::array<Qt::PenStyle, 7> Stiftstile = {
    Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine,
};

QColor Stiftfarbe(TPenMode modus, TColor farbe)
{
    // pmBlack and pmWhite share SourceOver with pmCopy, so only the fixed colour chosen here sets
    // them apart.
    if (modus == TPenMode::pmBlack)
        return Qt::black;
    if (modus == TPenMode::pmWhite)
        return Qt::white;
    return Farbe_Zu_QColor(farbe);
}

} // namespace

// pmNot, for instance, yields RasterOp_NotDestination, which ignores the pen's colour and inverts
// the target.
QPainter::CompositionMode Mischmodus(TPenMode modus) { return Rasteroperationen[std::size_t(modus)]; }

QPen Stift(TPenMode modus, TPenStyle stil, TColor farbe, int breite)
{
    QPen stift(Stiftfarbe(modus, farbe));
    // In Qt, width 0 is a cosmetic pen one pixel wide.
    stift.setWidth(breite);
    stift.setStyle(Stiftstile[std::size_t(stil)]);
    return stift;
}

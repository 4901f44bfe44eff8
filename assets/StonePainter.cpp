/*
 * Draws one stone picture in the coordinates of a 32-pixel cell around Centre; paintStone scales
 * the painter for other sizes. Three painters are chosen by style: lit spheres, octagonal gems of
 * eight facets around a flat table, or a shape on a tile in the contrast palette. Highlighting
 * adds a halo and lightens the base for spheres and gems, and gives shapes a lighter tile with a
 * white border.
 */
#include "StonePainter.h"

#include "Palette.h"
#include "Shading.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

using Shading::mix;

namespace {

// (16, 16), the middle of the 32-pixel cell that all painters below draw around.
const QPointF Centre(StoneSize / 2.0, StoneSize / 2.0);

// A highlighted stone sits in a halo of its own colour.
void paintHalo(QPainter& painter, const QColor& base)
{
    QColor halo = mix(base, Qt::white, 0.35);
    halo.setAlpha(170);
    Shading::paintGlow(painter, Centre, 12.0, 18.5, halo);
}

void paintSphereStone(QPainter& painter, const QColor& base, bool highlighted)
{
    if (!highlighted) {
        Shading::paintSphere(painter, Centre, 14.2, base);
        return;
    }
    paintHalo(painter, base);
    // Highlighted, the sphere shrinks from 14.2 to 13.0 and is lightened 22%, with the rim just
    // outside it at 14.0.
    Shading::paintSphere(painter, Centre, 13.0, mix(base, Qt::white, 0.22));
    // A lit rim in the stone's own colour, just outside the ball.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(mix(base, Qt::white, 0.65), 1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(Centre, 14.0, 14.0);
}

// Corner k of a regular octagon with a flat top, at the given radius.
QPointF octagonCorner(int k, double radius)
{
    // With y pointing down, corners 5 and 6 at 247.5° and 292.5° have the same y, which gives the
    // flat top. k = 8 lands back on corner 0.
    const double angle = (22.5 + 45.0 * k) * std::numbers::pi / 180.0;
    return Centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

// A facet facing the upper left catches the light, one facing the lower right lies in shadow.
QColor facetShade(const QColor& base, int facet)
{
    const double facing = (45.0 + 45.0 * facet) * std::numbers::pi / 180.0;
    // A facet faces 45 + 45k degrees, the middle of its edge, and 225° is up and left. Facet 4 has
    // light 1 and is mixed 45% towards white. Facet 0 has light -1 and is mixed 60% towards black.
    // Facets 2 and 6 have light 0 and keep the base.
    const double light = std::cos(facing - 1.25 * std::numbers::pi);
    return light >= 0 ? mix(base, Qt::white, 0.45 * light) : mix(base, Qt::black, -0.6 * light);
}

void paintSparkle(QPainter& painter, QPointF at, double size)
{
    QPainterPath star;
    // Each quadratic arm has its control point at `at`, so the four tips at distance size are
    // joined by curves pinched towards the centre.
    star.moveTo(at + QPointF(0, -size));
    star.quadTo(at, at + QPointF(size, 0));
    star.quadTo(at, at + QPointF(0, size));
    star.quadTo(at, at + QPointF(-size, 0));
    star.quadTo(at, at + QPointF(0, -size));
    painter.fillPath(star, QColor(255, 255, 255, 240));
}

void paintGemStone(QPainter& painter, const QColor& plainBase, bool highlighted)
{
    if (highlighted)
        paintHalo(painter, plainBase);
    const QColor base = highlighted ? mix(plainBase, Qt::white, 0.3) : plainBase;
    const double outer = highlighted ? 14.0 : 15.0;
    // The table is 0.55 of the outer radius: 8.25 when plain and 7.7 when highlighted.
    const double table = outer * 0.55;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(mix(base, Qt::white, 0.3), 0.6));
    for (int k = 0; k < 8; ++k) {
        // Each facet is the quadrilateral between the outer and table octagons from corner k to
        // corner k + 1.
        const QPointF facet[] = {octagonCorner(k, outer), octagonCorner(k + 1, outer), octagonCorner(k + 1, table),
                                 octagonCorner(k, table)};
        painter.setBrush(facetShade(base, k));
        painter.drawPolygon(facet, 4);
    }
    // Diagonal gradient over the table: light at the upper left and slightly darker at the lower
    // right, the same way the facets are lit.
    QLinearGradient top(Centre - QPointF(table, table), Centre + QPointF(table, table));
    top.setColorAt(0.0, mix(base, Qt::white, 0.5));
    top.setColorAt(1.0, mix(base, Qt::black, 0.15));
    painter.setBrush(top);
    QPolygonF tableFace;
    for (int k = 0; k < 8; ++k)
        tableFace << octagonCorner(k, table);
    painter.drawPolygon(tableFace);
    if (highlighted)
        paintSparkle(painter, Centre + QPointF(-4.5, -4.5), 5.0);
}

QPainterPath starPath(double outer, double inner)
{
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const double radius = k % 2 == 0 ? outer : inner;
        const double angle = (-90.0 + 36.0 * k) * std::numbers::pi / 180.0;
        // Ten points step 36° apart from straight up, alternating outer and inner radius; the star
        // is moved 1 pixel down.
        const QPointF point = Centre + QPointF(std::cos(angle), std::sin(angle)) * radius + QPointF(0, 1);
        k == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// Blue circle, yellow triangle, green square, purple diamond, red star.
QPainterPath colourShape(int colour)
{
    QPainterPath path;
    switch (colour) {
    case 0:
        path.addEllipse(Centre, 10.5, 10.5);
        return path;
    case 1:
        return polygonPath({{16, 4}, {28, 26}, {4, 26}});
    case 2:
        path.addRect(QRectF(6.5, 6.5, 19, 19));
        return path;
    case 3:
        return polygonPath({{16, 3}, {29, 16}, {16, 29}, {3, 16}});
    default:
        // Colour 4 and any value outside 0 to 3 give the star.
        return starPath(13.5, 5.6);
    }
}

void paintTile(QPainter& painter, bool highlighted)
{
    QLinearGradient face(0, 2, 0, 30);
    face.setColorAt(0.0, highlighted ? QColor(120, 132, 150) : QColor(52, 58, 68));
    face.setColorAt(1.0, highlighted ? QColor(84, 94, 110) : QColor(30, 34, 41));
    painter.setPen(highlighted ? QPen(Qt::white, 2.0) : QPen(QColor(70, 78, 90), 1.0));
    painter.setBrush(face);
    // The 29 × 29 tile is inset 1.5 pixels, so even the 2-pixel highlighted border stays inside
    // the cell.
    painter.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
}

void paintShapeStone(QPainter& painter, int colour, bool highlighted)
{
    painter.setRenderHint(QPainter::Antialiasing);
    paintTile(painter, highlighted);
    // The shape colour comes from the contrast palette; the base that paintStone reads from Stones
    // is not used here.
    const QColor base =
        highlighted ? mix(Palette::ContrastStones[colour], Qt::white, 0.2) : Palette::ContrastStones[colour];
    QLinearGradient fill(0, 3, 0, 29);
    fill.setColorAt(0.0, mix(base, Qt::white, 0.35));
    fill.setColorAt(0.5, base);
    fill.setColorAt(1.0, mix(base, Qt::black, 0.3));
    // Dark shapes get a light outline and light shapes a dark one, so each stands off its tile.
    const bool dark = base.lightnessF() < 0.45;
    painter.setPen(QPen(dark ? QColor(230, 236, 245) : QColor(10, 12, 16), 1.4));
    painter.setBrush(fill);
    painter.drawPath(colourShape(colour));
}

} // namespace

QImage paintStone(StoneStyle style, int colour, bool highlighted, int size)
{
    QImage image = Shading::canvas(size, size, Qt::black);
    QPainter painter(&image);
    // Every painter works in 32 units; for size 128 the scale is 4, so every fixed coordinate
    // grows with it.
    if (size != StoneSize)
        painter.scale(double(size) / StoneSize, double(size) / StoneSize);
    const QColor& base = Palette::Stones[colour];
    // A style outside these cases returns the black canvas alone.
    switch (style) {
    case StoneStyle::Spheres:
        paintSphereStone(painter, base, highlighted);
        break;
    case StoneStyle::Gems:
        paintGemStone(painter, base, highlighted);
        break;
    case StoneStyle::Shapes:
        paintShapeStone(painter, colour, highlighted);
        break;
    }
    return image;
}

#pragma once
// Small drawing helpers shared by all painters: colour blends, a lit sphere, a soft glow, and a
// repeatable grain for brushed metal.

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

namespace Shading {

// a blended towards b by t (0 gives a, 1 gives b), alpha included.
QColor mix(const QColor& a, const QColor& b, double t);

// A fresh ARGB image filled with one colour (transparent when none is given).
QImage canvas(int width, int height, const QColor& fill = Qt::transparent);

// A ball lit from the upper left: dark rim, coloured body, soft highlight and a small specular spot.
void paintSphere(QPainter& painter, QPointF centre, double radius, const QColor& base);

// A round halo that fades from `colour` at `inner` to nothing at `outer`.
void paintGlow(QPainter& painter, QPointF centre, double inner, double outer, const QColor& colour);

// A value in [-1, 1] that depends only on `index`: the same grain on every run.
double grain(int index);

} // namespace Shading

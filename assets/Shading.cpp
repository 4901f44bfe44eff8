/*
 * Provides the same helpers at a single resolution. mix blends colours linearly and canvas makes a
 * blank premultiplied image. paintSphere layers three radial gradients into a lit ball, paintGlow
 * draws a fading halo, and grain hashes an index into [-1, 1]. Both painters save and restore the
 * painter, so the settings they change do not reach the caller.
 */
#include "Shading.h"

#include <QPainter>
#include <QRadialGradient>
#include <cstdint>

namespace Shading {

QColor mix(const QColor& a, const QColor& b, double t)
{
    // The blend is applied to each channel and to alpha: t = 0.5 between 0.2 and 0.6 gives 0.4.
    auto blend = [t](double x, double y) { return x + (y - x) * t; };
    QColor result;
    result.setRgbF(blend(a.redF(), b.redF()), blend(a.greenF(), b.greenF()), blend(a.blueF(), b.blueF()),
                   blend(a.alphaF(), b.alphaF()));
    return result;
}

QImage canvas(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void paintSphere(QPainter& painter, QPointF centre, double radius, const QColor& base)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // Body: light falls from the upper left, the far side sinks into deep shadow.
    QRadialGradient body(centre, radius, centre + QPointF(-0.38, -0.42) * radius);
    body.setColorAt(0.0, mix(base, Qt::white, 0.45));
    body.setColorAt(0.35, base);
    body.setColorAt(0.85, mix(base, Qt::black, 0.55));
    body.setColorAt(1.0, mix(base, Qt::black, 0.78));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);

    // Light thrown back from the board onto the lower right edge.
    QRadialGradient bounce(centre + QPointF(0.55, 0.6) * radius, radius * 0.6);
    bounce.setColorAt(0.0, mix(base, Qt::white, 0.25));
    bounce.setColorAt(1.0, Qt::transparent);
    // The clip confines the reflected light to the ball's disc and is cleared before the spot.
    painter.setClipRegion(QRegion(
        QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius).toAlignedRect(), QRegion::Ellipse));
    // Opacity 0.45 keeps the bounce faint. It is set back to 1.0 before the highlight is drawn.
    painter.setOpacity(0.45);
    painter.setBrush(bounce);
    painter.drawEllipse(centre, radius, radius);
    painter.setClipping(false);

    // Specular spot of the light source.
    painter.setOpacity(1.0);
    const QPointF spot = centre + QPointF(-0.36, -0.4) * radius;
    QRadialGradient shine(spot, radius * 0.42);
    shine.setColorAt(0.0, QColor(255, 255, 255, 235));
    shine.setColorAt(0.45, QColor(255, 255, 255, 90));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(shine);
    painter.drawEllipse(spot, radius * 0.42, radius * 0.42);
    painter.restore();
}

void paintGlow(QPainter& painter, QPointF centre, double inner, double outer, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QRadialGradient halo(centre, outer);
    QColor clear = colour;
    clear.setAlpha(0);
    halo.setColorAt(0.0, colour);
    // inner / outer is a stop position, so it needs 0 ≤ inner ≤ outer and outer > 0.
    halo.setColorAt(inner / outer, colour);
    halo.setColorAt(1.0, clear);
    painter.setBrush(halo);
    painter.drawEllipse(centre, outer, outer);
    painter.restore();
}

double grain(int index)
{
    // A small integer hash (the finaliser of MurmurHash3) turned into [-1, 1].
    auto h = static_cast<std::uint32_t>(index) * 0x9E3779B1u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // h in 0..4294967295, divided by 2147483647.5, gives 0..2: h = 0 maps to -1 and the maximum
    // maps to 1.
    return static_cast<double>(h) / 2147483647.5 - 1.0;
}

} // namespace Shading

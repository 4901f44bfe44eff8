/*
 * Blends colours, makes blank images at a device pixel ratio, paints a lit ball and a fading halo,
 * and hashes an index into repeatable grain. Mischen supplies the ball's gradient stops. Both
 * painters save and restore the painter, so the render hint, pen, brush, clip and opacity they set
 * do not reach the caller.
 */
#include "Schattierung.h"

#include <QPainter>
#include <QRadialGradient>
#include <cstdint>

namespace Schattierung {

QColor Mischen(const QColor& a, const QColor& b, double t)
{
    // The blend is linear per channel, alpha included: t = 0.35 between 0 and 1 gives 0.35.
    auto anteil = [t](double x, double y) { return x + (y - x) * t; };
    QColor ergebnis;
    ergebnis.setRgbF(anteil(a.redF(), b.redF()), anteil(a.greenF(), b.greenF()), anteil(a.blueF(), b.blueF()),
                     anteil(a.alphaF(), b.alphaF()));
    return ergebnis;
}

QImage Leeres_Bild(int breite, int hoehe, const QColor& fuellung, int faktor)
{
    QImage bild(breite * faktor, hoehe * faktor, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, a painter on the image works in breite × hoehe logical pixels while
    // filling every device pixel.
    bild.setDevicePixelRatio(faktor);
    bild.fill(fuellung);
    return bild;
}

void Kugel_Malen(QPainter& maler, QPointF mitte, double radius, const QColor& grundfarbe)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);

    // Body: light falls from the upper left, the far side sinks into deep shadow.
    QRadialGradient koerper(mitte, radius, mitte + QPointF(-0.38, -0.42) * radius);
    // The focal point sits up and left of centre, so stop 0.0, the lightened colour, lands there
    // and not in the middle.
    koerper.setColorAt(0.0, Mischen(grundfarbe, Qt::white, 0.45));
    koerper.setColorAt(0.35, grundfarbe);
    koerper.setColorAt(0.85, Mischen(grundfarbe, Qt::black, 0.55));
    koerper.setColorAt(1.0, Mischen(grundfarbe, Qt::black, 0.78));
    maler.setBrush(koerper);
    maler.drawEllipse(mitte, radius, radius);

    // Light thrown back from the board onto the lower right edge.
    QRadialGradient rueckschein(mitte + QPointF(0.55, 0.6) * radius, radius * 0.6);
    rueckschein.setColorAt(0.0, Mischen(grundfarbe, Qt::white, 0.25));
    rueckschein.setColorAt(1.0, Qt::transparent);
    // The clip keeps the thrown-back light inside the ball's disc. It is switched off again before
    // the specular spot is drawn.
    maler.setClipRegion(QRegion(QRectF(mitte.x() - radius, mitte.y() - radius, 2 * radius, 2 * radius).toAlignedRect(),
                                QRegion::Ellipse));
    // Opacity 0.45 keeps the reflected light faint. It is set back to 1.0 before the spot, which
    // is drawn at full strength.
    maler.setOpacity(0.45);
    maler.setBrush(rueckschein);
    maler.drawEllipse(mitte, radius, radius);
    maler.setClipping(false);

    // Specular spot of the light source.
    maler.setOpacity(1.0);
    const QPointF fleck = mitte + QPointF(-0.36, -0.4) * radius;
    QRadialGradient glanz(fleck, radius * 0.42);
    glanz.setColorAt(0.0, QColor(255, 255, 255, 235));
    glanz.setColorAt(0.45, QColor(255, 255, 255, 90));
    glanz.setColorAt(1.0, QColor(255, 255, 255, 0));
    maler.setBrush(glanz);
    maler.drawEllipse(fleck, radius * 0.42, radius * 0.42);
    maler.restore();
}

void Schein_Malen(QPainter& maler, QPointF mitte, double innen, double aussen, const QColor& farbe)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    QRadialGradient hof(mitte, aussen);
    QColor klar = farbe;
    klar.setAlpha(0);
    hof.setColorAt(0.0, farbe);
    // innen / aussen is a gradient stop, so it needs 0 ≤ innen ≤ aussen and aussen > 0. innen 2.5
    // and aussen 3.6 give about 0.69, with solid colour out to there.
    hof.setColorAt(innen / aussen, farbe);
    hof.setColorAt(1.0, klar);
    maler.setBrush(hof);
    maler.drawEllipse(mitte, aussen, aussen);
    maler.restore();
}

double Maserung(int index)
{
    // A small integer hash (the finaliser of MurmurHash3) turned into [-1, 1].
    auto h = static_cast<std::uint32_t>(index) * 0x9E3779B1u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // h spans 0 to 4294967295. Dividing by half that maximum gives 0 to 2, and subtracting 1 gives
    // [-1, 1]: h = 0 gives -1.
    return static_cast<double>(h) / 2147483647.5 - 1.0;
}

} // namespace Schattierung

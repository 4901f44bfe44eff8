#pragma once
// Small drawing helpers shared by all painters: colour blends, a lit sphere, a soft glow, and a
// repeatable grain for brushed metal.

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

namespace Schattierung {

// a blended towards b by t (0 gives a, 1 gives b), alpha included.
QColor Mischen(const QColor& a, const QColor& b, double t);

// A fresh ARGB image filled with one colour (transparent when none is given). With a faktor above 1
// it holds faktor device pixels to each of its breite × hoehe pixels, and a painter on it draws in
// its pixels at that resolution.
QImage Leeres_Bild(int breite, int hoehe, const QColor& fuellung = Qt::transparent, int faktor = 1);

// A ball lit from the upper left: dark rim, coloured body, soft highlight and a small specular spot.
void Kugel_Malen(QPainter& maler, QPointF mitte, double radius, const QColor& grundfarbe);

// A round halo that fades from `farbe` at `innen` to nothing at `aussen`.
void Schein_Malen(QPainter& maler, QPointF mitte, double innen, double aussen, const QColor& farbe);

// A value in [-1, 1] that depends only on `index`: the same grain on every run.
double Maserung(int index);

} // namespace Schattierung

#pragma once
// Pixel-exact drawing on an image with the rules of the old platform, where QPainter's differ:
// a filled rectangle leaves out its right and bottom edges, a line leaves out its end point
// (QPainter's lines include it), and the focus rectangle inverts every second pixel of its outline.
// Coordinates may lie far outside the image; everything is clipped to it.

#include <QImage>
#include <QRect>
#include <QRgb>

class TLeinwand {
public:
    explicit TLeinwand(QImage& bild) : Bild(bild) {}

    // Fills from (links, oben) up to but without (rechts, unten).
    void Fuellen(long long links, long long oben, long long rechts, long long unten, QRgb farbe);
    // An axis-parallel line from (x1, y1) towards (x2, y2), the end point left out; a slanted or
    // empty line draws nothing.
    void Linie(long long x1, long long y1, long long x2, long long y2, QRgb farbe);
    // The focus rectangle: every second pixel of r's outline inverted, in a checkerboard fixed to
    // the image, so drawing it twice takes it away again. r excludes right and bottom.
    void Fokusrahmen(const QRect& r);
    // The same dotted outline drawn in one colour.
    void Punktrahmen(const QRect& r, QRgb farbe);

private:
    // Every second pixel of r's outline, in the checkerboard fixed to the image, inside the image.
    template <class TPunkt>
    void Rahmenpunkte(const QRect& r, TPunkt punkt);

    QImage& Bild;
};

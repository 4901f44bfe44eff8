/*
 * Every drawing here is clipped to the image before any pixel is touched. Linie reduces an
 * axis-parallel line to a one-pixel-thick Fuellen, and both outline calls share Rahmenpunkte,
 * which picks the checkerboard pixels and hands each one to a lambda.
 */
#include "Leinwand.h"

#include <algorithm>

void TLeinwand::Fuellen(long long links, long long oben, long long rechts, long long unten, QRgb farbe)
{
    // Clamping keeps the loop bounds inside the image, so the int casts never see far-off values;
    // a range that ends up inverted runs zero times.
    links = std::max(links, 0LL);
    oben = std::max(oben, 0LL);
    rechts = std::min<long long>(rechts, Bild.width());
    unten = std::min<long long>(unten, Bild.height());
    for (long long y = oben; y < unten; ++y)
        for (long long x = links; x < rechts; ++x)
            Bild.setPixel(int(x), int(y), farbe);
}

void TLeinwand::Linie(long long x1, long long y1, long long x2, long long y2, QRgb farbe)
{
    if (y1 == y2 && x1 != x2)
        Fuellen(x1 < x2 ? x1 : x2 + 1, y1, x1 < x2 ? x2 : x1 + 1, y1 + 1, farbe);
    else if (x1 == x2 && y1 != y2)
        Fuellen(x1, y1 < y2 ? y1 : y2 + 1, x1 + 1, y1 < y2 ? y2 : y1 + 1, farbe);
}

template <class TPunkt>
void TLeinwand::Rahmenpunkte(const QRect& r, TPunkt punkt)
{
    const auto setzen = [this, &punkt](int x, int y) {
        // valid() is tested first, so x + y is never negative here and the parity test follows the
        // image's own checkerboard.
        if (Bild.valid(x, y) && (x + y) % 2 == 0)
            punkt(x, y);
    };
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const int rechts = r.x() + r.width() - 1;
    const int unten = r.y() + r.height() - 1;
    for (int x = r.x(); x <= rechts; ++x) {
        setzen(x, r.y());
        // On a one-row rectangle this stops the pixel from being visited twice, which for
        // Fokusrahmen would invert it back.
        if (unten != r.y())
            setzen(x, unten);
    }
    // Only rows strictly between top and bottom, so the corners set above are not visited again.
    for (int y = r.y() + 1; y < unten; ++y) {
        setzen(r.x(), y);
        if (rechts != r.x())
            setzen(rechts, y);
    }
}

void TLeinwand::Fokusrahmen(const QRect& r)
{
    Rahmenpunkte(r, [this](int x, int y) { Bild.setPixel(x, y, Bild.pixel(x, y) ^ 0xFFFFFFu); });
}

void TLeinwand::Punktrahmen(const QRect& r, QRgb farbe)
{
    Rahmenpunkte(r, [this, farbe](int x, int y) { Bild.setPixel(x, y, farbe); });
}

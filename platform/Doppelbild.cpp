/*
 * Picks, at each draw, between a picture and its double. The double is drawn only on a
 * high-density device and only when it is exactly twice the size.
 */
#include "Doppelbild.h"

#include <QPaintDevice>
#include <QPainter>

bool Doppelbild_Passt(const QImage& Bild, const QImage& Doppelt)
{
    return !Bild.isNull() && Doppelt.size() == Bild.size() * 2;
}

void Doppelbild_Zeichnen(QPainter& Maler, const QRect& Ziel, const QImage& Bild, const QImage& Doppelt)
{
    // A painter without a device counts as a plain screen.
    const bool scharf = Maler.device() && Maler.device()->devicePixelRatioF() > 1.0;
    if (!scharf || !Doppelbild_Passt(Bild, Doppelt)) {
        Maler.drawImage(Ziel, Bild);
        return;
    }
    // The caller's smoothing setting is put back after the double is drawn.
    const bool geglaettet = Maler.testRenderHint(QPainter::SmoothPixmapTransform);
    Maler.setRenderHint(QPainter::SmoothPixmapTransform, true);
    Maler.drawImage(Ziel, Doppelt);
    Maler.setRenderHint(QPainter::SmoothPixmapTransform, geglaettet);
}

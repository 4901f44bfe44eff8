/*
 * Converts the bitmap to ARGB32, picks a key colour and sets every pixel whose red, green and blue
 * equal it to fully transparent black.
 */
#include "Transparenz.h"

QImage Ohne_Transparente_Farbe(const QImage& bild)
{
    if (bild.isNull())
        return bild;
    constexpr QRgb Rgb = 0xFFFFFFu;
    const bool einfarbig = bild.depth() == 1;
    QImage ergebnis = bild.convertToFormat(QImage::Format_ARGB32);
    // For a colour bitmap the key is the pixel in column 0 of the last row, with its alpha masked
    // off.
    const QRgb schluessel = einfarbig ? Rgb : ergebnis.pixel(0, ergebnis.height() - 1) & Rgb;
    for (int y = 0; y < ergebnis.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
        for (int x = 0; x < ergebnis.width(); ++x)
            if ((zeile[x] & Rgb) == schluessel)
                zeile[x] = 0;
    }
    return ergebnis;
}

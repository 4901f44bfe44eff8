/*
 * Gives the same frame tones as functions of one coordinate, plus images that can be built at a
 * device pixel ratio. Kopfton, Fusston and Seitenton return bevel colours at the edges and, in
 * between, a brushed ramp of two palette colours. Zeilenweise and Spaltenweise fill an image sized
 * by Leeres_Bild and map each device row or column back to its logical index.
 */
#include "Rahmentoene.h"

#include "Palette.h"
#include "Schattierung.h"

#include <algorithm>
#include <cmath>

using Schattierung::Mischen;

namespace Rahmentoene {

namespace {

// Faint streaks of brushed metal along the stretch direction.
QColor Gebuerstet(const QColor& ton, int index)
{
    // The callers add offsets of 100, 200 and 300, which keep the grain indices of each frame part
    // apart.
    return Mischen(ton, Schattierung::Maserung(index) > 0 ? Qt::white : Qt::black,
                   0.035 * std::abs(Schattierung::Maserung(index)));
}

QColor Verlauf(const QColor& von, const QColor& bis, int index, int erster, int letzter)
{
    // t runs from 0 at erster to 1 at letter, which needs erster != letzter. In foot rows 3..25,
    // row 14 gets t = 11/22 = 0.5.
    return Mischen(von, bis, static_cast<double>(index - erster) / (letzter - erster));
}

} // namespace

QColor Kopfton(int y)
{
    using namespace Palette;
    if (y == 0)
        return Rahmenkante;
    if (y < Zugleistenhoehe - 1)
        return Gebuerstet(Verlauf(Rahmenwulst, Rahmenflaeche, y, 1, Zugleistenhoehe - 2), y);
    if (y == Zugleistenhoehe - 1)
        return Rahmenschatten;
    if (y == Zugleistenhoehe)
        return Mischen(Rahmenkante, Rahmenwulst, 0.5);
    if (y < Kopfhoehe - 4)
        return Gebuerstet(Verlauf(Rahmenflaeche, Rahmengrund, y, Zugleistenhoehe + 1, Kopfhoehe - 5), y + 100);
    const QColor fase[] = {Rahmenwulst, Rahmenkante, Rahmengrund, Rahmenschatten};
    // Rows 96..99 pick fase[0..3], and the ramp above runs over rows 26..95. y must stay below
    // Kopfhoehe.
    return fase[y - (Kopfhoehe - 4)];
}

QColor Fusston(int y)
{
    using namespace Palette;
    const QColor fase[] = {Rahmenschatten, Rahmenkante, Rahmenwulst};
    if (y < 3)
        return fase[y];
    if (y == Fusshoehe - 1)
        return Rahmenschatten;
    return Gebuerstet(Verlauf(Rahmenflaeche, Rahmengrund, y, 3, Fusshoehe - 2), y + 200);
}

QColor Seitenton(int x)
{
    using namespace Palette;
    if (x == 0)
        return Rahmenwulst;
    const QColor fase[] = {Rahmenschatten, Rahmenwulst, Rahmenkante, Rahmenschatten};
    if (x >= Seitenbreite - 4)
        return fase[x - (Seitenbreite - 4)];
    return Gebuerstet(Verlauf(Mischen(Rahmenflaeche, Rahmenwulst, 0.3), Rahmengrund, x, 1, Seitenbreite - 5), x + 300);
}

QImage Zeilenweise(int breite, int hoehe, QColor (*ton)(int), int faktor)
{
    QImage bild = Schattierung::Leeres_Bild(breite, hoehe, Qt::transparent, faktor);
    for (int y = 0; y < bild.height(); ++y) {
        // The image is faktor times taller in device pixels, so y / faktor maps back to the
        // logical row: at faktor 2, device rows 4 and 5 both take ton(2).
        const QRgb rgb = ton(y / faktor).rgba();
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        std::fill(zeile, zeile + bild.width(), rgb);
    }
    return bild;
}

QImage Spaltenweise(int breite, int hoehe, QColor (*ton)(int), int faktor)
{
    QImage bild = Schattierung::Leeres_Bild(breite, hoehe, Qt::transparent, faktor);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[x] = ton(x / faktor).rgba();
    }
    return bild;
}

} // namespace Rahmentoene

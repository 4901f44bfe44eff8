/*
 * Pixel helpers for tests that compare colours exactly, with no tolerance. Gleiche_Form_Verschoben
 * runs Enthalten in both directions, and Kopien_Zusammensetzen paints shifted copies of one shape
 * onto a blank image from Leeres_Bild.
 */
#include "Bildpruefung.h"

QImage Leeres_Bild(QSize groesse, QColor farbe)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

QRect Farbrahmen(const QImage& bild, QColor farbe)
{
    // A default QRect is empty; uniting it with each matching 1×1 rectangle grows the bounding
    // box, so pixels at (2,3) and (5,1) give x 2 to 5, y 1 to 3.
    QRect rahmen;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == farbe)
                rahmen |= QRect(x, y, 1, 1);
    return rahmen;
}

int Farbanzahl(const QImage& bild, QColor farbe)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            anzahl += bild.pixelColor(x, y) == farbe;
    return anzahl;
}

namespace {
bool Enthalten(const QImage& a, QColor aFarbe, const QImage& b, QColor bFarbe, QPoint versatz)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixelColor(x, y) != aFarbe)
                continue;
            const QPoint q = QPoint(x, y) + versatz;
            // A shifted pixel that falls outside b counts as missing.
            if (!b.rect().contains(q) || b.pixelColor(q) != bFarbe)
                return false;
        }
    return true;
}
} // namespace

bool Gleiche_Form_Verschoben(const QImage& vorlage, QColor vorlageFarbe, const QImage& bild, QColor farbe,
                             QPoint versatz)
{
    // The count guard keeps two images without the colour from passing, since both containment
    // checks succeed when nothing is drawn.
    return Farbanzahl(vorlage, vorlageFarbe) > 0 && Enthalten(vorlage, vorlageFarbe, bild, farbe, versatz)
           && Enthalten(bild, farbe, vorlage, vorlageFarbe, -versatz);
}

QImage Kopien_Zusammensetzen(const QImage& vorlage, QColor vorlageFarbe, QColor hintergrund,
                             const std::vector<TFarbkopie>& kopien)
{
    QImage bild = Leeres_Bild(vorlage.size(), hintergrund);
    for (const TFarbkopie& kopie : kopien)
        for (int y = 0; y < vorlage.height(); ++y)
            for (int x = 0; x < vorlage.width(); ++x)
                if (vorlage.pixelColor(x, y) == vorlageFarbe && bild.rect().contains(x + kopie.Dx, y + kopie.Dy))
                    bild.setPixelColor(x + kopie.Dx, y + kopie.Dy, kopie.Farbe);
    return bild;
}

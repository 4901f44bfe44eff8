#include "Skinmaler.h"

#include "Palette.h"
#include "Rahmentoene.h"
#include "Schattierung.h"

#include <QLinearGradient>
#include <QPainter>

using Schattierung::Mischen;

namespace Skinmaler {

namespace {

// Where the program writes the title: the plate lies behind it at the normal window width and, since
// the plate's ends only fade, it still does when the header is stretched to twice that width.
const QRect Schildflaeche(290, 35, 230, 31);

// A horizontal band whose two ends fade out over `laenge` pixels.
void Enden_Ausblenden(QImage& band, int laenge)
{
    QPainter maler(&band);
    maler.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    const double breite = band.deviceIndependentSize().width();
    QLinearGradient maske(0, 0, breite, 0);
    const double rand = laenge / breite;
    maske.setColorAt(0.0, Qt::transparent);
    maske.setColorAt(rand, Qt::black);
    maske.setColorAt(1.0 - rand, Qt::black);
    maske.setColorAt(1.0, Qt::transparent);
    maler.fillRect(QRectF(QPointF(0, 0), band.deviceIndependentSize()), maske);
}

QImage Namensschild(int faktor)
{
    using namespace Palette;
    const int breite = Schildflaeche.width();
    const int hoehe = Schildflaeche.height();
    QImage schild = Schattierung::Leeres_Bild(breite, hoehe, Qt::transparent, faktor);
    QPainter maler(&schild);
    QLinearGradient metall(0, 0, 0, hoehe);
    metall.setColorAt(0.0, Hellstahl);
    metall.setColorAt(0.5, Mittelstahl);
    metall.setColorAt(1.0, Dunkelstahl);
    maler.fillRect(0, 0, breite, hoehe, metall);
    maler.fillRect(0, 0, breite, 1, Rahmenschatten);
    maler.fillRect(0, 1, breite, 1, Qt::white);
    maler.fillRect(0, hoehe - 1, breite, 1, Rahmenschatten);
    maler.end();
    Enden_Ausblenden(schild, 70);
    return schild;
}

// Thin engraved rails along the plate's top and bottom edge, leading towards both ends of the header.
void Schienen_Malen(QPainter& maler, int breite, int faktor)
{
    QImage schiene = Schattierung::Leeres_Bild(breite, 2, Qt::transparent, faktor);
    QPainter schienenmaler(&schiene);
    schienenmaler.fillRect(0, 0, breite, 1, Palette::Rahmenschatten);
    schienenmaler.fillRect(0, 1, breite, 1, Palette::Rahmenkante);
    schienenmaler.end();
    Enden_Ausblenden(schiene, breite / 3);
    maler.drawImage(0, Schildflaeche.top() - 3, schiene);
    maler.drawImage(0, Schildflaeche.bottom() + 2, schiene);
}

// A thin band that runs through the five stone colours above the header's lower edge; the upper
// corner continues it in the first colour.
constexpr int Bandoberkante = Rahmentoene::Kopfhoehe - 7;

QColor Bandton(int farbe) { return Schattierung::Mischen(Palette::Steine[farbe], Palette::Rahmenflaeche, 0.35); }

void Farbband_Malen(QPainter& maler, int breite)
{
    QLinearGradient band(0, 0, breite, 0);
    for (int farbe = 0; farbe < 5; ++farbe)
        band.setColorAt(0.1 + 0.2 * farbe, Bandton(farbe));
    maler.fillRect(0, Bandoberkante, breite, 2, band);
}

// A small domed rivet holding a frame plate.
void Niete_Malen(QPainter& maler, QPointF stelle)
{
    Schattierung::Schein_Malen(maler, stelle + QPointF(0.6, 0.8), 2.5, 3.6, QColor(0, 0, 0, 150));
    Schattierung::Kugel_Malen(maler, stelle, 2.6, Palette::Mittelstahl);
}

void Linke_Kante_Malen(QImage& bild)
{
    QPainter maler(&bild);
    maler.fillRect(QRectF(0, 0, 1, bild.deviceIndependentSize().height()), Palette::Rahmenkante);
}

} // namespace

QImage Kopf(int faktor)
{
    QImage bild = Rahmentoene::Zeilenweise(Kopfbreite, Rahmentoene::Kopfhoehe, Rahmentoene::Kopfton, faktor);
    QPainter maler(&bild);
    Schienen_Malen(maler, Kopfbreite, faktor);
    maler.drawImage(Schildflaeche.topLeft(), Namensschild(faktor));
    Farbband_Malen(maler, Kopfbreite);
    return bild;
}

QImage Ecke_Oben_Links(int faktor)
{
    QImage bild = Rahmentoene::Zeilenweise(27, Rahmentoene::Kopfhoehe, Rahmentoene::Kopfton, faktor);
    Linke_Kante_Malen(bild);
    QPainter maler(&bild);
    Niete_Malen(maler, {13.5, 12.5});
    Niete_Malen(maler, {13.5, 60.5});
    maler.fillRect(1, Bandoberkante, 26, 2, Bandton(0));
    return bild;
}

QImage Ecke_Unten_Links(int faktor)
{
    QImage bild = Rahmentoene::Zeilenweise(60, Rahmentoene::Fusshoehe, Rahmentoene::Fusston, faktor);
    Linke_Kante_Malen(bild);
    QPainter maler(&bild);
    // The five stone colours as small jewels set into the frame.
    for (int farbe = 0; farbe < 5; ++farbe)
        Schattierung::Kugel_Malen(maler, QPointF(10.5 + 10 * farbe, 14.5), 3.6, Palette::Steine[farbe]);
    return bild;
}

QImage Fuss(int faktor)
{
    return Rahmentoene::Zeilenweise(Fussbreite, Rahmentoene::Fusshoehe, Rahmentoene::Fusston, faktor);
}

QImage Seitenleiste(int faktor)
{
    return Rahmentoene::Spaltenweise(Rahmentoene::Seitenbreite, Seitenhoehe, Rahmentoene::Seitenton, faktor);
}

} // namespace Skinmaler

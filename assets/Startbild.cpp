/*
 * Paints the splash picture in one pass on a Breite × Hoehe canvas: a sky gradient with a faint
 * glow, a board slab, nine by seven stones and a darkening vignette. The board corners and each
 * stone's ground point go through the same TKamera projection, so stones stay on the board.
 * Farbe_An fixes both colours and the highlighted cells, and painting order decides what covers
 * what.
 */
#include "Startbild.h"

#include "Palette.h"
#include "Schattierung.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

using Schattierung::Mischen;

namespace Startbild {

namespace {

constexpr int Spalten = 9;
constexpr int Zeilen = 7;
constexpr double Steinradius = 0.46; // in board cells

// A pinhole camera above the near edge of the board, looking down at it.
struct TKamera {
    double Brennweite = 135.0;
    double Abstand = 6.0;
    double Augenhoehe = 9.0;
    double Horizont = -54.0;

    // Board coordinates: x across (0 in the middle), z away from the viewer (0 at the near edge).
    double Massstab(double z) const { return Brennweite / (z + Abstand); }
    // At z = 0, Massstab is 135 / 6 = 22.5, so the near middle maps to (125, -54 + 9 × 22.5 =
    // 148.5). At z = 7 it is 135 / 13 ≈ 10.4 and y ≈ 39.5, so farther rows rise and shrink.
    QPointF Abbilden(double x, double z) const
    {
        return {Breite / 2.0 + x * Massstab(z), Horizont + Augenhoehe * Massstab(z)};
    }
};

// The stones of the scene; the group of green stones around the middle is highlighted.
int Farbe_An(int spalte, int zeile)
{
    const bool gruppe =
        (zeile == 2 && spalte >= 3 && spalte <= 5) || (zeile == 3 && spalte == 4) || (zeile == 1 && spalte == 4);
    if (gruppe)
        return 2;
    // Any other cell takes a colour from the grain value of a number mixed from its row and
    // column. A result of 2 becomes 4, so colour 2 never appears outside the group.
    const int farbe = static_cast<int>((Schattierung::Maserung(zeile * 31 + spalte * 7 + 5) + 1.0) * 2.5) % 5;
    return farbe == 2 ? 4 : farbe;
}

bool Markiert_An(int spalte, int zeile)
{
    // Since only the group gets colour 2, this is true exactly for the group's five cells.
    return Farbe_An(spalte, zeile) == 2 && zeile >= 1 && zeile <= 3 && spalte >= 3 && spalte <= 5;
}

void Hintergrund_Malen(QPainter& maler)
{
    QLinearGradient himmel(0, 0, 0, Hoehe);
    himmel.setColorAt(0.0, QColor(4, 6, 12));
    himmel.setColorAt(0.55, Palette::Rahmenflaeche);
    himmel.setColorAt(1.0, Palette::Rahmengrund);
    maler.fillRect(0, 0, Breite, Hoehe, himmel);
    QColor licht = Palette::Leuchten;
    licht.setAlpha(40);
    Schattierung::Schein_Malen(maler, {Breite * 0.5, 40}, 0, 140, licht);
}

void Brett_Malen(QPainter& maler, const TKamera& kamera)
{
    // The board reaches 0.15 cells past the outer stone cells on every side: halb is 4.65, and z
    // runs from -0.15 to 7.15.
    const double halb = Spalten / 2.0 + 0.15;
    const QPointF ecken[] = {kamera.Abbilden(-halb, -0.15), kamera.Abbilden(halb, -0.15),
                             kamera.Abbilden(halb, Zeilen + 0.15), kamera.Abbilden(-halb, Zeilen + 0.15)};
    QLinearGradient oberflaeche(0, ecken[2].y(), 0, ecken[0].y());
    oberflaeche.setColorAt(0.0, QColor(8, 10, 14));
    oberflaeche.setColorAt(1.0, QColor(24, 28, 36));
    maler.setRenderHint(QPainter::Antialiasing);
    // The board is a slab: its front face shows below the near edge.
    const QPointF dicke(0, 7);
    const QPointF vorne[] = {ecken[0], ecken[1], ecken[1] + dicke, ecken[0] + dicke};
    QLinearGradient seite(0, ecken[0].y(), 0, ecken[0].y() + dicke.y());
    seite.setColorAt(0.0, Palette::Rahmenwulst);
    seite.setColorAt(1.0, Palette::Rahmenschatten);
    maler.setPen(Qt::NoPen);
    maler.setBrush(seite);
    // The front face is drawn before the top, so the top's outline lies over the face's upper
    // edge.
    maler.drawPolygon(vorne, 4);
    maler.setPen(QPen(Palette::Rahmenkante, 1.0));
    maler.setBrush(oberflaeche);
    maler.drawPolygon(ecken, 4);
    // The near edge catches the light.
    maler.setPen(QPen(Palette::Mittelstahl, 1.2));
    maler.drawLine(ecken[0], ecken[1]);
}

void Szenenstein_Malen(QPainter& maler, const TKamera& kamera, int spalte, int zeile)
{
    // x runs from -4 to 4 across the nine columns, and z is the cell's middle. For row 0 the scale
    // is 135 / 6.5 ≈ 20.8 and the radius ≈ 9.6.
    const double x = spalte - (Spalten - 1) / 2.0;
    const double z = zeile + 0.5;
    const double radius = Steinradius * kamera.Massstab(z);
    const QPointF boden = kamera.Abbilden(x, z);
    // The ball is lifted by three quarters of its radius above its ground point. The flat shadow
    // ellipse, drawn first and shifted right, lies under it.
    const QPointF mitte = boden - QPointF(0, radius * 0.75);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0, 0, 0, 150));
    maler.drawEllipse(boden + QPointF(radius * 0.35, 0), radius * 1.05, radius * 0.45);
    QColor grundfarbe = Palette::Steine[Farbe_An(spalte, zeile)];
    if (Markiert_An(spalte, zeile)) {
        QColor hof = Mischen(grundfarbe, Qt::white, 0.4);
        hof.setAlpha(120);
        Schattierung::Schein_Malen(maler, mitte, radius, radius * 1.7, hof);
        grundfarbe = Mischen(grundfarbe, Qt::white, 0.3);
    }
    Schattierung::Kugel_Malen(maler, mitte, radius, grundfarbe);
}

void Vignette_Malen(QPainter& maler)
{
    // Centred at (125, 92.4) with radius 187.5: clear out to 60% of the radius, then darkening to
    // alpha 150 at the rim.
    QRadialGradient schatten(QPointF(Breite / 2.0, Hoehe * 0.55), Breite * 0.75);
    schatten.setColorAt(0.6, Qt::transparent);
    schatten.setColorAt(1.0, QColor(0, 0, 0, 150));
    maler.fillRect(0, 0, Breite, Hoehe, schatten);
}

} // namespace

QImage Malen()
{
    QImage bild = Schattierung::Leeres_Bild(Breite, Hoehe, Qt::black);
    QPainter maler(&bild);
    const TKamera kamera;
    Hintergrund_Malen(maler);
    Brett_Malen(maler, kamera);
    // Far rows first, so that nearer stones cover the ones behind them.
    for (int zeile = Zeilen - 1; zeile >= 0; --zeile)
        for (int spalte = 0; spalte < Spalten; ++spalte)
            Szenenstein_Malen(maler, kamera, spalte, zeile);
    // Painted last, so it darkens the stones and the board as well as the sky.
    Vignette_Malen(maler);
    return bild;
}

} // namespace Startbild

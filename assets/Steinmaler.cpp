/*
 * Draws one stone picture in the coordinates of a 32-pixel cell around Mitte; Stein_Malen scales
 * the painter when a larger picture is asked for. It picks one of three painters by art: shaded
 * balls, octagonal gems of eight shaded facets around a flat table, or shapes on a tile in the
 * contrast palette. Highlighted balls and gems get a halo and a lightened base. Highlighted shapes
 * get a lighter tile with a white outline.
 */
#include "Steinmaler.h"

#include "Palette.h"
#include "Schattierung.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

using Schattierung::Mischen;

namespace {

// (16, 16), the middle of the 32-pixel cell; every painter below draws around it.
const QPointF Mitte(Steingroesse / 2.0, Steingroesse / 2.0);

// A highlighted stone sits in a halo of its own colour.
void Hof_Malen(QPainter& maler, const QColor& grundfarbe)
{
    QColor hof = Mischen(grundfarbe, Qt::white, 0.35);
    hof.setAlpha(170);
    Schattierung::Schein_Malen(maler, Mitte, 12.0, 18.5, hof);
}

void Kugelstein_Malen(QPainter& maler, const QColor& grundfarbe, bool markiert)
{
    if (!markiert) {
        Schattierung::Kugel_Malen(maler, Mitte, 14.2, grundfarbe);
        return;
    }
    Hof_Malen(maler, grundfarbe);
    // The highlighted ball shrinks from 14.2 to 13.0, and its rim is drawn at 14.0.
    Schattierung::Kugel_Malen(maler, Mitte, 13.0, Mischen(grundfarbe, Qt::white, 0.22));
    // A lit rim in the stone's own colour, just outside the ball.
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Mischen(grundfarbe, Qt::white, 0.65), 1.3));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(Mitte, 14.0, 14.0);
}

// Corner k of a regular octagon with a flat top, at the given radius.
QPointF Achteckecke(int k, double radius)
{
    // Qt's y axis points down, so corners 5 and 6, at 247.5° and 292.5°, share the top y and form
    // the flat top. k = 8 wraps round to corner 0.
    const double winkel = (22.5 + 45.0 * k) * std::numbers::pi / 180.0;
    return Mitte + QPointF(std::cos(winkel), std::sin(winkel)) * radius;
}

// A facet facing the upper left catches the light, one facing the lower right lies in shadow.
QColor Facettenton(const QColor& grundfarbe, int facette)
{
    const double richtung = (45.0 + 45.0 * facette) * std::numbers::pi / 180.0;
    // Facet k faces 45 + 45k degrees, midway between its corners, and 225° is the upper left.
    // Facet 4 gets light 1 and is mixed 45% towards white. Facet 0 gets light -1 and is mixed 60%
    // towards black.
    const double licht = std::cos(richtung - 1.25 * std::numbers::pi);
    return licht >= 0 ? Mischen(grundfarbe, Qt::white, 0.45 * licht) : Mischen(grundfarbe, Qt::black, -0.6 * licht);
}

void Funkeln_Malen(QPainter& maler, QPointF stelle, double groesse)
{
    QPainterPath stern;
    // A four-pointed star: each quadratic curve has its control point at the centre, so the arms
    // taper to points at distance groesse.
    stern.moveTo(stelle + QPointF(0, -groesse));
    stern.quadTo(stelle, stelle + QPointF(groesse, 0));
    stern.quadTo(stelle, stelle + QPointF(0, groesse));
    stern.quadTo(stelle, stelle + QPointF(-groesse, 0));
    stern.quadTo(stelle, stelle + QPointF(0, -groesse));
    maler.fillPath(stern, QColor(255, 255, 255, 240));
}

void Edelstein_Malen(QPainter& maler, const QColor& schlichte_farbe, bool markiert)
{
    if (markiert)
        Hof_Malen(maler, schlichte_farbe);
    const QColor grundfarbe = markiert ? Mischen(schlichte_farbe, Qt::white, 0.3) : schlichte_farbe;
    const double aussen = markiert ? 14.0 : 15.0;
    // The table is 0.55 of the outer radius: 8.25 for a plain gem and 7.7 for a highlighted one.
    const double tafel = aussen * 0.55;
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Mischen(grundfarbe, Qt::white, 0.3), 0.6));
    for (int k = 0; k < 8; ++k) {
        // Each facet is the band between the outer and table octagons from corner k to corner k +
        // 1, and is shaded by its facing.
        const QPointF facette[] = {Achteckecke(k, aussen), Achteckecke(k + 1, aussen), Achteckecke(k + 1, tafel),
                                   Achteckecke(k, tafel)};
        maler.setBrush(Facettenton(grundfarbe, k));
        maler.drawPolygon(facette, 4);
    }
    QLinearGradient oben(Mitte - QPointF(tafel, tafel), Mitte + QPointF(tafel, tafel));
    oben.setColorAt(0.0, Mischen(grundfarbe, Qt::white, 0.5));
    oben.setColorAt(1.0, Mischen(grundfarbe, Qt::black, 0.15));
    maler.setBrush(oben);
    QPolygonF tafelflaeche;
    for (int k = 0; k < 8; ++k)
        tafelflaeche << Achteckecke(k, tafel);
    maler.drawPolygon(tafelflaeche);
    if (markiert)
        Funkeln_Malen(maler, Mitte + QPointF(-4.5, -4.5), 5.0);
}

QPainterPath Sternpfad(double aussen, double innen)
{
    QPainterPath pfad;
    for (int k = 0; k < 10; ++k) {
        const double radius = k % 2 == 0 ? aussen : innen;
        const double winkel = (-90.0 + 36.0 * k) * std::numbers::pi / 180.0;
        // Ten points alternate between outer and inner radius every 36°, starting straight up; the
        // star sits 1 pixel lower.
        const QPointF punkt = Mitte + QPointF(std::cos(winkel), std::sin(winkel)) * radius + QPointF(0, 1);
        k == 0 ? pfad.moveTo(punkt) : pfad.lineTo(punkt);
    }
    pfad.closeSubpath();
    return pfad;
}

QPainterPath Vieleckpfad(std::initializer_list<QPointF> punkte)
{
    QPainterPath pfad;
    pfad.addPolygon(QPolygonF(punkte));
    pfad.closeSubpath();
    return pfad;
}

// Blue circle, yellow triangle, green square, purple diamond, red star.
QPainterPath Farbform(int farbe)
{
    QPainterPath pfad;
    switch (farbe) {
    case 0:
        pfad.addEllipse(Mitte, 10.5, 10.5);
        return pfad;
    case 1:
        return Vieleckpfad({{16, 4}, {28, 26}, {4, 26}});
    case 2:
        pfad.addRect(QRectF(6.5, 6.5, 19, 19));
        return pfad;
    case 3:
        return Vieleckpfad({{16, 3}, {29, 16}, {16, 29}, {3, 16}});
    default:
        // Colour 4, and any other value, falls through to the star.
        return Sternpfad(13.5, 5.6);
    }
}

void Kachel_Malen(QPainter& maler, bool markiert)
{
    QLinearGradient flaeche(0, 2, 0, 30);
    flaeche.setColorAt(0.0, markiert ? QColor(120, 132, 150) : QColor(52, 58, 68));
    flaeche.setColorAt(1.0, markiert ? QColor(84, 94, 110) : QColor(30, 34, 41));
    maler.setPen(markiert ? QPen(Qt::white, 2.0) : QPen(QColor(70, 78, 90), 1.0));
    maler.setBrush(flaeche);
    // The 29 × 29 tile is inset 1.5 pixels, so even the 2-pixel highlighted pen stays inside the
    // cell.
    maler.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
}

void Formstein_Malen(QPainter& maler, int farbe, bool markiert)
{
    maler.setRenderHint(QPainter::Antialiasing);
    Kachel_Malen(maler, markiert);
    // Shapes take their colour from the contrast palette, not from the base colour Stein_Malen
    // looks up.
    const QColor grundfarbe =
        markiert ? Mischen(Palette::Kontraststeine[farbe], Qt::white, 0.2) : Palette::Kontraststeine[farbe];
    QLinearGradient fuellung(0, 3, 0, 29);
    fuellung.setColorAt(0.0, Mischen(grundfarbe, Qt::white, 0.35));
    fuellung.setColorAt(0.5, grundfarbe);
    fuellung.setColorAt(1.0, Mischen(grundfarbe, Qt::black, 0.3));
    // Dark shapes get a light outline and light shapes a dark one, so each stands off its tile.
    const bool dunkel = grundfarbe.lightnessF() < 0.45;
    maler.setPen(QPen(dunkel ? QColor(230, 236, 245) : QColor(10, 12, 16), 1.4));
    maler.setBrush(fuellung);
    maler.drawPath(Farbform(farbe));
}

} // namespace

QImage Stein_Malen(TSteinart art, int farbe, bool markiert, int groesse)
{
    QImage bild = Schattierung::Leeres_Bild(groesse, groesse, Qt::black);
    QPainter maler(&bild);
    // The drawing always uses 32 units; for 128 the painter scales by 4, and every fixed
    // coordinate scales with it.
    if (groesse != Steingroesse)
        maler.scale(double(groesse) / Steingroesse, double(groesse) / Steingroesse);
    const QColor& grundfarbe = Palette::Steine[farbe];
    // An art outside the three cases leaves only the black background.
    switch (art) {
    case TSteinart::Kugeln:
        Kugelstein_Malen(maler, grundfarbe, markiert);
        break;
    case TSteinart::Edelsteine:
        Edelstein_Malen(maler, grundfarbe, markiert);
        break;
    case TSteinart::Formen:
        Formstein_Malen(maler, farbe, markiert);
        break;
    }
    return bild;
}

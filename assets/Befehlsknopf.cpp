/*
 * Paints a command-button face for one of three states and the matching mask. Gesicht starts from
 * a column-toned background, then draws the rounded bar filled by Balkenfuellung, its edges by
 * Kanten_Malen and finally the lamp by Lampe_Malen, so the lamp lies on top. All of these share
 * the file-scope Balken rectangle and Lampe point. Maske fills the same bar shape, slightly
 * widened, in black on white.
 */
#include "Befehlsknopf.h"

#include "Palette.h"
#include "Rahmentoene.h"
#include "Schattierung.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using Schattierung::Mischen;

namespace Befehlsknopf {

namespace {

// Inset by 2.5 on each side, the bar's 1-pixel outline falls on pixel centres; at 154 × 30 the bar
// spans 149 × 25.
const QRectF Balken(2.5, 2.5, Breite - 5.0, Hoehe - 5.0);
// The lamp centre sits 13.5 pixels from the left edge on the horizontal midline, at y = 15 for a
// height of 30.
const QPointF Lampe(13.5, Hoehe / 2.0);

QPainterPath Balkenpfad(const QRectF& rechteck)
{
    QPainterPath pfad;
    // A corner radius of half the height turns both short ends into full semicircles.
    pfad.addRoundedRect(rechteck, rechteck.height() / 2, rechteck.height() / 2);
    return pfad;
}

QLinearGradient Senkrechter_Verlauf(std::initializer_list<std::pair<double, QColor>> stufen)
{
    // The gradient runs from the bar's top to its bottom, so stop offsets 0 and 1 fall on Balken's
    // edges rather than the image's.
    QLinearGradient verlauf(0, Balken.top(), 0, Balken.bottom());
    for (const auto& [stelle, farbe] : stufen)
        verlauf.setColorAt(stelle, farbe);
    return verlauf;
}

QLinearGradient Balkenfuellung(TKnopfzustand zustand)
{
    using namespace Palette;
    switch (zustand) {
    case TKnopfzustand::Normal:
        return Senkrechter_Verlauf({{0.0, Hellstahl},
                                    {0.48, Mittelstahl},
                                    {0.55, Mischen(Mittelstahl, Dunkelstahl, 0.6)},
                                    {1.0, Mischen(Mittelstahl, Hellstahl, 0.5)}});
    case TKnopfzustand::Markiert:
        return Senkrechter_Verlauf(
            {{0.0, QColor(40, 104, 150)}, {0.5, QColor(22, 66, 104)}, {1.0, QColor(12, 38, 64)}});
    case TKnopfzustand::Gedrueckt:
        // Gedrueckt falls through to the return after the switch, which also serves any value
        // outside the three named states.
        break;
    }
    return Senkrechter_Verlauf({{0.0, Dunkelstahl}, {0.6, Mittelstahl}, {1.0, Mischen(Mittelstahl, Hellstahl, 0.4)}});
}

QColor Lampenfarbe(TKnopfzustand zustand)
{
    switch (zustand) {
    case TKnopfzustand::Normal:
        return Mischen(Palette::Leuchten, Palette::Rahmengrund, 0.75);
    case TKnopfzustand::Markiert:
        return Palette::Leuchten;
    case TKnopfzustand::Gedrueckt:
        break;
    }
    return Palette::Glut;
}

void Lampe_Malen(QPainter& maler, TKnopfzustand zustand)
{
    const QColor farbe = Lampenfarbe(zustand);
    // Only the lit lamps of Markiert and Gedrueckt get a halo; the Normal lamp is a bare sphere.
    if (zustand != TKnopfzustand::Normal) {
        QColor hof = farbe;
        hof.setAlpha(150);
        Schattierung::Schein_Malen(maler, Lampe, 3.0, 7.0, hof);
    }
    Schattierung::Kugel_Malen(maler, Lampe, 3.4, farbe);
}

// Edges: a lit rim for the marked bar, a bright top edge on the raised bar, a shadow inside the
// sunken one.
void Kanten_Malen(QPainter& maler, TKnopfzustand zustand)
{
    const QPainterPath innen = Balkenpfad(Balken.adjusted(1, 1, -1, -1));
    maler.setBrush(Qt::NoBrush);
    switch (zustand) {
    case TKnopfzustand::Normal:
        // Clipping to the band from the image top to six pixels below Balken.top() keeps only the
        // upper arc of the inner outline, the bright top edge.
        maler.setClipRect(QRectF(0, 0, Breite, Balken.top() + 6));
        maler.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
        maler.drawPath(innen);
        // Clipping is switched off again because Lampe_Malen paints next with the same painter.
        maler.setClipping(false);
        break;
    case TKnopfzustand::Markiert:
        maler.setPen(QPen(Palette::Leuchten, 1.2));
        maler.drawPath(innen);
        break;
    case TKnopfzustand::Gedrueckt:
        // With the outline shifted down by 1.5 and right by 0.5 and clipped to the bar, the wide
        // dark pen shows only along the inner upper and left edges.
        maler.setClipPath(Balkenpfad(Balken));
        maler.setPen(QPen(QColor(0, 0, 0, 120), 3.0));
        maler.drawPath(Balkenpfad(Balken.translated(0.5, 1.5)));
        maler.setClipping(false);
        break;
    }
}

} // namespace

QImage Gesicht(TKnopfzustand zustand, int faktor)
{
    QImage bild = Rahmentoene::Spaltenweise(Breite, Hoehe, Rahmentoene::Seitenton, faktor);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // The 3-pixel halo is drawn before the bar, so the bar's fill covers the stroke's inner half
    // and only the outer glow stays visible.
    if (zustand == TKnopfzustand::Markiert) {
        QColor hof = Palette::Leuchten;
        hof.setAlpha(70);
        maler.setPen(QPen(hof, 3.0));
        maler.drawPath(Balkenpfad(Balken));
    }
    maler.setPen(QPen(Palette::Rahmenschatten, 1.0));
    maler.setBrush(Balkenfuellung(zustand));
    maler.drawPath(Balkenpfad(Balken));
    Kanten_Malen(maler, zustand);
    Lampe_Malen(maler, zustand);
    return bild;
}

QImage Maske()
{
    QImage bild = Schattierung::Leeres_Bild(Breite, Hoehe, Qt::white);
    QPainter maler(&bild);
    // Widening by half a pixel on each side lets the black area also cover the half of the bar's
    // 1-pixel outline that lies outside Balken.
    maler.fillPath(Balkenpfad(Balken.adjusted(-0.5, -0.5, 0.5, 0.5)), Qt::black);
    return bild;
}

} // namespace Befehlsknopf

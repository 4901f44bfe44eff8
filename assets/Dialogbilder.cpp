#include "Dialogbilder.h"

#include "Palette.h"
#include "Schattierung.h"

#include <QPainter>

using Schattierung::Mischen;

namespace Dialogbilder {

namespace {

// A square stone with a raised edge: light on the upper left, shadow on the lower right.
void Kachel_Malen(QPainter& maler, const QRect& zelle, const QColor& grundfarbe)
{
    maler.fillRect(zelle, grundfarbe);
    maler.fillRect(zelle.left(), zelle.top(), zelle.width(), 1, Mischen(grundfarbe, Qt::white, 0.55));
    maler.fillRect(zelle.left(), zelle.top(), 1, zelle.height(), Mischen(grundfarbe, Qt::white, 0.4));
    maler.fillRect(zelle.left(), zelle.bottom(), zelle.width(), 1, Mischen(grundfarbe, Qt::black, 0.5));
    maler.fillRect(zelle.right(), zelle.top() + 1, 1, zelle.height() - 1, Mischen(grundfarbe, Qt::black, 0.4));
}

} // namespace

QImage Programmsymbol()
{
    // Colour indices laid out like a corner of a dealt board, with a few neighbours alike.
    constexpr int Muster[4][4] = {{0, 1, 1, 2}, {4, 0, 1, 3}, {2, 4, 0, 0}, {3, 2, 4, 1}};
    QImage bild = Schattierung::Leeres_Bild(32, 32);
    QPainter maler(&bild);
    for (int zeile = 0; zeile < 4; ++zeile)
        for (int spalte = 0; spalte < 4; ++spalte)
            Kachel_Malen(maler, QRect(spalte * 8, zeile * 8, 7, 7), Palette::Steine[Muster[zeile][spalte]]);
    return bild;
}

QImage Logo()
{
    struct TKugel {
        QPointF Mitte;
        int Farbe;
    };
    constexpr double Radius = 6.8;
    const TKugel pyramide[] = {{{30, 8}, 1},  {{23, 20.5}, 3}, {{37, 20.5}, 0},
                               {{16, 33}, 2}, {{30, 33}, 4},   {{44, 33}, 0}};
    QImage bild = Schattierung::Leeres_Bild(60, 41);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    // A soft shadow on the ground under the bottom row.
    maler.setBrush(QColor(0, 0, 0, 70));
    maler.drawEllipse(QPointF(31, 38.5), 24, 2.5);
    for (const TKugel& kugel : pyramide)
        Schattierung::Kugel_Malen(maler, kugel.Mitte, Radius, Palette::Steine[kugel.Farbe]);
    return bild;
}

} // namespace Dialogbilder

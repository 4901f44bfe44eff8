#include "Titelknoepfe.h"

#include "Palette.h"
#include "Rahmentoene.h"
#include "Schattierung.h"

#include <QPainter>

namespace Titelknoepfe {

namespace {

const QPointF Mitte(Groesse / 2.0, Groesse / 2.0);

QColor Leistenton(int y) { return Rahmentoene::Kopfton(y + Oben); }

void Knopfkoerper_Malen(QPainter& maler, bool gedrueckt)
{
    if (gedrueckt) {
        Schattierung::Kugel_Malen(maler, Mitte, 5.6, Palette::Rahmenwulst);
        // A sunken button: the shadow of its rim falls on its upper part.
        Schattierung::Schein_Malen(maler, Mitte + QPointF(0, -1.5), 0.0, 5.0, QColor(0, 0, 0, 90));
        return;
    }
    Schattierung::Kugel_Malen(maler, Mitte, 5.6, Palette::Mittelstahl);
}

QColor Symbolfarbe(TTitelknopf knopf, bool gedrueckt)
{
    if (gedrueckt)
        return Palette::Leuchten;
    return knopf == TTitelknopf::Schliessen ? QColor(120, 10, 10) : Palette::Rahmengrund;
}

// The outline of a window one pixel wide on the edge pixels of r, filled rather than stroked, so
// that at twice the size its lines still cover exactly the pixels they cover at the plain size.
void Rahmen_Malen(QPainter& maler, const QRect& r, const QColor& farbe)
{
    maler.fillRect(r.x(), r.y(), r.width(), 1, farbe);
    maler.fillRect(r.x(), r.bottom(), r.width(), 1, farbe);
    maler.fillRect(r.x(), r.y(), 1, r.height(), farbe);
    maler.fillRect(r.right(), r.y(), 1, r.height(), farbe);
}

void Symbol_Malen(QPainter& maler, TTitelknopf knopf, bool gedrueckt)
{
    const QColor farbe = Symbolfarbe(knopf, gedrueckt);
    switch (knopf) {
    case TTitelknopf::Minimieren:
        maler.fillRect(3, 7, 6, 2, farbe);
        return;
    case TTitelknopf::Maximieren:
        if (gedrueckt) { // two overlapping windows: restore the normal size
            Rahmen_Malen(maler, QRect(5, 3, 5, 5), farbe);
            maler.fillRect(3, 5, 5, 5, Palette::Rahmenwulst);
            Rahmen_Malen(maler, QRect(3, 5, 5, 5), farbe);
            return;
        }
        Rahmen_Malen(maler, QRect(3, 3, 6, 6), farbe);
        maler.fillRect(3, 4, 6, 1, farbe);
        return;
    case TTitelknopf::Schliessen:
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(QPen(farbe, 1.7, Qt::SolidLine, Qt::RoundCap));
        maler.drawLine(QPointF(3.8, 3.8), QPointF(8.2, 8.2));
        maler.drawLine(QPointF(8.2, 3.8), QPointF(3.8, 8.2));
        return;
    }
}

} // namespace

QImage Gesicht(TTitelknopf knopf, bool gedrueckt, int faktor)
{
    QImage bild = Rahmentoene::Zeilenweise(Groesse, Groesse, Leistenton, faktor);
    QPainter maler(&bild);
    Knopfkoerper_Malen(maler, gedrueckt);
    Symbol_Malen(maler, knopf, gedrueckt);
    return bild;
}

QImage Maske()
{
    QImage bild = Schattierung::Leeres_Bild(Groesse, Groesse, Qt::white);
    for (int y = 0; y < Groesse; ++y)
        for (int x = 0; x < Groesse; ++x) {
            const QPointF abstand = QPointF(x + 0.5, y + 0.5) - Mitte;
            if (QPointF::dotProduct(abstand, abstand) <= 6.0 * 6.0)
                bild.setPixel(x, y, qRgb(0, 0, 0));
        }
    return bild;
}

} // namespace Titelknoepfe

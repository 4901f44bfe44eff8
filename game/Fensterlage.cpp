#include "Fensterlage.h"

#include <algorithm>
#include <cstdint>

namespace {

// An interval [Anfang, Ende) in 64 bits: a window edge plus its size may leave the int range.
struct TStrecke {
    std::int64_t Anfang;
    std::int64_t Ende;
};

TStrecke Waagrecht(const QRect& r) { return {r.left(), std::int64_t(r.left()) + r.width()}; }

TStrecke Senkrecht(const QRect& r) { return {r.top(), std::int64_t(r.top()) + r.height()}; }

std::int64_t Ueberdeckung(TStrecke a, TStrecke b)
{
    return std::max<std::int64_t>(0, std::min(a.Ende, b.Ende) - std::max(a.Anfang, b.Anfang));
}

std::int64_t Abstand(TStrecke a, TStrecke b)
{
    return std::max<std::int64_t>({0, b.Anfang - a.Ende, a.Anfang - b.Ende});
}

// The title strip of the window: its columns and its rows.
struct TLeiste {
    TStrecke Spalten;
    TStrecke Zeilen;
    std::int64_t Mindestbreite;
};

bool Erreichbar(const TLeiste& leiste, const QRect& schirm)
{
    const TStrecke zeilen = Senkrecht(schirm);
    return leiste.Zeilen.Anfang >= zeilen.Anfang && leiste.Zeilen.Ende <= zeilen.Ende
           && Ueberdeckung(leiste.Spalten, Waagrecht(schirm)) >= leiste.Mindestbreite;
}

std::int64_t Abstand(const TLeiste& leiste, const QRect& schirm)
{
    return Abstand(leiste.Spalten, Waagrecht(schirm)) + Abstand(leiste.Zeilen, Senkrecht(schirm));
}

// Moves the interval of this length by as little as possible so that it covers at least
// `mindestens` of the screen's interval (the whole interval when `mindestens` is its length and
// it fits).
std::int64_t Einpassen(std::int64_t anfang, std::int64_t laenge, std::int64_t mindestens, TStrecke schirm)
{
    const std::int64_t kleinster = schirm.Anfang + mindestens - laenge;
    const std::int64_t groesster = std::max(kleinster, schirm.Ende - mindestens);
    return std::clamp(anfang, kleinster, groesster);
}

} // namespace

QPoint Erreichbare_Position(QPoint position, QSize fenster, int leistenhoehe, const QList<QRect>& bildschirme)
{
    const std::int64_t breite = std::max(0, fenster.width());
    const std::int64_t hoehe = std::max(0, leistenhoehe);
    const TLeiste leiste{{position.x(), position.x() + breite},
                         {position.y(), position.y() + hoehe},
                         std::min<std::int64_t>(breite, Erreichbar_Breite)};
    if (bildschirme.isEmpty() || std::any_of(bildschirme.begin(), bildschirme.end(), [&](const QRect& schirm) {
            return Erreichbar(leiste, schirm);
        }))
        return position;
    const QRect& naechster =
        *std::min_element(bildschirme.begin(), bildschirme.end(),
                          [&](const QRect& a, const QRect& b) { return Abstand(leiste, a) < Abstand(leiste, b); });
    // A strip taller than the screen keeps its top row on it.
    const std::int64_t zeilen = std::min<std::int64_t>(hoehe, naechster.height());
    return QPoint(int(Einpassen(position.x(), breite, leiste.Mindestbreite, Waagrecht(naechster))),
                  int(Einpassen(position.y(), zeilen, zeilen, Senkrecht(naechster))));
}

#include "Statistik.h"

#include "OleDatum.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>

namespace {

// What a log line and a high-score record of the same game share: the minute first, which tells
// most keys apart without comparing names.
using TSchluessel = std::tuple<qint64, int, QByteArray>;

// The local minute as a number, without the time zone's rules, which are slow to ask.
qint64 Minute(QDate tag, QTime zeit) { return tag.toJulianDay() * 1440 + zeit.hour() * 60 + zeit.minute(); }

TSchluessel Schluessel(const TProtokollzeile& zeile)
{
    // The high-score file keeps the name cut and in its code page: compare it as stored.
    const TPunkte satz(zeile.Name, 0);
    return {Minute(zeile.Zeitpunkt.date(), zeile.Zeitpunkt.time()), zeile.Punkte, satz.Namensbytes().toByteArray()};
}

// The records that no log line matches, each line matching one record at most.
std::vector<TSpielpunkte> Nur_In_Der_Bestenliste(const std::vector<TProtokollzeile>& protokoll,
                                                 const TPunkteListe& bestenliste)
{
    std::vector<TSpielpunkte> spiele;
    if (bestenliste.empty())
        return spiele;
    std::vector<TSchluessel> im_protokoll;
    im_protokoll.reserve(protokoll.size());
    for (const TProtokollzeile& zeile : protokoll)
        im_protokoll.push_back(Schluessel(zeile));
    std::sort(im_protokoll.begin(), im_protokoll.end());
    std::vector<bool> vergeben(im_protokoll.size());
    for (const TPunkte& satz : bestenliste) {
        const std::optional<TTagUndZeit> datum = OleDatum_Tag_Zeit(satz.Datum);
        if (datum) {
            const TSchluessel schluessel(Minute(datum->Tag, datum->Zeit), int(satz.Punkte),
                                         satz.Namensbytes().toByteArray());
            const auto bereich = std::equal_range(im_protokoll.begin(), im_protokoll.end(), schluessel);
            auto stelle = std::size_t(bereich.first - im_protokoll.begin());
            const auto ende = std::size_t(bereich.second - im_protokoll.begin());
            while (stelle < ende && vergeben[stelle])
                ++stelle;
            if (stelle < ende) {
                vergeben[stelle] = true;
                continue;
            }
        }
        spiele.push_back({datum ? QDateTime(datum->Tag, datum->Zeit) : QDateTime(), int(satz.Punkte), std::nullopt});
    }
    return spiele;
}

TKennzahlen Kennzahlen(std::vector<int> punkte)
{
    TKennzahlen kennzahlen;
    if (punkte.empty())
        return kennzahlen;
    std::sort(punkte.begin(), punkte.end());
    const std::size_t anzahl = punkte.size();
    kennzahlen.Spiele = int(anzahl);
    kennzahlen.Durchschnitt = std::accumulate(punkte.begin(), punkte.end(), 0.0) / double(anzahl);
    kennzahlen.Median = anzahl % 2 == 1 ? punkte[anzahl / 2] : (punkte[anzahl / 2 - 1] + punkte[anzahl / 2]) / 2.0;
    kennzahlen.Beste = punkte.back();
    return kennzahlen;
}

// The figures of the games played from `erster` on (every game when it is invalid).
TKennzahlen Kennzahlen_Ab(const std::vector<TSpielpunkte>& spiele, QDate erster)
{
    std::vector<int> punkte;
    for (const TSpielpunkte& spiel : spiele) {
        if (!erster.isValid() || (spiel.Zeitpunkt.isValid() && spiel.Zeitpunkt.date() >= erster))
            punkte.push_back(spiel.Punkte);
    }
    return Kennzahlen(std::move(punkte));
}

int Tagesserie(const std::vector<TProtokollzeile>& protokoll, QDate heute)
{
    std::set<QDate> tage;
    for (const TProtokollzeile& zeile : protokoll) {
        if (zeile.Tagesspiel)
            tage.insert(zeile.Zeitpunkt.date());
    }
    QDate tag = tage.count(heute) != 0 ? heute : heute.addDays(-1);
    int serie = 0;
    for (; tage.count(tag) != 0; tag = tag.addDays(-1))
        ++serie;
    return serie;
}

// A round width (1, 2, 2.5 or 5 times a power of ten) that puts the points into at most the
// highest number of bins.
int Klassenbreite(int hoechste)
{
    for (int zehner = 1;; zehner *= 10) {
        for (const int faktor : {10, 20, 25, 50}) {
            const int breite = faktor * zehner / 10;
            if (breite > 0 && hoechste / breite < Statistik::Hoechste_Klassenzahl)
                return breite;
        }
    }
}

void Histogramm_Fuellen(const std::vector<TSpielpunkte>& spiele, TStatistik& statistik)
{
    if (spiele.empty())
        return;
    const int hoechste = statistik.Alle.Beste;
    statistik.Klassenbreite = Klassenbreite(hoechste);
    statistik.Histogramm.assign(std::size_t(hoechste / statistik.Klassenbreite + 1), 0);
    for (const TSpielpunkte& spiel : spiele)
        ++statistik.Histogramm[std::size_t(spiel.Punkte / statistik.Klassenbreite)];
}

// The time for the plots' axis. The zone's offset is asked once a day, at its start: a game after
// a change of the clocks on that day is drawn an hour off, which no one can see on that axis.
class TZeitachse {
public:
    double X(const QDateTime& zeitpunkt)
    {
        if (zeitpunkt.date() != Tag) {
            Tag = zeitpunkt.date();
            Tagesbeginn = QDateTime(Tag, QTime(0, 0)).toMSecsSinceEpoch();
        }
        return double(Tagesbeginn + zeitpunkt.time().msecsSinceStartOfDay());
    }

private:
    QDate Tag;
    qint64 Tagesbeginn = 0;
};

void Reihen_Fuellen(const std::vector<TSpielpunkte>& spiele, TStatistik& statistik)
{
    double summe = 0.0;
    std::vector<int> letzte;
    TZeitachse achse;
    for (const TSpielpunkte& spiel : spiele) {
        if (!spiel.Zeitpunkt.isValid())
            continue;
        const double x = achse.X(spiel.Zeitpunkt);
        statistik.Verlauf.emplace_back(x, spiel.Punkte);
        letzte.push_back(spiel.Punkte);
        summe += spiel.Punkte;
        if (letzte.size() > std::size_t(Statistik::Schnittlaenge))
            summe -= letzte[letzte.size() - 1 - Statistik::Schnittlaenge];
        const auto anzahl = std::min(letzte.size(), std::size_t(Statistik::Schnittlaenge));
        statistik.Gleitender_Schnitt.emplace_back(x, summe / double(anzahl));
        if (spiel.Rechner) {
            statistik.Rechnerpunkte.emplace_back(x, *spiel.Rechner);
            if (*spiel.Rechner > 0)
                statistik.Anteile.emplace_back(x, 100.0 * spiel.Punkte / *spiel.Rechner);
        }
    }
}

} // namespace

namespace Statistik {

std::vector<TSpielpunkte> Spiele(const std::vector<TProtokollzeile>& protokoll, const TPunkteListe& bestenliste)
{
    std::vector<TSpielpunkte> spiele = Nur_In_Der_Bestenliste(protokoll, bestenliste);
    spiele.reserve(spiele.size() + protokoll.size());
    for (const TProtokollzeile& zeile : protokoll)
        spiele.push_back({zeile.Zeitpunkt, zeile.Punkte, zeile.Rechner});
    // By the local date and time: the zone's rules are slow to ask for every comparison.
    const auto rang = [](const TSpielpunkte& spiel) {
        return std::tuple(spiel.Zeitpunkt.isValid(), spiel.Zeitpunkt.date(), spiel.Zeitpunkt.time());
    };
    std::stable_sort(spiele.begin(), spiele.end(),
                     [&](const TSpielpunkte& a, const TSpielpunkte& b) { return rang(a) < rang(b); });
    return spiele;
}

TStatistik Berechnen(const std::vector<TProtokollzeile>& protokoll, const TPunkteListe& bestenliste, QDate heute)
{
    const std::vector<TSpielpunkte> spiele = Spiele(protokoll, bestenliste);
    TStatistik statistik;
    statistik.Alle = Kennzahlen_Ab(spiele, QDate());
    statistik.Woche = Kennzahlen_Ab(spiele, heute.addDays(-6));
    statistik.Monat = Kennzahlen_Ab(spiele, heute.addDays(-29));
    statistik.Tagesserie = Tagesserie(protokoll, heute);
    Histogramm_Fuellen(spiele, statistik);
    Reihen_Fuellen(spiele, statistik);
    return statistik;
}

std::vector<QPointF> Ausduennen(const std::vector<QPointF>& punkte, int spalten)
{
    if (punkte.size() <= std::size_t(2 * spalten) || spalten <= 0)
        return punkte;
    const auto [links, rechts] =
        std::minmax_element(punkte.begin(), punkte.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const double anfang = links->x();
    const double breite = (rechts->x() - anfang) / spalten;
    const auto spalte = [=](QPointF punkt) {
        return breite > 0 ? std::min(int((punkt.x() - anfang) / breite), spalten - 1) : 0;
    };
    std::vector<std::pair<int, int>> grenzen(std::size_t(spalten), {-1, -1}); // lowest, highest
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        auto& [tief, hoch] = grenzen[std::size_t(spalte(punkte[i]))];
        if (tief < 0 || punkte[i].y() < punkte[std::size_t(tief)].y())
            tief = int(i);
        if (hoch < 0 || punkte[i].y() > punkte[std::size_t(hoch)].y())
            hoch = int(i);
    }
    std::vector<int> bleiben;
    for (const auto& [tief, hoch] : grenzen) {
        if (tief >= 0)
            bleiben.push_back(tief);
        if (hoch >= 0 && hoch != tief)
            bleiben.push_back(hoch);
    }
    std::sort(bleiben.begin(), bleiben.end());
    std::vector<QPointF> duenn;
    duenn.reserve(bleiben.size());
    std::transform(bleiben.begin(), bleiben.end(), std::back_inserter(duenn),
                   [&](int i) { return punkte[std::size_t(i)]; });
    return duenn;
}

} // namespace Statistik

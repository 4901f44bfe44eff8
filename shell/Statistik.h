#pragma once
// The figures of the statistics window, worked out from the game log and the high-score records
// the log does not hold (games of older versions, known only by name, points and date). No
// widgets: the window only shows what this gives.

#include "Punktedatei.h"
#include "Spielprotokoll.h"

#include <QDate>
#include <QPointF>

#include <optional>
#include <vector>

// Games played, average, median and best points of some games; all 0 without games.
struct TKennzahlen {
    int Spiele = 0;
    double Durchschnitt = 0.0;
    double Median = 0.0;
    int Beste = 0;

    bool operator==(const TKennzahlen&) const = default;
};

// One game as the plots see it.
struct TSpielpunkte {
    // Invalid for an old high-score record without a date.
    QDateTime Zeitpunkt;
    int Punkte = 0;
    std::optional<int> Rechner;
};

struct TStatistik {
    TKennzahlen Alle;
    // The games of today and the 6 days before it.
    TKennzahlen Woche;
    // The games of today and the 29 days before it.
    TKennzahlen Monat;
    // Days in a row with a board of the day played, ending today or yesterday.
    int Tagesserie = 0;

    // The points over time: x is the time in milliseconds since 1970 (UTC), y the points. Games
    // without a date have no place on this axis and are left out.
    std::vector<QPointF> Verlauf;
    // The average of each game's points and those of the games before it, up to Schnittlaenge.
    std::vector<QPointF> Gleitender_Schnitt;
    std::vector<QPointF> Rechnerpunkte;
    // The player's points in percent of the computer's, where the computer's are known.
    std::vector<QPointF> Anteile;
    // Histogramm[i] counts the games with points from i * Klassenbreite to (i + 1) * Klassenbreite - 1.
    std::vector<int> Histogramm;
    int Klassenbreite = 0;
};

namespace Statistik {

constexpr int Schnittlaenge = 10;
// The histogram has at most this many bins.
constexpr int Hoechste_Klassenzahl = 20;

// All games: the log's lines and the records of `bestenliste` that no log line matches (same
// name as the record stores it, same points, same date to the minute), in time order, those
// without a date first.
std::vector<TSpielpunkte> Spiele(const std::vector<TProtokollzeile>& protokoll, const TPunkteListe& bestenliste);

// The figures of the games; `heute` decides which are of the last 7 and 30 days.
TStatistik Berechnen(const std::vector<TProtokollzeile>& protokoll, const TPunkteListe& bestenliste, QDate heute);

// The points thinned for drawing into `spalten` columns of the x range: of the points that fall
// into one column only the lowest and the highest stay. Keeps the order; fewer points than two a
// column come back as they are.
std::vector<QPointF> Ausduennen(const std::vector<QPointF>& punkte, int spalten);

} // namespace Statistik

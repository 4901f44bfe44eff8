/*
 * Tests the statistics functions Statistik::Berechnen, Statistik::Spiele and Statistik::Ausduennen
 * against small fixed inputs. Log lines and high-score records are built around one fixed day, so
 * the week and month windows and the daily streak can be checked by calendar day. A table of cases
 * compares the count, mean, median and best points for all games, the week and the month, and also
 * the streak. Further tests check several things: the order in which games are merged, the
 * ten-game moving average, the computer's points and the shares, the histogram bins, and the
 * thinning of points.
 */
#include "Statistik.h"

#include "OleDatum.h"

#include <gtest/gtest.h>

// Found by GoogleTest beside the type, which lives outside any namespace.
std::ostream& operator<<(std::ostream& aus, const TKennzahlen& k)
{
    // The fields print in the same order as the four values in the case table below: count, mean,
    // median, best. A failing comparison then shows the figures instead of raw bytes.
    return aus << '{' << k.Spiele << ", " << k.Durchschnitt << ", " << k.Median << ", " << k.Beste << '}';
}

namespace {

// Every call passes this day as "today", so the window and streak cases do not depend on the
// clock.
const QDate Heute(2026, 12, 20);

// The default of noon keeps the built times away from midnight unless a case asks for a time near
// a day border.
QDateTime Um(QDate tag, int stunde = 12, int minute = 0, int sekunde = 0)
{
    return QDateTime(tag, QTime(stunde, minute, sekunde));
}

// By default the line is not a game of the day, has no computer points and uses one fixed name.
// The cases set only what they vary.
TProtokollzeile Zeile(const QDateTime& zeitpunkt, int punkte, bool tagesspiel = false,
                      std::optional<int> rechner = std::nullopt, const QString& name = QStringLiteral("Anna"))
{
    TProtokollzeile zeile;
    zeile.Zeitpunkt = zeitpunkt;
    zeile.Name = name;
    zeile.Punkte = punkte;
    zeile.Tagesspiel = tagesspiel;
    zeile.Rechner = rechner;
    return zeile;
}

// A game of the day `tage` days before today.
TProtokollzeile Tagesspiel(int tage) { return Zeile(Um(Heute.addDays(-tage)), 100, true); }

// The points are narrowed to std::uint16_t and the time is turned into an OLE date, because the
// record is built from those.
TPunkte Satz(const QString& name, int punkte, const QDateTime& zeitpunkt)
{
    return TPunkte(name, std::uint16_t(punkte), OleDatum(zeitpunkt));
}

// The border case puts games at 00:00 six days back and at 23:59 seven days back. Only the first
// is in the week, so the window is counted in whole days. The month likewise takes 29 days back
// but not 30. For all four games, the mean is 1000/4 = 250 and the median is (200+300)/2 = 250.
TEST(Statistik, FiguresOfAFixedLog)
{
    const TPunkteListe keine;
    // Each case carries a label, the log, the high-score records, the expected figures for the
    // three windows, and the expected streak.
    const struct {
        const char* Fall;
        std::vector<TProtokollzeile> Protokoll;
        TPunkteListe Bestenliste;
        TKennzahlen Alle, Woche, Monat;
        int Tagesserie;
    } faelle[] = {
        {"empty log", {}, keine, {}, {}, {}, 0},
        {"one game",
         {Zeile(Um(Heute), 1000)},
         keine,
         {1, 1000, 1000, 1000},
         {1, 1000, 1000, 1000},
         {1, 1000, 1000, 1000},
         0},
        {"both sides of the 7- and 30-day borders",
         {Zeile(Um(Heute.addDays(-6), 0, 0), 100), Zeile(Um(Heute.addDays(-7), 23, 59), 200),
          Zeile(Um(Heute.addDays(-29), 0, 0), 300), Zeile(Um(Heute.addDays(-30), 23, 59), 400)},
         keine,
         {4, 250, 250, 400},
         {1, 100, 100, 100},
         {3, 200, 200, 300},
         0},
        {"a game dated after today counts as recent",
         {Zeile(Um(Heute.addDays(1)), 70)},
         keine,
         {1, 70, 70, 70},
         {1, 70, 70, 70},
         {1, 70, 70, 70},
         0},
        {"an even count takes the middle two for the median",
         {Zeile(Um(Heute), 100), Zeile(Um(Heute), 400), Zeile(Um(Heute), 200), Zeile(Um(Heute), 1000)},
         keine,
         {4, 425, 300, 1000},
         {4, 425, 300, 1000},
         {4, 425, 300, 1000},
         0},
        {"a streak up to today stops at the gap",
         {Tagesspiel(0), Tagesspiel(1), Tagesspiel(1), Tagesspiel(2), Tagesspiel(4)},
         keine,
         {5, 100, 100, 100},
         {5, 100, 100, 100},
         {5, 100, 100, 100},
         3},
        {"a streak may end yesterday",
         {Tagesspiel(1), Tagesspiel(2)},
         keine,
         {2, 100, 100, 100},
         {2, 100, 100, 100},
         {2, 100, 100, 100},
         2},
        {"a streak that ended before yesterday is over",
         {Tagesspiel(2), Tagesspiel(3)},
         keine,
         {2, 100, 100, 100},
         {2, 100, 100, 100},
         {2, 100, 100, 100},
         0},
        {"other games keep no streak",
         {Zeile(Um(Heute), 100), Zeile(Um(Heute.addDays(-1)), 100)},
         keine,
         {2, 100, 100, 100},
         {2, 100, 100, 100},
         {2, 100, 100, 100},
         0},
        {"a high-score record of a logged game counts once",
         {Zeile(Um(Heute, 14, 3, 22), 500)},
         {Satz("Anna", 500, Um(Heute, 14, 3, 59))},
         {1, 500, 500, 500},
         {1, 500, 500, 500},
         {1, 500, 500, 500},
         0},
        {"a record of another minute, name or points is another game",
         {Zeile(Um(Heute, 14, 3), 500)},
         {Satz("Anna", 500, Um(Heute, 14, 4)), Satz("Anne", 500, Um(Heute, 14, 3)),
          Satz("Anna", 501, Um(Heute, 14, 3))},
         {4, 500.25, 500, 501},
         {4, 500.25, 500, 501},
         {4, 500.25, 500, 501},
         0},
        {"one log line takes one of two equal records",
         {Zeile(Um(Heute, 9), 300)},
         {Satz("Anna", 300, Um(Heute, 9)), Satz("Anna", 300, Um(Heute, 9))},
         {2, 300, 300, 300},
         {2, 300, 300, 300},
         {2, 300, 300, 300},
         0},
        {"a name longer than the record keeps is matched as the record keeps it",
         {Zeile(Um(Heute, 9), 300, false, std::nullopt, QStringLiteral("Annabella Katharina Müller"))},
         {Satz(QStringLiteral("Annabella Katharina Müller"), 300, Um(Heute, 9))},
         {1, 300, 300, 300},
         {1, 300, 300, 300},
         {1, 300, 300, 300},
         0},
        {"an old record without a date counts among all games only",
         {Zeile(Um(Heute), 100)},
         {TPunkte("Opa", 300)},
         {2, 200, 200, 300},
         {1, 100, 100, 100},
         {1, 100, 100, 100},
         0},
    };
    // Every result is streamed with the case's label, so a failure names the case it came from.
    for (const auto& fall : faelle) {
        const TStatistik statistik = Statistik::Berechnen(fall.Protokoll, fall.Bestenliste, Heute);
        EXPECT_EQ(statistik.Alle, fall.Alle) << fall.Fall;
        EXPECT_EQ(statistik.Woche, fall.Woche) << fall.Fall;
        EXPECT_EQ(statistik.Monat, fall.Monat) << fall.Fall;
        EXPECT_EQ(statistik.Tagesserie, fall.Tagesserie) << fall.Fall;
    }
}

// The record without a date comes first, with an invalid Zeitpunkt. The others follow by time:
// 9:00 from the log (with its computer points 7), 12:00 from the record, then 15:00. That gives
// points 9, 1, 2, 3.
TEST(Statistik, GamesComeInTimeOrderWithUndatedRecordsFirst)
{
    const std::vector<TProtokollzeile> protokoll = {Zeile(Um(Heute, 15), 3), Zeile(Um(Heute, 9), 1, false, 7)};
    const TPunkteListe bestenliste = {Satz("Bert", 2, Um(Heute, 12)), TPunkte("Opa", 9)};
    const std::vector<TSpielpunkte> spiele = Statistik::Spiele(protokoll, bestenliste);
    ASSERT_EQ(spiele.size(), 4u);
    EXPECT_FALSE(spiele[0].Zeitpunkt.isValid());
    std::vector<int> punkte;
    for (const TSpielpunkte& spiel : spiele)
        punkte.push_back(spiel.Punkte);
    EXPECT_EQ(punkte, (std::vector<int>{9, 1, 2, 3}));
    EXPECT_EQ(spiele[1].Rechner, 7);
    EXPECT_EQ(spiele[2].Zeitpunkt, Um(Heute, 12));
}

// Games are worth 10 to 120 points at hours 1 to 12. The average at each game covers up to the
// last ten games. Index 3 takes the four games so far (25), and index 11 takes games 3 to 12, for
// (30+…+120)/10 = 75.
TEST(Statistik, TheMovingAverageTakesTheLastTenGames)
{
    std::vector<TProtokollzeile> protokoll;
    for (int i = 1; i <= 12; ++i)
        protokoll.push_back(Zeile(Um(Heute, i), i * 10));
    const TStatistik statistik = Statistik::Berechnen(protokoll, {}, Heute);
    ASSERT_EQ(statistik.Verlauf.size(), 12u);
    ASSERT_EQ(statistik.Gleitender_Schnitt.size(), 12u);
    EXPECT_EQ(statistik.Verlauf[4], QPointF(double(Um(Heute, 5).toMSecsSinceEpoch()), 50));
    EXPECT_DOUBLE_EQ(statistik.Gleitender_Schnitt[0].y(), 10);
    EXPECT_DOUBLE_EQ(statistik.Gleitender_Schnitt[3].y(), 25);  // 10..40
    EXPECT_DOUBLE_EQ(statistik.Gleitender_Schnitt[9].y(), 55);  // 10..100
    EXPECT_DOUBLE_EQ(statistik.Gleitender_Schnitt[11].y(), 75); // 30..120
    EXPECT_EQ(statistik.Gleitender_Schnitt[11].x(), statistik.Verlauf[11].x());
}

// Only games with known computer points appear, including the one with 0. The share is the
// player's points as a percent of the computer's: 1500/3000 gives 50 and 2000/1600 gives 125. The
// game with 0 computer points gets no share.
TEST(Statistik, TheComputersPointsAndTheSharesAreThoseOfGamesWhereTheyAreKnown)
{
    const std::vector<TProtokollzeile> protokoll = {Zeile(Um(Heute, 9), 1500, false, 3000), Zeile(Um(Heute, 10), 800),
                                                    Zeile(Um(Heute, 11), 50, false, 0),
                                                    Zeile(Um(Heute, 12), 2000, false, 1600)};
    const TStatistik statistik = Statistik::Berechnen(protokoll, {}, Heute);
    const double x9 = double(Um(Heute, 9).toMSecsSinceEpoch());
    const double x11 = double(Um(Heute, 11).toMSecsSinceEpoch());
    const double x12 = double(Um(Heute, 12).toMSecsSinceEpoch());
    EXPECT_EQ(statistik.Rechnerpunkte, (std::vector<QPointF>{{x9, 3000}, {x11, 0}, {x12, 1600}}));
    // No share of nothing.
    EXPECT_EQ(statistik.Anteile, (std::vector<QPointF>{{x9, 50}, {x12, 125}}));
}

// The number of bins is the highest points divided by the width, plus one. In every case the
// chosen width keeps this at 20 or fewer. For example, 3999 points with width 200 give bin 19, so
// there are 20 bins, and 0, 99 and 100 share bin 0. A value of 4000 would need 21 bins at width
// 200, so 250 is taken, and 4000/250 gives bin 16.
TEST(Statistik, TheHistogramPutsThePointsIntoAtMostTwentyRoundBins)
{
    const struct {
        std::vector<int> Punkte;
        int Klassenbreite;
        std::vector<int> Histogramm;
    } faelle[] = {
        {{0}, 1, {1}},
        {{5, 19, 0}, 1, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {{20}, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {{0, 99, 100, 2499, 3999}, 200, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
        {{4000, 1000, 1999}, 250, {0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {{5000}, 500, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {{65535}, 5000, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& fall : faelle) {
        std::vector<TProtokollzeile> protokoll;
        for (const int punkte : fall.Punkte)
            protokoll.push_back(Zeile(Um(Heute), punkte));
        const TStatistik statistik = Statistik::Berechnen(protokoll, {}, Heute);
        // The case is named by its last points value, because the case has no label.
        EXPECT_EQ(statistik.Klassenbreite, fall.Klassenbreite) << fall.Punkte.back();
        EXPECT_EQ(statistik.Histogramm, fall.Histogramm) << fall.Punkte.back();
    }
    // An empty log gives no bins at all, not a single bin of zero.
    EXPECT_TRUE(Statistik::Berechnen({}, {}, Heute).Histogramm.empty());
}

// With four columns, column 0 keeps (2,9) and (4,1) in x order. Column 1 has two equal lows and
// keeps one of them. Column 2 is empty. Column 3 keeps (33,8) and (40,2). With five columns the
// nine points fit two to a column, so they come back unchanged. Points that all share one x form
// one column, which keeps its lowest and highest.
TEST(Statistik, ThinningKeepsTheLowestAndHighestPointOfEachColumnInOrder)
{
    // Columns of width 10 over x from 0 to 40; the last point falls into the last column.
    const std::vector<QPointF> punkte = {{0, 5}, {2, 9}, {4, 1}, {6, 5}, {12, 3}, {14, 3}, {31, 7}, {33, 8}, {40, 2}};
    EXPECT_EQ(Statistik::Ausduennen(punkte, 4), (std::vector<QPointF>{{2, 9}, {4, 1}, {12, 3}, {33, 8}, {40, 2}}));
    EXPECT_EQ(Statistik::Ausduennen(punkte, 5), punkte); // two a column are allowed
    const std::vector<QPointF> gleich = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};
    EXPECT_EQ(Statistik::Ausduennen(gleich, 1), (std::vector<QPointF>{{1, 1}, {1, 5}}));
}

} // namespace

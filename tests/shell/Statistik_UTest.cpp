/*
 * Tests the statistics dialog TFStatistik: its frameless frame, how it closes, the figures it
 * writes into a grid of labels, and its three charts. The charts are checked by grabbing the drawn
 * view. Chart values are mapped to widget positions, and the pixel colours found there are
 * compared. Each test gets its own temporary folder, a high-score list in it, and the dialog built
 * over both. FormShow and exec read the log and the high-score file from that folder.
 */
#include "Statistik_U.h"

#include "Bestenliste.h"
#include "Dialogteile.h"
#include "Farben.h"
#include "Fehler.h"
#include "Label3D.h"
#include "OleDatum.h"

#include <QAccessible>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QDate Heute(2026, 12, 20);

// Builds a log line for noon, the given number of days before the fixed day, under one fixed name.
TProtokollzeile Zeile(int tage, int punkte, std::optional<int> rechner = std::nullopt, bool tagesspiel = false)
{
    TProtokollzeile zeile;
    zeile.Zeitpunkt = QDateTime(Heute.addDays(-tage), QTime(12, 0));
    zeile.Name = QStringLiteral("Anna");
    zeile.Punkte = punkte;
    zeile.Rechner = rechner;
    zeile.Tagesspiel = tagesspiel;
    return zeile;
}

// Six logged games over 40 days, two with the computer's points, and one older game known only
// from the high-score file.
// Made when asked for: the OLE date's day 0 is a static of another file.
TProtokoll Festes_Protokoll()
{
    // The second value, 2, is the count of damaged lines that the dialog reports.
    return {{Zeile(40, 900), Zeile(20, 1800, 3600), Zeile(10, 2700), Zeile(5, 1200, 2000, true),
             Zeile(1, 3000, std::nullopt, true), Zeile(0, 2600, std::nullopt, true)},
            2};
}
// Sixty days back, this record counts only among all games, not in the week or the month.
TPunkteListe Feste_Bestenliste()
{
    return {TPunkte("Anna", 400, OleDatum(QDateTime(Heute.addDays(-60), QTime(9, 30))))};
}

// The moving-average line is only required to be dark in every channel, not to have one exact
// colour.
bool Dunkel(QColor farbe) { return farbe.red() < 100 && farbe.green() < 100 && farbe.blue() < 100; }

// Whether a pixel within one of `stelle` has the colour, or passes the test.
template <typename TPruefung>
bool In_Der_Naehe(const QImage& bild, QPoint stelle, TPruefung pruefung)
{
    // The check looks at the 3×3 block around the point. This allows for rounding between the
    // mapped position and the pixel that was drawn.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (pruefung(bild.pixelColor(stelle + QPoint(dx, dy))))
                return true;
        }
    }
    return false;
}

bool Farbig(const QImage& bild, QPoint stelle, TColor farbe)
{
    // The TColor is turned into a QColor the same way the dialog's colours are, so the two can be
    // compared exactly.
    return In_Der_Naehe(bild, stelle, [&](QColor c) { return c == Farbe_Zu_QColor(farbe); });
}

// The members are built in the order they are declared. The folder must exist before the list and
// the dialog take its path.
class TFStatistikTest : public ::testing::Test {
protected:
    QTemporaryDir Ordner;
    TBestenliste Liste{Ordner.path()};
    TFStatistik Fenster{Liste, Ordner.path()};

    // Tests that show the dialog leave it visible, so it is hidden here after each test.
    void TearDown() override { Fenster.hide(); }

    // The view as drawn with the fixed games, and where a value of a series lies in it.
    QImage Gezeigt(QChartView& ansicht)
    {
        // The dialog is shown before the grab so the chart is laid out at its real size.
        Fenster.Anzeigen(Festes_Protokoll(), Feste_Bestenliste(), Heute);
        Fenster.show();
        return ansicht.grab().toImage();
    }
    // Maps a data value first to the chart's scene, then to the view's widget coordinates. These
    // are the coordinates of the grabbed image.
    static QPoint Stelle(QChartView& ansicht, QPointF wert, QAbstractSeries* reihe)
    {
        return ansicht.mapFromScene(ansicht.chart()->mapToPosition(wert, reihe));
    }
    // Every dot of the series is drawn in its colour where its value lies.
    static void Punkte_Pruefen(const QImage& bild, QChartView& ansicht, QScatterSeries* reihe, TColor farbe)
    {
        for (const QPointF& wert : reihe->points())
            EXPECT_TRUE(Farbig(bild, Stelle(ansicht, wert, reihe), farbe)) << wert.y();
    }
    // Series are numbered in the order the chart holds them. If the type is wrong, qobject_cast
    // gives null.
    template <typename TReihe>
    static TReihe* Reihe(QChartView& ansicht, int nummer)
    {
        return qobject_cast<TReihe*>(ansicht.chart()->series().at(nummer));
    }
};

TEST_F(TFStatistikTest, IsAFramelessDialogNamedByItsTitleThatEscapeAndTheButtonClose)
{
    EXPECT_TRUE(Fenster.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Fenster.L_Titel->Caption(), "Statistik");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Fenster)->text(QAccessible::Name), QString("Statistik"));
    EXPECT_EQ(Fenster.B_Schliessen->text(), "&Schließen");
    // The inner rectangle is the dialog shrunk by Dialogkante on every side. Each chart and the
    // button must lie fully inside it.
    const QRect innen(QPoint(Dialogkante, Dialogkante), Fenster.size() - 2 * QSize(Dialogkante, Dialogkante));
    for (QWidget* teil : {static_cast<QWidget*>(Fenster.C_Verlauf), static_cast<QWidget*>(Fenster.C_Verteilung),
                          static_cast<QWidget*>(Fenster.C_Anteile), static_cast<QWidget*>(Fenster.B_Schliessen)})
        EXPECT_TRUE(innen.contains(QRect(teil->mapTo(&Fenster, QPoint(0, 0)), teil->size())));
    // The dialog is shown again before each way of closing it, so both Escape and the button are
    // checked on a visible dialog.
    for (const bool per_escape : {true, false}) {
        Fenster.show();
        if (per_escape)
            QTest::keyClick(&Fenster, Qt::Key_Escape);
        else
            QTest::mouseClick(Fenster.B_Schliessen, Qt::LeftButton);
        EXPECT_FALSE(Fenster.isVisible()) << per_escape;
    }
}

TEST_F(TFStatistikTest, ShowsTheFiguresOfAFixedLogInGermanNumbers)
{
    // These are the expected figures. All: 7 games (6 logged plus the record), with mean 12600/7 =
    // 1800 and median 1800. Week (days 5, 1, 0): mean 6800/3 ≈ 2266.7 and median 2600. Month (days
    // 20 to 0): mean 11300/5 = 2260 and median 2600. The best is 3000 everywhere. The rows are
    // count, mean, median and best; the columns are all, week and month.
    Fenster.Anzeigen(Festes_Protokoll(), Feste_Bestenliste(), Heute);
    // clang-format off
    const char* erwartet[4][3] = {
        {"7",       "3",       "5"},
        {"1.800,0", "2.266,7", "2.260,0"},
        {"1.800,0", "2.600,0", "2.600,0"},
        {"3.000",   "3.000",   "3.000"},
    };
    // clang-format on
    for (std::size_t zeile = 0; zeile < 4; ++zeile) {
        for (std::size_t spalte = 0; spalte < 3; ++spalte)
            EXPECT_EQ(Fenster.L_Zahlen[zeile][spalte]->text().toStdString(), erwartet[zeile][spalte])
                << zeile << spalte;
    }
    // The games of the day on days 1 and 0 make a streak of 2. The one on day 5 is cut off by the
    // gap.
    EXPECT_EQ(Fenster.L_Tagesserie->text(), "Spiel des Tages: 2 Tage in Folge");
    EXPECT_EQ(Fenster.L_Beschaedigt->text(), "2 Zeilen des Protokolls waren beschädigt.");
    EXPECT_FALSE(Fenster.L_Beschaedigt->isHidden());

    // A second call with empty input replaces the earlier figures. With no games there is no mean,
    // so a dash is shown, and the damaged-lines note is hidden.
    Fenster.Anzeigen({}, {}, Heute);
    EXPECT_EQ(Fenster.L_Zahlen[0][0]->text(), "0");
    EXPECT_EQ(Fenster.L_Zahlen[1][0]->text(), "–");
    EXPECT_TRUE(Fenster.L_Beschaedigt->isHidden());
}

// Each game is a dot where its date and points put it, the computer's points a red dot, the moving
// average a dark line through its values.
TEST_F(TFStatistikTest, ThePointsOverTimeAreDrawnWhereTheGamesLie)
{
    QChartView& ansicht = *Fenster.C_Verlauf;
    const QImage bild = Gezeigt(ansicht);
    auto* spiele = Reihe<QScatterSeries>(ansicht, 0);
    auto* schnitt = Reihe<QLineSeries>(ansicht, 1);
    auto* rechner = Reihe<QScatterSeries>(ansicht, 2);
    QList<qreal> punkte;
    for (const QPointF& wert : spiele->points())
        punkte << wert.y();
    // The undated-looking record from 60 days back comes first, by time. The logged games follow,
    // oldest first.
    EXPECT_EQ(punkte, QList<qreal>({400, 900, 1800, 2700, 1200, 3000, 2600}));
    ASSERT_EQ(rechner->count(), 2);
    Punkte_Pruefen(bild, ansicht, spiele, clBlue);
    Punkte_Pruefen(bild, ansicht, rechner, clRed);
    ASSERT_EQ(schnitt->count(), 7);
    // With only seven games the window holds them all, so the last average is the mean over all of
    // them, 1800.
    EXPECT_DOUBLE_EQ(schnitt->at(6).y(), 1800.0);
    for (const QPointF& wert : schnitt->points())
        EXPECT_TRUE(In_Der_Naehe(bild, Stelle(ansicht, wert, schnitt), Dunkel)) << wert.y();
}

// A bar of each bin reaches up to its count; the empty bins have none.
TEST_F(TFStatistikTest, TheHistogramHasABarOfEachBinAsHighAsItsCount)
{
    QChartView& ansicht = *Fenster.C_Verteilung;
    const QImage bild = Gezeigt(ansicht);
    auto* balken = Reihe<QBarSeries>(ansicht, 0);
    // Bins of 200 points: 400, 900, 1200, 1800, 2600 and 2700, 3000.
    const std::vector<int> anzahlen = {0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 2, 0, 1};
    ASSERT_EQ(balken->barSets().at(0)->count(), int(anzahlen.size()));
    const auto markiert = [](QColor c) { return c == Farbe_Zu_QColor(clHighlight); };
    for (std::size_t klasse = 0; klasse < anzahlen.size(); ++klasse) {
        const QPoint fuss = Stelle(ansicht, QPointF(double(klasse), 0), balken);
        // Three pixels above a bar's foot must be highlighted exactly when its bin has games.
        // Three pixels below the head are inside the bar, and three above it are outside.
        EXPECT_EQ(markiert(bild.pixelColor(fuss - QPoint(0, 3))), anzahlen[klasse] > 0) << klasse;
        if (anzahlen[klasse] == 0)
            continue;
        const QPoint kopf = Stelle(ansicht, QPointF(double(klasse), anzahlen[klasse]), balken);
        EXPECT_TRUE(markiert(bild.pixelColor(kopf + QPoint(0, 3)))) << klasse;
        EXPECT_FALSE(markiert(bild.pixelColor(kopf - QPoint(0, 3)))) << klasse;
    }
}

TEST_F(TFStatistikTest, TheSharesOfTheComputersPointsAreDotsAtTheirPercent)
{
    QChartView& ansicht = *Fenster.C_Anteile;
    const QImage bild = Gezeigt(ansicht);
    auto* anteile = Reihe<QScatterSeries>(ansicht, 0);
    ASSERT_EQ(anteile->count(), 2);
    // The shares are 1800 of 3600 (50 %) and 1200 of 2000 (60 %).
    EXPECT_DOUBLE_EQ(anteile->at(0).y(), 50.0);
    EXPECT_DOUBLE_EQ(anteile->at(1).y(), 60.0);
    Punkte_Pruefen(bild, ansicht, anteile, clBlue);
}

TEST_F(TFStatistikTest, FormShowReadsTheLogAndTheHighScoreFile)
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    TProtokollzeile zeile = Zeile(0, 700);
    zeile.Zeitpunkt = jetzt;
    Protokoll_Anhaengen(Ordner.path(), zeile);
    // The record matches the log line in name, points and time, so it counts as the same game.
    // With Ben added, both the all-games count and the week count are 2, and the best is 700.
    Liste.Punkte_Speichern(TPunkte("Anna", 700, OleDatum(jetzt))); // the same game
    Liste.Punkte_Speichern(TPunkte("Ben", 300, OleDatum(jetzt)));
    Fenster.FormShow();
    EXPECT_EQ(Fenster.L_Zahlen[0][0]->text(), "2");
    EXPECT_EQ(Fenster.L_Zahlen[0][1]->text(), "2");
    EXPECT_EQ(Fenster.L_Zahlen[3][0]->text(), "700");
}

TEST_F(TFStatistikTest, ALogThatCannotBeReadKeepsTheWindowClosed)
{
    // A folder where the log file belongs makes the log impossible to open.
    ASSERT_TRUE(QDir(Ordner.path()).mkdir(Spielprotokoll_Pfad(Ordner.path())));
    // Should the window open after all, this closes it again.
    QMetaObject::invokeMethod(&Fenster, &QDialog::reject, Qt::QueuedConnection);
    // exec is expected to throw TFehler with the opening error before any event loop runs.
    // Reaching the next line counts as a failure.
    try {
        Fenster.exec();
        ADD_FAILURE() << "opened";
    } catch (const TFehler& fehler) {
        EXPECT_TRUE(fehler.Text().contains("kann nicht geöffnet werden")) << fehler.Text().toStdString();
    }
    EXPECT_FALSE(Fenster.isVisible());
}

} // namespace

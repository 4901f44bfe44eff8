#pragma once
// FStatistik: the statistics window. Games played, average, median and best points of all games,
// of the last 7 and of the last 30 days, the days in a row with a board of the day, and three
// plots: the points over time with their moving average and the computer's points, how the points
// are spread, and the player's points as a share of the computer's. Shown modally with exec(),
// which first reads the game log and the high-score file: an error of either (TFehler) leaves
// exec() before the window appears.

#include "Punktedatei.h"
#include "Spielprotokoll.h"

#include <QDate>
#include <QDialog>

#include <array>

class QBarSet;
class QCategoryAxis;
class QChartView;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QValueAxis;
class TBestenliste;
class TLabel3D;
struct TStatistik;

class TFStatistik : public QDialog {
    Q_OBJECT

public:
    // The games of the log in `ordner` and of the list; both stay the caller's.
    TFStatistik(TBestenliste& bestenliste, const QString& ordner, QWidget* parent = nullptr);

    // FormShow, then the modal loop.
    int exec() override;

    // Reads the log and the high-score file and shows their games as of today.
    void FormShow();
    // Shows the games of the log and the list as of `heute`.
    void Anzeigen(const TProtokoll& protokoll, const TPunkteListe& bestenliste, QDate heute);

    TLabel3D* L_Titel;
    // The figures: rows games, average, median, best; columns all games, 7 days, 30 days.
    std::array<std::array<QLabel*, 3>, 4> L_Zahlen;
    QLabel* L_Tagesserie;
    // Says how many lines of the log were damaged; hidden when none were.
    QLabel* L_Beschaedigt;
    QChartView* C_Verlauf;
    QChartView* C_Verteilung;
    QChartView* C_Anteile;
    QPushButton* B_Schliessen;

private:
    void Zahlen_Anlegen(QWidget* flaeche);
    void Verlauf_Anlegen(QWidget* flaeche);
    void Verteilung_Anlegen(QWidget* flaeche);
    void Anteile_Anlegen(QWidget* flaeche);
    void Zahlen_Zeigen(const TStatistik& statistik, int beschaedigt);
    void Verlauf_Zeigen(const TStatistik& statistik, QDate heute);
    void Verteilung_Zeigen(const TStatistik& statistik);
    void Anteile_Zeigen(const TStatistik& statistik, QDate heute);

    TBestenliste& Bestenliste;
    QString Ordner;
    QScatterSeries* Spielreihe;
    QLineSeries* Schnittreihe;
    QScatterSeries* Rechnerreihe;
    QDateTimeAxis* Zeitachse;
    QValueAxis* Punkteachse;
    QBarSet* Balken;
    QCategoryAxis* Klassenachse;
    QValueAxis* Anzahlachse;
    QScatterSeries* Anteilreihe;
    QDateTimeAxis* Anteilzeitachse;
    QValueAxis* Anteilachse;
};

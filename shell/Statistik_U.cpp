/*
 * Builds the statistics dialog and fills it. The constructor lays out a figures table and three
 * charts at fixed places, creating every axis and series once and keeping pointers to them. exec()
 * runs FormShow, which reads the log from the folder and re-reads the high-score file. Anzeigen
 * then passes both to Statistik::Berechnen and refills the labels, series and axis ranges from the
 * result, so the Anlegen calls must have run before any Zeigen method. Point series are thinned to
 * the chart view's width before they are drawn.
 */
#include "Statistik_U.h"

#include "Bestenliste.h"
#include "Dialogteile.h"
#include "Farben.h"
#include "Label3D.h"
#include "Panel3D.h"
#include "Statistik.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <type_traits>

namespace {

// Fixed layout under the 50-pixel title: figures from 50 to 154, the time plot from 154 to 380,
// two half-width plots from 380 to 568, and the button at the bottom right, ending at 597 inside
// the 600 high client area.
constexpr QSize Clientgroesse(640, 600);
constexpr QRect Zahlenplatz(0, 50, 640, 104);
constexpr QRect Verlaufsplatz(0, 154, 640, 226);
constexpr QRect Verteilungsplatz(0, 380, 320, 188);
constexpr QRect Anteilsplatz(320, 380, 320, 188);
constexpr QRect Knopfplatz(561, 572, 75, 25);
// At most this many bins are named under the histogram.
constexpr int Klassenbeschriftungen = 4;
// Days shown on an empty time axis.
constexpr int Leere_Tage = 30;

// A fixed German locale, whatever the system's, so numbers get a decimal comma and a dot between
// thousands: 1234.5 with one digit becomes "1.234,5".
const QLocale Deutsch(QLocale::German, QLocale::Germany);

QFont Textschrift(bool fett = false) { return Schrift(QStringLiteral("MS Sans Serif"), 13, fett); }
QFont Achsenschrift() { return Schrift(QStringLiteral("MS Sans Serif"), 11); }

QLabel* Zahl_Anlegen(QWidget* parent, const QString& text, Qt::Alignment ausrichtung, bool fett = false)
{
    auto* label = new QLabel(text, parent);
    label->setFont(Textschrift(fett));
    label->setAlignment(ausrichtung | Qt::AlignVCenter);
    return label;
}

// Counts and best points use 0 digits and averages use 1; the German grouping also applies to the
// histogram's labels.
QString Punkte_Text(double punkte, int stellen) { return Deutsch.toString(punkte, 'f', stellen); }

// A chart in the dialogs' colours and fonts, without animation, in a panel like the high-score list.
QChart* Diagramm_Anlegen(QWidget* flaeche, const QRect& lage, const QString& titel, QChartView*& ansicht)
{
    // Only the time plot turns the legend back on; the other two plots have a single series, so
    // their titles name them.
    auto* diagramm = new QChart;
    diagramm->setAnimationOptions(QChart::NoAnimation);
    diagramm->setBackgroundRoundness(0);
    diagramm->setBackgroundBrush(Farbe_Zu_QColor(clBtnFace));
    diagramm->setPlotAreaBackgroundBrush(Farbe_Zu_QColor(clWindow));
    diagramm->setPlotAreaBackgroundVisible(true);
    diagramm->setMargins(QMargins(2, 2, 6, 2));
    diagramm->setTitle(titel);
    diagramm->setTitleFont(Schrift(QStringLiteral("Arial"), 13, true));
    diagramm->setTitleBrush(Farbe_Zu_QColor(clBtnText));
    diagramm->legend()->setFont(Achsenschrift());
    diagramm->legend()->setLabelColor(Farbe_Zu_QColor(clBtnText));
    diagramm->legend()->setAlignment(Qt::AlignBottom);
    diagramm->legend()->hide();

    // The view is created inside the panel and fills its inside, so the chart sits within the
    // panel's sunken border. The caller gets the view through `ansicht` because Zum_Zeichnen needs
    // its width.
    TPanel3D* panel = Panel_Anlegen(flaeche, lage, 2);
    ansicht = new QChartView(diagramm, panel);
    ansicht->setGeometry(Panel_Innen(*panel));
    ansicht->setFrameShape(QFrame::NoFrame);
    ansicht->setRenderHint(QPainter::Antialiasing);
    return diagramm;
}

template <typename TAchse>
TAchse* Achse_Anlegen(QChart& diagramm, Qt::Alignment seite)
{
    // The axis is added to the chart here, but series attach to it in the callers, after
    // addSeries, because attaching needs both in the same chart.
    auto* achse = new TAchse;
    achse->setLabelsFont(Achsenschrift());
    achse->setLabelsColor(Farbe_Zu_QColor(clBtnText));
    achse->setLinePenColor(Farbe_Zu_QColor(clBtnShadow));
    achse->setGridLineColor(Farbe_Zu_QColor(clSilver));
    diagramm.addAxis(achse, seite);
    return achse;
}

template <typename TReihe>
TReihe* Reihe_Anlegen(QChart& diagramm, const QString& name, QColor farbe)
{
    auto* reihe = new TReihe;
    reihe->setName(name);
    // After adding, which gives the series the chart theme's colours.
    diagramm.addSeries(reihe);
    reihe->setColor(farbe);
    // The border gets the same colour, so a scatter marker is one solid dot rather than a dot
    // outlined in the theme's colour.
    if constexpr (std::is_same_v<TReihe, QScatterSeries>) {
        reihe->setMarkerSize(6);
        reihe->setBorderColor(farbe);
    }
    return reihe;
}

// The points thinned to what the chart's width can show apart.
QList<QPointF> Zum_Zeichnen(const std::vector<QPointF>& punkte, const QChartView& ansicht)
{
    // One column per pixel of the view's width. This is the width set in Diagramm_Anlegen, so it
    // is fixed before the dialog is shown. Series with no more than two points a pixel come back
    // unthinned.
    const std::vector<QPointF> duenn = Statistik::Ausduennen(punkte, ansicht.width());
    return QList<QPointF>(duenn.begin(), duenn.end());
}

// The time axis spans the games with some room, or the last days when there are none.
void Zeitachse_Setzen(QDateTimeAxis& achse, const std::vector<QPointF>& punkte, QDate heute)
{
    // With no points, the axis runs from midnight 30 days before `heute` to the start of the day
    // after it.
    if (punkte.empty()) {
        achse.setRange(QDateTime(heute.addDays(-Leere_Tage), QTime(0, 0)), QDateTime(heute.addDays(1), QTime(0, 0)));
        return;
    }
    // Takes the first and last point as the ends, so the points must be in time order, as
    // Statistik::Spiele gives them.
    const auto erster = qint64(punkte.front().x());
    const auto letzter = qint64(punkte.back().x());
    // The margin is a twentieth of the span but at least 12 hours. A single game gets a day-wide
    // axis centred on it; games spread over 100 days get 5 days on each side.
    const qint64 rand = std::max<qint64>((letzter - erster) / 20, 12 * 3600 * 1000);
    achse.setRange(QDateTime::fromMSecsSinceEpoch(erster - rand), QDateTime::fromMSecsSinceEpoch(letzter + rand));
}

double Hoechster_Wert(const std::vector<QPointF>& punkte)
{
    // Starting at 0 means an empty series yields 0, and the axes below start at 0 anyway.
    double hoechster = 0.0;
    for (const QPointF& punkt : punkte)
        hoechster = std::max(hoechster, punkt.y());
    return hoechster;
}

} // namespace

// Only builds the widgets; the figures and plots stay empty until FormShow or Anzeigen fills them.
TFStatistik::TFStatistik(TBestenliste& bestenliste, const QString& ordner, QWidget* parent)
    : QDialog(parent), Bestenliste(bestenliste), Ordner(ordner)
{
    setWindowTitle(QStringLiteral("Statistik"));
    QWidget* flaeche = Dialogkante_Einrichten(*this, Clientgroesse);
    L_Titel = Titelpanel_Anlegen(flaeche, QStringLiteral("Statistik")).Titel;
    Zahlen_Anlegen(flaeche);
    Verlauf_Anlegen(flaeche);
    Verteilung_Anlegen(flaeche);
    Anteile_Anlegen(flaeche);

    B_Schliessen = new QPushButton(QStringLiteral("&Schließen"), flaeche);
    B_Schliessen->setGeometry(Knopfplatz);
    // The cancel button only: Escape closes, Enter does not.
    B_Schliessen->setAutoDefault(false);
    // reject closes the dialog, so exec() returns QDialog::Rejected whichever way it is closed.
    connect(B_Schliessen, &QPushButton::clicked, this, &QDialog::reject);
}

void TFStatistik::Zahlen_Anlegen(QWidget* flaeche)
{
    // Grid row 0 holds the column heads and rows 1 to 4 the figures. Column 0 names the rows and
    // columns 1 to 3 hold the three periods. Column 4 takes all spare width and holds the day
    // streak at the top and the damaged-lines note at the bottom.
    TPanel3D* panel = Panel_Anlegen(flaeche, Zahlenplatz, 5);
    auto* tabelle = new QWidget(panel);
    tabelle->setGeometry(Panel_Innen(*panel));
    auto* gitter = new QGridLayout(tabelle);
    gitter->setContentsMargins(4, 0, 4, 0);
    gitter->setSpacing(0);
    const QString spalten[] = {QStringLiteral("alle Spiele"), QStringLiteral("7 Tage"), QStringLiteral("30 Tage")};
    const QString zeilen[] = {QStringLiteral("Spiele"), QStringLiteral("Durchschnitt"), QStringLiteral("Median"),
                              QStringLiteral("Beste Punkte")};
    for (int spalte = 0; spalte < 3; ++spalte)
        gitter->addWidget(Zahl_Anlegen(tabelle, spalten[spalte], Qt::AlignRight, true), 0, spalte + 1);
    for (int zeile = 0; zeile < 4; ++zeile) {
        gitter->addWidget(Zahl_Anlegen(tabelle, zeilen[zeile], Qt::AlignLeft, true), zeile + 1, 0);
        for (int spalte = 0; spalte < 3; ++spalte) {
            L_Zahlen[std::size_t(zeile)][std::size_t(spalte)] = Zahl_Anlegen(tabelle, QString(), Qt::AlignRight);
            gitter->addWidget(L_Zahlen[std::size_t(zeile)][std::size_t(spalte)], zeile + 1, spalte + 1);
        }
    }
    L_Tagesserie = Zahl_Anlegen(tabelle, QString(), Qt::AlignRight, true);
    L_Beschaedigt = Zahl_Anlegen(tabelle, QString(), Qt::AlignRight);
    gitter->addWidget(L_Tagesserie, 1, 4);
    gitter->addWidget(L_Beschaedigt, 4, 4);
    gitter->setColumnMinimumWidth(0, 100);
    gitter->setColumnStretch(4, 1);
    for (int spalte = 1; spalte <= 3; ++spalte)
        gitter->setColumnMinimumWidth(spalte, 80);
}

void TFStatistik::Verlauf_Anlegen(QWidget* flaeche)
{
    QChart* diagramm = Diagramm_Anlegen(flaeche, Verlaufsplatz, QStringLiteral("Punkte im Lauf der Zeit"), C_Verlauf);
    diagramm->legend()->show();
    Zeitachse = Achse_Anlegen<QDateTimeAxis>(*diagramm, Qt::AlignBottom);
    Zeitachse->setFormat(QStringLiteral("dd.MM.yy"));
    Punkteachse = Achse_Anlegen<QValueAxis>(*diagramm, Qt::AlignLeft);
    // Points are whole numbers, so the labels show no decimals.
    Punkteachse->setLabelFormat(QStringLiteral("%d"));
    Spielreihe = Reihe_Anlegen<QScatterSeries>(*diagramm, QStringLiteral("Ihre Spiele"), Farbe_Zu_QColor(clBlue));
    Schnittreihe = Reihe_Anlegen<QLineSeries>(*diagramm, QStringLiteral("Schnitt der letzten 10 Spiele"),
                                              Farbe_Zu_QColor(clBlack));
    Rechnerreihe = Reihe_Anlegen<QScatterSeries>(*diagramm, QStringLiteral("Rechner"), Farbe_Zu_QColor(clRed));
    // Attaches all three series to both axes; the series and axes must already be in the chart.
    for (QAbstractSeries* reihe : diagramm->series()) {
        reihe->attachAxis(Zeitachse);
        reihe->attachAxis(Punkteachse);
    }
}

void TFStatistik::Verteilung_Anlegen(QWidget* flaeche)
{
    QChart* diagramm = Diagramm_Anlegen(flaeche, Verteilungsplatz, QStringLiteral("Spiele nach Punkten"), C_Verteilung);
    // Bar i stands at i; the axis names the lowest points of some bins at their left edges.
    Klassenachse = Achse_Anlegen<QCategoryAxis>(*diagramm, Qt::AlignBottom);
    Klassenachse->setGridLineVisible(false);
    // Labels sit on the category boundaries rather than centred between them, so each names the
    // lowest points of the bin starting there.
    Klassenachse->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    Anzahlachse = Achse_Anlegen<QValueAxis>(*diagramm, Qt::AlignLeft);
    Anzahlachse->setLabelFormat(QStringLiteral("%d"));
    Balken = new QBarSet(QStringLiteral("Spiele"));
    auto* balkenreihe = new QBarSeries;
    // 0.9 leaves a small gap between neighbouring bins.
    balkenreihe->setBarWidth(0.9);
    balkenreihe->append(Balken);
    diagramm->addSeries(balkenreihe);
    Balken->setColor(Farbe_Zu_QColor(clHighlight));
    Balken->setBorderColor(Farbe_Zu_QColor(clBtnShadow));
    balkenreihe->attachAxis(Klassenachse);
    balkenreihe->attachAxis(Anzahlachse);
}

void TFStatistik::Anteile_Anlegen(QWidget* flaeche)
{
    QChart* diagramm =
        Diagramm_Anlegen(flaeche, Anteilsplatz, QStringLiteral("Ihre Punkte in % des Rechners"), C_Anteile);
    Anteilzeitachse = Achse_Anlegen<QDateTimeAxis>(*diagramm, Qt::AlignBottom);
    Anteilzeitachse->setFormat(QStringLiteral("dd.MM."));
    // Four ticks, as the half-width plot has room for few date labels.
    Anteilzeitachse->setTickCount(4);
    Anteilachse = Achse_Anlegen<QValueAxis>(*diagramm, Qt::AlignLeft);
    // In the printf-style format, "%%" is a literal percent sign after the number.
    Anteilachse->setLabelFormat(QStringLiteral("%d %%"));
    Anteilreihe = Reihe_Anlegen<QScatterSeries>(*diagramm, QStringLiteral("Anteil"), Farbe_Zu_QColor(clBlue));
    Anteilreihe->attachAxis(Anteilzeitachse);
    Anteilreihe->attachAxis(Anteilachse);
}

int TFStatistik::exec()
{
    // Reads the data before the modal loop starts, so the window first appears already filled.
    FormShow();
    return QDialog::exec();
}

void TFStatistik::FormShow()
{
    const TProtokoll protokoll = Protokoll_Lesen(Ordner);
    // The high-score file is read again on every call, so games saved since the last reading are
    // counted.
    Bestenliste.Bestenliste_Lesen();
    Anzeigen(protokoll, Bestenliste.PunkteListe(), QDate::currentDate());
}

void TFStatistik::Anzeigen(const TProtokoll& protokoll, const TPunkteListe& bestenliste, QDate heute)
{
    // Takes its data and date as parameters, so it shows any log, list and day without touching
    // the files.
    const TStatistik statistik = Statistik::Berechnen(protokoll.Zeilen, bestenliste, heute);
    Zahlen_Zeigen(statistik, protokoll.Beschaedigt);
    Verlauf_Zeigen(statistik, heute);
    Verteilung_Zeigen(statistik);
    Anteile_Zeigen(statistik, heute);
}

void TFStatistik::Zahlen_Zeigen(const TStatistik& statistik, int beschaedigt)
{
    // Same order as the column heads built in Zahlen_Anlegen.
    const TKennzahlen* spalten[] = {&statistik.Alle, &statistik.Woche, &statistik.Monat};
    for (std::size_t spalte = 0; spalte < 3; ++spalte) {
        const TKennzahlen& k = *spalten[spalte];
        const bool leer = k.Spiele == 0;
        // With no games in a period the count shows "0", and the average, median and best show a
        // dash instead of their 0 defaults.
        L_Zahlen[0][spalte]->setText(Punkte_Text(k.Spiele, 0));
        L_Zahlen[1][spalte]->setText(leer ? QStringLiteral("–") : Punkte_Text(k.Durchschnitt, 1));
        L_Zahlen[2][spalte]->setText(leer ? QStringLiteral("–") : Punkte_Text(k.Median, 1));
        L_Zahlen[3][spalte]->setText(leer ? QStringLiteral("–") : Punkte_Text(k.Beste, 0));
    }
    // 1 takes the singular; every other number, 0 included, takes the plural.
    L_Tagesserie->setText(statistik.Tagesserie == 1
                              ? QStringLiteral("Spiel des Tages: 1 Tag in Folge")
                              : QStringLiteral("Spiel des Tages: %1 Tage in Folge").arg(statistik.Tagesserie));
    L_Beschaedigt->setText(beschaedigt == 1
                               ? QStringLiteral("1 Zeile des Protokolls war beschädigt.")
                               : QStringLiteral("%1 Zeilen des Protokolls waren beschädigt.").arg(beschaedigt));
    // The text is set even for 0, but the label is shown only when at least one line was damaged.
    L_Beschaedigt->setVisible(beschaedigt > 0);
}

void TFStatistik::Verlauf_Zeigen(const TStatistik& statistik, QDate heute)
{
    // Each series is replaced as a whole and thinned on its own, so old points never mix with new
    // ones.
    Spielreihe->replace(Zum_Zeichnen(statistik.Verlauf, *C_Verlauf));
    Schnittreihe->replace(Zum_Zeichnen(statistik.Gleitender_Schnitt, *C_Verlauf));
    Rechnerreihe->replace(Zum_Zeichnen(statistik.Rechnerpunkte, *C_Verlauf));
    Zeitachse_Setzen(*Zeitachse, statistik.Verlauf, heute);
    // The moving average never exceeds the highest game, so only the games and the computer's
    // points set the top: 5% above the highest, but at least 100. applyNiceNumbers then rounds the
    // range and ticks.
    const double hoechste = std::max(Hoechster_Wert(statistik.Verlauf), Hoechster_Wert(statistik.Rechnerpunkte));
    Punkteachse->setRange(0, std::max(100.0, hoechste * 1.05));
    Punkteachse->applyNiceNumbers();
}

void TFStatistik::Verteilung_Zeigen(const TStatistik& statistik)
{
    const int klassen = int(statistik.Histogramm.size());
    QList<qreal> anzahlen(statistik.Histogramm.begin(), statistik.Histogramm.end());
    // Empties the bar set before appending, so a second Anzeigen does not add to the bars of the
    // first.
    Balken->remove(0, Balken->count());
    Balken->append(anzahlen);
    // Removes every old label, since the bin width and count change with the data.
    for (const QString& beschriftung : Klassenachse->categoriesLabels())
        Klassenachse->remove(beschriftung);
    // Bar i stands centred at i, so bin i covers -0.5 to +0.5 around it and the first boundary is
    // at -0.5.
    Klassenachse->setStartValue(-0.5);
    // The step rounds klassen / 4 up. With 12 bins of width 25 the step is 3, giving labels "0",
    // "75", "150", "225" and "300" at -0.5, 2.5, 5.5, 8.5 and 11.5; the last marks the right edge.
    // No bins gives step 1 and a single "0".
    const int schritt = std::max(1, (klassen + Klassenbeschriftungen - 1) / Klassenbeschriftungen);
    for (int i = 0; i <= klassen; i += schritt)
        Klassenachse->append(Punkte_Text(double(i) * statistik.Klassenbreite, 0), i - 0.5);
    // At least one bin wide, so an empty histogram still gets a valid range.
    Klassenachse->setRange(-0.5, std::max(klassen, 1) - 0.5);
    const int meiste =
        statistik.Histogramm.empty() ? 0 : *std::max_element(statistik.Histogramm.begin(), statistik.Histogramm.end());
    // At least 4, so a few games still get ticks on the count axis.
    Anzahlachse->setRange(0, std::max(4, meiste));
    Anzahlachse->applyNiceNumbers();
}

void TFStatistik::Anteile_Zeigen(const TStatistik& statistik, QDate heute)
{
    Anteilreihe->replace(Zum_Zeichnen(statistik.Anteile, *C_Anteile));
    Zeitachse_Setzen(*Anteilzeitachse, statistik.Anteile, heute);
    // At least 125%, so the mark where the player equals the computer stays below the top;
    // otherwise 5% above the highest share.
    Anteilachse->setRange(0, std::max(125.0, Hoechster_Wert(statistik.Anteile) * 1.05));
    Anteilachse->applyNiceNumbers();
}

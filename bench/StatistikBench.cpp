// Opening the statistics window with a long game log and a high-score file of the same games:
// reading them, working out the figures, filling the charts and the first paint, and the first
// two alone.

#include "Bestenliste.h"
#include "OleDatum.h"
#include "Statistik.h"
#include "Statistik_U.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Spiele = 100'000;

void Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        std::abort();
}

// A log of games over the last years, several a day, some of the day, some with the computer's
// points, and the high-score file that holds the same games, as a player's two files do.
void Dateien_Schreiben(const QString& ordner)
{
    QByteArray inhalt = Spielprotokoll::Kopfzeile();
    QByteArray bestenliste = Punktedatei::Kopf;
    const QDateTime beginn(QDate::currentDate().addDays(-Spiele / 20), QTime(8, 0));
    for (int i = 0; i < Spiele; ++i) {
        TProtokollzeile zeile;
        zeile.Zeitpunkt = beginn.addSecs(qint64(i) * 86400 / 20);
        zeile.Name = QStringLiteral("Anna");
        zeile.Punkte = 500 + (i * 7919) % 3500;
        zeile.Startwert = std::uint32_t(i);
        zeile.Farben = 5;
        zeile.Tagesspiel = i % 20 == 0;
        zeile.Zuege = 40;
        zeile.Ruecknahmen = 0;
        zeile.Tipps = 0;
        zeile.Reststeine = 3;
        if (i % 3 == 0)
            zeile.Rechner = 3000 + i % 900;
        inhalt += Spielprotokoll::Kodieren(zeile);
        bestenliste +=
            Punktedatei::Satz_Kodieren(TPunkte(zeile.Name, std::uint16_t(zeile.Punkte), OleDatum(zeile.Zeitpunkt)));
    }
    Schreiben(Spielprotokoll_Pfad(ordner), inhalt);
    Schreiben(ordner + QStringLiteral("/morvanek.dat"), bestenliste);
}

struct TUmgebung {
    QTemporaryDir Ordner;
    TUmgebung() { Dateien_Schreiben(Ordner.path()); }
};

TUmgebung& Umgebung()
{
    static TUmgebung umgebung;
    return umgebung;
}

void Protokoll_Lesen_100000(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Protokoll_Lesen(Umgebung().Ordner.path()));
}
BENCHMARK(Protokoll_Lesen_100000)->Unit(benchmark::kMillisecond);

// With the high-score file's 100,000 records, each to be found in the log.
void Berechnen_100000(benchmark::State& state)
{
    const TProtokoll protokoll = Protokoll_Lesen(Umgebung().Ordner.path());
    TBestenliste liste(Umgebung().Ordner.path());
    liste.Bestenliste_Lesen();
    for (auto _ : state)
        benchmark::DoNotOptimize(Statistik::Berechnen(protokoll.Zeilen, liste.PunkteListe(), QDate::currentDate()));
}
BENCHMARK(Berechnen_100000)->Unit(benchmark::kMillisecond);

// What the player waits for after Ctrl+S: the window made, the files read, the charts filled and
// the whole window painted once.
void Fenster_Oeffnen_100000(benchmark::State& state)
{
    TBestenliste liste(Umgebung().Ordner.path());
    for (auto _ : state) {
        TFStatistik fenster(liste, Umgebung().Ordner.path());
        fenster.FormShow();
        QImage bild(fenster.size(), QImage::Format_RGB32);
        fenster.render(&bild);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Fenster_Oeffnen_100000)->Unit(benchmark::kMillisecond);

} // namespace

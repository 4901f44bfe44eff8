// Reading and sorting the whole high-score file, as the table does each time it is shown, for
// files of 10,000 and 1,000,000 records and each sort column. The names come from 1,000 players,
// or, as the worst case for sorting by name, nearly every record has a name of its own.
// Saving a finished game as the end of a game does, each save waiting for the disk (the temporary
// folder, not one in memory): appended to a file of the current format, and stored by converting
// an older file of 10,000 records, which replaces the file.
#include "Bestenliste.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <random>

namespace {

// A name of 3 to 21 letters, umlauts among them, nearly every one different.
QString Zufallsname(std::mt19937& zufall)
{
    static const QString buchstaben = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ");
    QString name;
    const int laenge = 3 + int(zufall() % 19);
    for (int i = 0; i < laenge; ++i)
        name += buchstaben[int(zufall() % buchstaben.size())];
    return name;
}

// The folder of a file of n records with names of the given number of players (0: every record a
// new name), written once per kind.
QString Ordner_Mit(std::int64_t anzahl, std::int64_t spieler)
{
    static std::map<std::pair<std::int64_t, std::int64_t>, QTemporaryDir> ordner;
    auto [stelle, neu] = ordner.try_emplace({anzahl, spieler});
    const QString pfad = stelle->second.path();
    if (!neu)
        return pfad;
    std::mt19937 zufall{std::uint32_t(anzahl)};
    std::vector<QString> namen;
    for (std::int64_t i = 0; i < spieler; ++i)
        namen.push_back(Zufallsname(zufall));
    QByteArray inhalt(Punktedatei::Kopf, Punktedatei::Kopflaenge);
    for (std::int64_t i = 0; i < anzahl; ++i)
        inhalt += Punktedatei::Satz_Kodieren({spieler > 0 ? namen[zufall() % namen.size()] : Zufallsname(zufall),
                                              std::uint16_t(zufall()), 40000.0 + double(zufall() % 10000000) / 1000.0});
    QFile datei(TBestenliste(pfad).Pfad());
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        std::abort();
    return pfad;
}

void Lesen_Und_Sortieren(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TBestenliste liste(Ordner_Mit(state.range(0), state.range(2)));
    liste.SortSpalte_Setzen(int(state.range(1)));
    for (auto _ : state) {
        liste.Bestenliste_Lesen();
        benchmark::DoNotOptimize(liste.PunkteListe().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(Lesen_Und_Sortieren)
    ->ArgNames({"Saetze", "Spalte", "Spieler"})
    ->ArgsProduct({{10'000, 1'000'000},
                   {TBestenliste::Nach_Datum, TBestenliste::Nach_Name, TBestenliste::Nach_Punkten},
                   {1'000}})
    ->ArgsProduct({{10'000, 1'000'000}, {TBestenliste::Nach_Name}, {0}})
    ->Unit(benchmark::kMillisecond);

void Anhaengen(benchmark::State& state)
{
    QTemporaryDir ordner;
    TBestenliste liste(ordner.path());
    for (auto _ : state)
        liste.Punkte_Speichern({QStringLiteral("Spieler"), 1234, 45000.0});
}

BENCHMARK(Anhaengen)->Unit(benchmark::kMillisecond);

void Umwandeln(benchmark::State& state)
{
    QTemporaryDir ordner;
    TBestenliste liste(ordner.path());
    QByteArray alt;
    for (int i = 0; i < 10'000; ++i)
        alt += QByteArray("Spieler").leftJustified(Punktedatei::Alte_Satzlaenge, '\0');
    for (auto _ : state) {
        state.PauseTiming();
        QFile datei(liste.Pfad());
        if (!datei.open(QIODevice::WriteOnly) || datei.write(alt) != alt.size() || !datei.flush())
            std::abort();
        state.ResumeTiming();
        liste.Punkte_Speichern({QStringLiteral("Spieler"), 1234, 45000.0});
    }
}

BENCHMARK(Umwandeln)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

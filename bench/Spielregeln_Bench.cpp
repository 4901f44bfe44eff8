// The rules engine with the null observer: dealing, a highlighting click, a removing click, and
// whole random games from deal to end.
#include "Spielregeln.h"
#include "Zufall.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// One click as the main window makes it: a highlighted stone removes its group, a plain stone
// becomes the new selection.
void Klick(TSpielregeln& regeln, int s, int z)
{
    const auto code = regeln.Code(s, z);
    if (Ist_Markiert(code)) {
        regeln.Gruppe_Entfernen(s, z);
    } else if (code != Leer) {
        regeln.Auswahl_Aufheben();
        regeln.Auswahl_Treffen(s, z);
    }
}

void Neues_Brett(TSpielregeln& regeln, std::uint32_t startwert)
{
    Zufall().Setzen(startwert);
    regeln.Spiel_Zuruecksetzen();
    regeln.Spielfeld_Fuellen();
}

void BM_Spielfeld_Fuellen(benchmark::State& state)
{
    TSpielregeln regeln;
    std::uint32_t startwert = 1;
    for (auto _ : state) {
        Neues_Brett(regeln, startwert++);
        benchmark::DoNotOptimize(regeln.Spielstand());
    }
}
BENCHMARK(BM_Spielfeld_Fuellen);

// Cells holding a stone of a group, each clicked once to highlight it.
void BM_Klick_Markieren(benchmark::State& state)
{
    TSpielregeln regeln;
    Neues_Brett(regeln, 42);
    std::vector<std::pair<int, int>> zellen;
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            if (regeln.Hat_Gleichen_Nachbarn(s, z))
                zellen.emplace_back(s, z);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [s, z] = zellen[i++ % zellen.size()];
        regeln.Auswahl_Aufheben();
        regeln.Auswahl_Treffen(s, z);
        benchmark::DoNotOptimize(regeln.Auswahl());
    }
}
BENCHMARK(BM_Klick_Markieren);

// A removing click; the board is dealt anew (untimed) when no move is left.
void BM_Klick_Entfernen(benchmark::State& state)
{
    TSpielregeln regeln;
    std::uint32_t startwert = 7;
    std::mt19937 wahl(3);
    Neues_Brett(regeln, startwert);
    for (auto _ : state) {
        state.PauseTiming();
        int s = 0, z = 0;
        do {
            if (!regeln.Zug_Moeglich())
                Neues_Brett(regeln, ++startwert);
            s = int(wahl() % Spaltenanzahl);
            z = int(wahl() % Zeilenanzahl);
        } while (regeln.Code(s, z) == Leer || !regeln.Hat_Gleichen_Nachbarn(s, z));
        regeln.Auswahl_Aufheben();
        regeln.Auswahl_Treffen(s, z);
        state.ResumeTiming();
        regeln.Gruppe_Entfernen(s, z);
        benchmark::DoNotOptimize(regeln.Spielstand());
    }
}
BENCHMARK(BM_Klick_Entfernen);

// Whole games: a random stone is clicked, and clicked again when it was highlighted, until no
// move is left. Reported per game, with the clicks per second beside it.
void BM_Zufallsspiel(benchmark::State& state)
{
    TSpielregeln regeln;
    std::mt19937 wahl(11);
    std::uint32_t startwert = 100;
    std::int64_t klicks = 0;
    for (auto _ : state) {
        Neues_Brett(regeln, startwert++);
        while (regeln.Zug_Moeglich()) {
            const int s = int(wahl() % Spaltenanzahl);
            const int z = int(wahl() % Zeilenanzahl);
            Klick(regeln, s, z);
            ++klicks;
            if (Ist_Markiert(regeln.Code(s, z))) {
                Klick(regeln, s, z);
                ++klicks;
            }
        }
        benchmark::DoNotOptimize(regeln.Spielstand());
    }
    state.counters["games/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ns/click"] = benchmark::Counter(
        double(klicks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["clicks/game"] = double(klicks) / double(state.iterations());
}
BENCHMARK(BM_Zufallsspiel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

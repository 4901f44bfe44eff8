// The rules engine with the null observer: dealing, a highlighting click, a removing click, and
// whole random games from deal to end.
#include "Spielregeln.h"
#include "Zufallsspieler.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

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

// Positions with a highlighted group, taken from seeded games, and the cell to click.
struct Stellung {
    TSpielstand Stand;
    int Spalte, Zeile;
};

std::vector<Stellung> Stellungen_Sammeln(std::size_t anzahl)
{
    std::vector<Stellung> stellungen;
    TSpielregeln regeln;
    std::mt19937 wahl(3);
    for (std::uint32_t startwert = 7; stellungen.size() < anzahl; ++startwert) {
        Neues_Brett(regeln, startwert);
        while (regeln.Zug_Moeglich() && stellungen.size() < anzahl) {
            const auto [s, z] = Stein_Waehlen(regeln, wahl);
            Klick(regeln, s, z);
            if (Ist_Markiert(regeln.Code(s, z))) {
                stellungen.push_back({regeln.Spielstand(), s, z});
                Klick(regeln, s, z);
            }
        }
    }
    return stellungen;
}

// Putting a position on the board, the part of the next benchmark that is not the removal.
void BM_Stand_Setzen(benchmark::State& state)
{
    const auto stellungen = Stellungen_Sammeln(2000);
    TSpielregeln regeln;
    std::size_t i = 0;
    for (auto _ : state) {
        regeln.Stand_Setzen(stellungen[i++ % stellungen.size()].Stand);
        benchmark::DoNotOptimize(regeln.Spielstand());
    }
}
BENCHMARK(BM_Stand_Setzen);

// A removing click on positions from real games (including putting the position on the board).
void BM_Klick_Entfernen(benchmark::State& state)
{
    const auto stellungen = Stellungen_Sammeln(2000);
    TSpielregeln regeln;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& stellung = stellungen[i++ % stellungen.size()];
        regeln.Stand_Setzen(stellung.Stand);
        regeln.Gruppe_Entfernen(stellung.Spalte, stellung.Zeile);
        benchmark::DoNotOptimize(regeln.Spielstand());
    }
}
BENCHMARK(BM_Klick_Entfernen);

// Whole games: a random stone is clicked, and clicked again when it was highlighted, until no
// move is left. Reported per game, with the time per click beside it.
void BM_Zufallsspiel(benchmark::State& state)
{
    TSpielregeln regeln;
    std::mt19937 wahl(11);
    std::uint32_t startwert = 100;
    std::int64_t klicks = 0;
    for (auto _ : state) {
        Neues_Brett(regeln, startwert++);
        while (regeln.Zug_Moeglich()) {
            const auto [s, z] = Stein_Waehlen(regeln, wahl);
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
    state.counters["s/click"] =
        benchmark::Counter(double(klicks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["clicks/game"] = double(klicks) / double(state.iterations());
}
BENCHMARK(BM_Zufallsspiel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

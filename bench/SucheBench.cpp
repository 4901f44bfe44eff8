// The search's board and the search itself: random playouts per second from a dealt board, on the
// search's board and, for comparison, on the rules engine; and playouts per second inside the
// search with its colour-sparing policy, and in the solver's search by policy adaptation.
#include "Nrpa.h"
#include "Spielregeln.h"
#include "Suchbrett.h"
#include "Suche.h"
#include "Zufallsspieler.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

TSpielregeln Gegeben(std::uint32_t startwert)
{
    TSpielregeln regeln;
    Neues_Brett(regeln, startwert);
    return regeln;
}

// From the board of seed 1 to the end: each move a stone picked at random until one has a
// neighbour of its colour, as the random player does on the engine below.
void BM_Zufallspartie_Suchbrett(benchmark::State& state)
{
    const TSuchbrett start(Gegeben(1).Spielstand());
    std::mt19937 wahl(5);
    std::int64_t zuege = 0;
    for (auto _ : state) {
        TSuchbrett brett = start;
        for (; brett.Zug_Moeglich(); ++zuege) {
            int feld = 0;
            do
                feld = brett.Stein(int(wahl() % unsigned(brett.Steinanzahl())));
            while (!brett.In_Gruppe(feld));
            brett.Entfernen(feld);
        }
        benchmark::DoNotOptimize(brett.Punkte());
    }
    state.counters["playouts/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["moves/playout"] = double(zuege) / double(state.iterations());
}
BENCHMARK(BM_Zufallspartie_Suchbrett)->Unit(benchmark::kMicrosecond);

// The same player on the rules engine, two clicks a move, for comparison.
void BM_Zufallspartie_Spielregeln(benchmark::State& state)
{
    const TSpielregeln start = Gegeben(1);
    std::mt19937 wahl(5);
    for (auto _ : state) {
        TSpielregeln regeln = start;
        while (regeln.Zug_Moeglich()) {
            const auto [s, z] = Gruppe_Waehlen(regeln, wahl);
            Klick(regeln, s, z);
            Klick(regeln, s, z);
        }
        benchmark::DoNotOptimize(regeln.Spielstand());
    }
    state.counters["playouts/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Zufallspartie_Spielregeln)->Unit(benchmark::kMicrosecond);

// A 200 ms search, the hint's time, from the board of seed 1: playouts made per second.
void BM_Suche_200ms(benchmark::State& state)
{
    const TSuchbrett start(Gegeben(1).Spielstand());
    std::uint64_t spiele = 0;
    std::uint32_t punkte = 0;
    for (auto _ : state) {
        TSuche suche;
        punkte = suche.Suchen(start, std::chrono::milliseconds(200)).Punkte;
        spiele += suche.Spiele();
    }
    state.counters["playouts/s"] = benchmark::Counter(double(spiele), benchmark::Counter::kIsRate);
    state.counters["points"] = punkte;
}
BENCHMARK(BM_Suche_200ms)->Unit(benchmark::kMillisecond)->Iterations(5);

// The solver's search from the board of seed 1: 2,000 playouts of the policy adaptation, each
// listing every group at every move, with the adaptations between them.
void BM_Nrpa_Spiele(benchmark::State& state)
{
    const TSuchbrett start(Gegeben(1).Spielstand());
    constexpr std::uint64_t Spiele = 2000;
    for (auto _ : state) {
        TNrpa suche(1, nullptr, 2, 100, Spiele);
        benchmark::DoNotOptimize(suche.Suchen(start, std::chrono::hours(1)).Punkte);
    }
    state.counters["playouts/s"] = benchmark::Counter(double(Spiele * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Nrpa_Spiele)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

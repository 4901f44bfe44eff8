// What telling a screen reader of the board costs on each redraw: nothing while nobody listens,
// and with a listener the comparison of every cell and an announcement for each one that changed,
// here a new board after the other (about four cells in five change their colour).
#include "Ansage.h"
#include "Brettzugang.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

TSpielregeln Brett(std::uint32_t startwert)
{
    TSpielregeln regeln;
    regeln.Zufall_Setzen(startwert);
    regeln.Spiel_Zuruecksetzen();
    regeln.Spielfeld_Fuellen();
    return regeln;
}

void BM_Brett_Melden(benchmark::State& state)
{
    const bool zuhoerer = state.range(0) != 0;
    // A listener that takes the announcements and does nothing with them: the cost is the board's.
    if (zuhoerer)
        Ansageempfaenger_Setzen([](QAccessibleEvent& ereignis) { benchmark::DoNotOptimize(ereignis.child()); });
    QWidget widget;
    TBrettansage ansage(widget);
    const TSpielregeln bretter[] = {Brett(1), Brett(2)};
    int nummer = 0;
    for (auto _ : state) {
        ansage.Brett_Melden(bretter[nummer], {0, 0});
        nummer = 1 - nummer;
    }
    Ansageempfaenger_Setzen({});
}
BENCHMARK(BM_Brett_Melden)->ArgName("zuhoerer")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

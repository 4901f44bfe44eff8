// Cost of one paint of the skinned button and of the progress bar: each paint draws a new
// off-screen image, and a hovered button repaints every 10 ms.
#include "ProgBar.h"
#include "VeskButton.h"

#include <benchmark/benchmark.h>

namespace {

QImage Flaeche(QSize groesse, QColor farbe)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// A command button of the side panel: 154 x 30, faces as large, caption with a shadow.
void Befehlsknopf(TVeskButton& knopf, bool transparent)
{
    knopf.resize(154, 30);
    knopf.SetButtNormal(Flaeche(knopf.size(), Qt::darkBlue));
    knopf.SetButtMarkiert(Flaeche(knopf.size(), Qt::blue));
    knopf.SetCaption("&Neues Spiel");
    knopf.SetAlignment(TAlignment::taLeftJustify);
    knopf.SetTextOffsetHorz(25);
    knopf.SetTextStyle(TTextStyle::taShadow);
    knopf.SetButtTransparent(transparent);
}

void VeskButton_Bild(benchmark::State& state)
{
    TVeskButton knopf;
    Befehlsknopf(knopf, state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(knopf.Bild());
}
BENCHMARK(VeskButton_Bild)->Arg(0)->Arg(1)->ArgName("transparent");

void ProgBar_Bild(benchmark::State& state)
{
    TProgBar bar;
    bar.resize(280, 13);
    bar.SetMax(46);
    bar.SetPosition(23);
    bar.SetSmooth(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(bar.Bild());
}
BENCHMARK(ProgBar_Bild)->Arg(0)->Arg(1)->ArgName("smooth");

} // namespace

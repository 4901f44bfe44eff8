// How long the label takes to measure and to paint; TextScale measures once per pixel size on
// every paint, which is accepted for short captions and watched here.

#include "Label3D.h"
#include "TextZeichnen.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

QFont Schrift()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(35);
    return font;
}

void DrawText_Messen(benchmark::State& state)
{
    const QString text = QStringLiteral("Programmhilfe - Spielanleitung\r\nZeile &zwei\tmit Tab");
    for (auto _ : state) {
        QRect r(0, 0, 300, 100);
        DrawText(Schrift(), text, r, DT_EXPANDTABS | DT_WORDBREAK | DT_CALCRECT);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(DrawText_Messen);

// A score label of the side panel painted once, with and without TextScale; the argument is the
// label's height, which sets how many sizes the scaling tries.
void Label_Malen(benchmark::State& state, bool skalieren)
{
    TLabel3D label;
    label.SetAutoSize(false);
    label.resize(int(state.range(0)) * 3, int(state.range(0)));
    label.setFont(Schrift());
    label.SetTextStyle(TTextStyle::taShadow);
    label.SetTextScale(skalieren);
    label.SetCaption(QStringLiteral("12345"));
    QImage bild(label.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        label.render(&bild);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(Label_Malen, fest, false)->Arg(41)->Arg(200);
BENCHMARK_CAPTURE(Label_Malen, skaliert, true)->Arg(41)->Arg(200);

} // namespace

// The board picture's drawing: one cell, the full redraw after a change of stone set, and the board
// that the paint event draws, at the normal and at maximised sizes, also on scaled screens, the
// first paint after a change of size, which scales the stones anew, and one frame of a removal
// shown moving.
#include "Spielfeldbild.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

TSteinbilder Steine()
{
    TSteinbilder Steinbilder;
    for (int code = 1; code <= 10; ++code) {
        Steinbilder[code] = QImage(32, 32, QImage::Format_RGB32);
        Steinbilder[code].fill(qRgb(code * 20, 255 - code * 20, 128));
        Steinbilder.Gross[code] = QImage(128, 128, QImage::Format_RGB32);
        Steinbilder.Gross[code].fill(qRgb(code * 20, 128, 255 - code * 20));
    }
    return Steinbilder;
}

// A view of a dealt board, every cell drawn.
void Brett_Zeichnen(TSpielfeldbild& feldbild)
{
    TSpielregeln Regeln;
    Regeln.Zufall_Setzen(1);
    Regeln.Spielfeld_Fuellen();
    feldbild.Alles_Zeichnen(Regeln);
}

void BM_Stein_Zeichnen(benchmark::State& state)
{
    const TSteinbilder Steinbilder = Steine();
    TSpielfeldbild feldbild(Steinbilder);
    int zelle = 0;
    for (auto _ : state) {
        feldbild.Stein_Zeichnen(zelle % Spaltenanzahl, zelle % Zeilenanzahl, std::uint8_t(zelle % 11 + 1));
        ++zelle;
    }
    benchmark::DoNotOptimize(feldbild.Grundbild().constBits());
}
BENCHMARK(BM_Stein_Zeichnen);

void BM_Alles_Zeichnen(benchmark::State& state)
{
    const TSteinbilder Steinbilder = Steine();
    TSpielfeldbild feldbild(Steinbilder);
    TSpielregeln Regeln;
    Regeln.Zufall_Setzen(1);
    Regeln.Spielfeld_Fuellen();
    for (auto _ : state)
        feldbild.Alles_Zeichnen(Regeln);
    benchmark::DoNotOptimize(feldbild.Grundbild().constBits());
}
BENCHMARK(BM_Alles_Zeichnen);

// As the paint event does it: a painter on the target, the stretched board, the painter ended.
void BM_Zeichnen(benchmark::State& state)
{
    const TSteinbilder Steinbilder = Steine();
    TSpielfeldbild feldbild(Steinbilder);
    Brett_Zeichnen(feldbild);
    const QSize ziel(int(state.range(0)), int(state.range(1)));
    QImage ausgabe(ziel, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter maler(&ausgabe);
        feldbild.Zeichnen(maler, ziel);
    }
    benchmark::DoNotOptimize(ausgabe.constBits());
}
BENCHMARK(BM_Zeichnen)->Args({736, 480})->Args({1766, 953})->Args({3686, 2033})->Unit(benchmark::kMicrosecond);

// The paint event on a screen of more device pixels than pixels (the third argument in percent):
// every cell drawn at its device size, the normal size included.
void BM_Zeichnen_Skaliert(benchmark::State& state)
{
    const TSteinbilder Steinbilder = Steine();
    TSpielfeldbild feldbild(Steinbilder);
    Brett_Zeichnen(feldbild);
    const QSize ziel(int(state.range(0)), int(state.range(1)));
    const qreal verhaeltnis = qreal(state.range(2)) / 100;
    QImage ausgabe((QSizeF(ziel) * verhaeltnis).toSize(), QImage::Format_RGB32);
    ausgabe.setDevicePixelRatio(verhaeltnis);
    for (auto _ : state) {
        QPainter maler(&ausgabe);
        feldbild.Zeichnen(maler, ziel);
    }
    benchmark::DoNotOptimize(ausgabe.constBits());
}
BENCHMARK(BM_Zeichnen_Skaliert)
    ->Args({736, 480, 150})
    ->Args({736, 480, 200})
    ->Args({1843, 1016, 200})
    ->Unit(benchmark::kMicrosecond);

// Every paint at a new size: the window's size alternates by a pixel.
void BM_Zeichnen_Neue_Groesse(benchmark::State& state)
{
    const TSteinbilder Steinbilder = Steine();
    TSpielfeldbild feldbild(Steinbilder);
    Brett_Zeichnen(feldbild);
    const QSize ziel(int(state.range(0)), int(state.range(1)));
    QImage ausgabe(ziel, QImage::Format_RGB32);
    bool kleiner = false;
    for (auto _ : state) {
        QPainter maler(&ausgabe);
        feldbild.Zeichnen(maler, kleiner ? ziel - QSize(1, 1) : ziel);
        kleiner = !kleiner;
    }
    benchmark::DoNotOptimize(ausgabe.constBits());
}
BENCHMARK(BM_Zeichnen_Neue_Groesse)->Args({1766, 953})->Args({3686, 2033})->Unit(benchmark::kMicrosecond);

// One frame of a removal as the paint event draws it, halfway through: the stones of the frame
// worked out, a painter on the target, every stone drawn between its cells. The removed group is
// the one of the bottom left corner; the stones are scaled once before.
void BM_Bewegung_Zeichnen(benchmark::State& state)
{
    const TSteinbilder Steinbilder = Steine();
    TSpielfeldbild feldbild(Steinbilder);
    TSpielregeln regeln;
    regeln.Zufall_Setzen(1);
    regeln.Farbanzahl_Setzen(3);
    regeln.Spielfeld_Fuellen();
    regeln.Auswahl_Treffen(0, Letzte_Zeile);
    const TAnimation animation(regeln.Spielstand());
    const QSize ziel(int(state.range(0)), int(state.range(1)));
    const qreal verhaeltnis = qreal(state.range(2)) / 100;
    QImage ausgabe((QSizeF(ziel) * verhaeltnis).toSize(), QImage::Format_RGB32);
    ausgabe.setDevicePixelRatio(verhaeltnis);
    const int mitte = animation.Dauer() / 2;
    {
        QPainter maler(&ausgabe);
        feldbild.Bewegung_Zeichnen(maler, ziel, animation.Bild(mitte));
    }
    for (auto _ : state) {
        QPainter maler(&ausgabe);
        feldbild.Bewegung_Zeichnen(maler, ziel, animation.Bild(mitte));
    }
    benchmark::DoNotOptimize(ausgabe.constBits());
}
BENCHMARK(BM_Bewegung_Zeichnen)
    ->Args({736, 480, 100})
    ->Args({1766, 953, 100})
    ->Args({3686, 2033, 100})
    ->Args({1843, 1016, 200})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

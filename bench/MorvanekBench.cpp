// From the mouse release on a stone to the board's pixels in the window: the release event goes
// through the main window's click handling, then the paint box repaints at once. At the normal
// board size (736 × 480) and maximised on screens of 1920 × 1080 (1766 × 953) and 3840 × 2160
// (3686 × 2033); a new highlight, and the removal of a group.
#include "Morvanek_U.h"

#include "Spielbrett.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A shown main window with the generated skin and first stone set, its board at the given size.
class TBrettfenster {
public:
    TBrettfenster(int breite, int hoehe)
    {
        for (const char* name : {"Layout", "SET1_Kugeln"}) {
            const QString ziel = Ordner.filePath(name);
            QDir().mkpath(ziel);
            const QString quelle = QStringLiteral(TAVELIN_RUNTIME_DIR "/") + name;
            for (const QString& datei : QDir(quelle).entryList(QDir::Files))
                QFile::copy(quelle + '/' + datei, ziel + '/' + datei);
        }
        Thema = std::make_unique<TThema>(Ordner.path());
        Fenster = std::make_unique<TFMorvanek>(*Thema, Spielsteuerung);
        Fenster->Layout_Laden();
        Fenster->Steine_Laden();
        Fenster->resize(breite + 154 + 2 * Randbreite, hoehe + 127 + 2 * Randbreite);
        Fenster->show();
        QCoreApplication::processEvents();
        PB = Fenster->findChild<TSpielbrett*>(QStringLiteral("PB"));
    }

    void Neu(int farben)
    {
        // The hidden code, as a player types it, sets the colours of the next board.
        for (char32_t zeichen : std::u32string(U"plomb") + char32_t(U'0' + farben))
            Fenster->FormKeyPress(zeichen);
        Spielsteuerung.Zufall_Setzen(4711);
        Spielsteuerung.Neues_Spielfeld();
    }

    // The release of the left button over the cell, then the paint of the update it asked for.
    void Klick(int spalte, int zeile)
    {
        const QPointF punkt((spalte + 0.5) * PB->width() / Spaltenanzahl, (zeile + 0.5) * PB->height() / Zeilenanzahl);
        QMouseEvent los(QEvent::MouseButtonRelease, punkt, PB->mapToGlobal(punkt), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(PB, &los);
        QCoreApplication::sendPostedEvents(Fenster.get(), QEvent::UpdateRequest);
    }

    // Two cells of groups in different places of the board.
    std::pair<TZelle, TZelle> Zwei_Gruppen() const
    {
        std::vector<TZelle> zellen;
        for (int s = 0; s < Spaltenanzahl; ++s)
            for (int z = 0; z < Zeilenanzahl; ++z)
                if (Fenster->Regeln().Hat_Gleichen_Nachbarn(s, z))
                    zellen.push_back({s, z});
        return {zellen.front(), zellen.back()};
    }

    QTemporaryDir Ordner;
    // Declared before the window, which is wired to them.
    TSpielsteuerung Spielsteuerung;
    std::unique_ptr<TThema> Thema;
    std::unique_ptr<TFMorvanek> Fenster;
    // The board, found once: the search stays out of the measured clicks.
    TSpielbrett* PB = nullptr;
};

void BM_Klick_Markieren(benchmark::State& state)
{
    TBrettfenster f(int(state.range(0)), int(state.range(1)));
    f.Neu(5);
    const auto [a, b] = f.Zwei_Gruppen();
    bool erste = true;
    for (auto _ : state) {
        const TZelle& z = erste ? a : b;
        f.Klick(z.Spalte, z.Zeile);
        erste = !erste;
    }
}
BENCHMARK(BM_Klick_Markieren)->Args({736, 480})->Args({1766, 953})->Args({3686, 2033})->Unit(benchmark::kMicrosecond);

// The largest group there is: a board of one colour, all 345 stones removed at once.
void BM_Klick_Entfernen(benchmark::State& state)
{
    TBrettfenster f(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        f.Neu(1);
        f.Klick(11, 7);
        state.ResumeTiming();
        f.Klick(11, 7);
    }
}
BENCHMARK(BM_Klick_Entfernen)->Args({736, 480})->Args({1766, 953})->Args({3686, 2033})->Unit(benchmark::kMicrosecond);

} // namespace

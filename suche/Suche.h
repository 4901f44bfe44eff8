#pragma once
// The search for a good line of play: a beam search over positions whose children are judged by
// random playouts that spare the most frequent colour (so that it ends as one large group), run
// again while time is left with a beam as wide as the time left allows. Every playout that beats
// the best line so far becomes it, so the search can be stopped at any moment with a full line.

#include "Spielstand.h"
#include "Suchbrett.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A line of play to the end of the game: the cell of each removed group in the board's
// coordinates at that moment, in playing order, and the points at the end.
struct TLinie {
    std::uint32_t Punkte = 0;
    std::vector<std::pair<int, int>> Zuege; // column, row
};

class TSuche {
public:
    // The seed of the playouts' own generator: the same seed and the same number of playouts give
    // the same line. Abbruch, when given, ends the search like Anhalten.
    explicit TSuche(std::uint64_t Startwert = 1, const std::atomic<bool>* Abbruch = nullptr);

    // Searches from the position for at most the given time on this thread and returns the best
    // line found; it holds every move until no move is left. A known line from the same position,
    // when given, is returned unless a better one is found.
    TLinie Suchen(const TSuchbrett& Brett, std::chrono::milliseconds Dauer, const TLinie* Bekannt = nullptr);
    // Ends a running search soon, from any thread; Suchen then returns its best line so far, and
    // every later search of this object returns at once with one playout's line.
    void Anhalten() { Halt.store(true, std::memory_order_relaxed); }

    // Playouts made since the object was created.
    std::uint64_t Spiele() const { return Gespielt; }

private:
    struct TKnoten;
    bool Vorbei() const;
    std::uint32_t Ausspielen(TSuchbrett& Brett, std::uint16_t* Felder, int& Anzahl);
    bool Strahl(const TSuchbrett& Start, int Breite, TLinie& Beste);
    static void Beste_Setzen(TLinie& Beste, const std::vector<std::uint16_t>& Weg, const std::uint16_t* Felder,
                             int Anzahl, std::uint32_t Punkte);
    std::uint32_t Wuerfeln(std::uint32_t n);

    std::atomic<bool> Halt{false};
    const std::atomic<bool>* Abbruch;
    std::chrono::steady_clock::time_point Ende;
    std::uint64_t Zustand;
    std::uint64_t Gespielt = 0;
};

// The hint: the first move of the best line found within the time, as column and row of a stone
// of its group. It remembers that line: when asked again on the position that move leads to, the
// search starts from the rest of the line, so that hint after hint follows one plan and the game
// ends with at least the points that plan promised; asked again on the same position, it starts
// from the whole line, so that the hint changes only for a better plan.
// Tipp searches and remembers in one go. A window searches with Raten on a worker thread and
// remembers with Merken once the answer is shown, so that a search stopped for a newer request
// leaves the plan as it was; Raten only reads the adviser, Merken must not run while it does.
class TRatgeber {
    // A position by its cells and points.
    struct TStelle {
        std::uint64_t Kennung = 0;
        std::uint32_t Punkte = 0;
        bool operator==(const TStelle&) const = default;
    };

public:
    // What one search found: the position asked about, the line from it and the position after
    // the line's first move.
    class TAntwort {
    public:
        // The cell of a stone of the group to remove; nothing when no move is left.
        std::optional<std::pair<int, int>> Zug() const;

    private:
        friend class TRatgeber;
        TStelle Gefragt;
        TLinie Linie;
        TStelle Danach;
    };

    // Nothing when no move is left. Halt, when given, ends the search early.
    std::optional<std::pair<int, int>> Tipp(const TSpielstand& Stand,
                                            std::chrono::milliseconds Dauer = std::chrono::milliseconds(200),
                                            const std::atomic<bool>* Halt = nullptr);
    // The search alone, starting from the remembered line where it fits; remembers nothing.
    TAntwort Raten(const TSpielstand& Stand, std::chrono::milliseconds Dauer,
                   const std::atomic<bool>* Halt = nullptr) const;
    // Remembers the answer as the last hint given; an answer without a move changes nothing.
    void Merken(const TAntwort& Antwort);
    // The rest of the last hint's line after its move, with the points at its end.
    const TLinie& Plan() const { return Rest; }

private:
    // The position last asked about and the line found from it; the position after that line's
    // first move and the rest of the line from there.
    TStelle Gefragt;
    TLinie Linie;
    TStelle Danach;
    TLinie Rest;
    std::uint64_t Tippanzahl = 0;
};

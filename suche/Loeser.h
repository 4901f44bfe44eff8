#pragma once
// The command-line solver: reads its arguments, deals each seed's board as the game does, plays it
// to the end by the search or by the hint alone, and prints one line per seed.

#include "Spielregeln.h"
#include "Suche.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

struct TAufruf {
    std::uint8_t Farbanzahl = 5;
    // The search's time per board, or with Nur_Tipps the time of each hint.
    std::chrono::milliseconds Zeit{10000};
    bool Nur_Tipps = false;
    // The beam search instead of the search by nested rollout policy adaptation.
    bool Strahl = false;
    // Searches run side by side on as many threads, each with its own seed; the best line counts.
    int Faeden = 1;
    bool Hilfe = false;
    std::vector<std::uint32_t> Startwerte;

    bool operator==(const TAufruf&) const = default;
};

// The arguments without the program's name; a message saying what is wrong when they are bad.
std::variant<TAufruf, std::string> Aufruf_Lesen(const std::vector<std::string>& Argumente);

// The board dealt from the seed, played to the end as the call asks, replayed on the rules engine;
// the points are the engine's.
TLinie Spielen(const TAufruf& Aufruf, std::uint32_t Startwert);

// Plays the moves on the rules from the position they hold: each highlights its group and removes
// it. The line holds the moves made and the points the rules give; a move onto no group's stone
// ends it there.
TLinie Nachspielen(TSpielregeln& Regeln, const std::vector<std::pair<int, int>>& Zuege);

// The computer's game on the board dealt from the seed and colours: the search by nested rollout
// policy adaptation on this thread, for at most the time or until Halt, its line replayed on the
// rules. Always a whole game: stopped early, it is the best line found so far.
TLinie Rechnerspiel(const TAusgabe& Ausgabe, std::chrono::milliseconds Dauer, const std::atomic<bool>* Halt = nullptr);

// "SEED POINTS c,r c,r ...".
std::string Ergebniszeile(std::uint32_t Startwert, const TLinie& Linie);

// The whole program: its exit status, 0, or 2 for bad arguments.
int Loesen(const std::vector<std::string>& Argumente, std::ostream& Aus, std::ostream& Fehler);

#pragma once
// Nested rollout policy adaptation: playouts pick each move with a probability that grows with a
// learned weight of the move (its colour and the lowest cell of its group), and each level adapts
// the weights towards the best line its lower level found. Moves of the colour most frequent at
// the start are held back by a fixed handicap, so that it tends to end as one large group. The
// search restarts with fresh weights while time is left and can be stopped at any moment with
// the best complete line so far.

#include "Suche.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

class TNrpa {
public:
    // Stufe: the nesting level of each restart; Runden: iterations per level; the search ends
    // after Spielgrenze playouts at most. The same seed and the same number of playouts give the
    // same line. By default one search of level 3 takes 216,000 playouts, more than 10 s allow on
    // one core: at the same number of playouts (95,000, about what 10 s give) it found more than
    // restarts of level 2, as learning goes on instead of starting afresh.
    explicit TNrpa(std::uint64_t Startwert = 1, const std::atomic<bool>* Abbruch = nullptr, int Stufe = 3,
                   int Runden = 60, std::uint64_t Spielgrenze = UINT64_MAX);

    // As TSuche::Suchen: the best line found within the time; a known line from the same position
    // is returned unless a better one is found, and the first level starts by adapting towards it.
    TLinie Suchen(const TSuchbrett& Brett, std::chrono::milliseconds Dauer, const TLinie* Bekannt = nullptr);
    // As TSuche: ends a running search soon, from any thread; playouts made so far.
    void Anhalten() { Halt.store(true, std::memory_order_relaxed); }
    std::uint64_t Spiele() const { return Gespielt; }

private:
    // A line as the cells removed, each with its move's weight index, and the weight indices of
    // every move possible before each of them, so that adapting needs no replay: those of move k
    // from Moeglich[Anfang[k]] to Moeglich[Anfang[k + 1]].
    struct TFolge {
        std::uint32_t Punkte = 0;
        std::vector<std::uint16_t> Felder;
        std::vector<std::uint16_t> Codes;
        std::vector<std::uint16_t> Moeglich;
        std::vector<std::uint32_t> Anfang;
    };
    // The learned weight of each move and its exponential, kept beside it so that a playout picks
    // its moves without computing one.
    struct TPolitik {
        std::vector<float> Wert;
        std::vector<float> Faktor;
    };

    bool Vorbei() const;
    double Zufall();
    float Gewichte(const std::vector<float>& Faktor, const std::uint16_t* Codes, int Anzahl, float* Gewichte) const;
    static void Zug_Anhaengen(TSuchbrett& Brett, TFolge& Folge, int Feld, std::uint16_t Code);
    void Ausspielen(const TPolitik& Politik, TFolge& Folge);
    void Anpassen(TPolitik& Politik, const TFolge& Folge) const;
    TFolge Stufe_Suchen(int Stufe, TPolitik& Politik, TFolge Beste);
    TFolge Folge_Aus(const TLinie& Linie) const;
    void Merken(const TFolge& Folge);

    std::atomic<bool> Halt{false};
    const std::atomic<bool>* Abbruch;
    std::chrono::steady_clock::time_point Ende;
    std::uint64_t Zustand;
    std::uint64_t Gespielt = 0;
    int Hoechste_Stufe;
    int Runden;
    std::uint64_t Spielgrenze;
    const TSuchbrett* Start = nullptr;
    // Per colour the factor of its moves' probability: small for the spared colour, else 1.
    std::array<float, Farbenanzahl + 1> Schonfaktor{};
    TFolge Beste;
};

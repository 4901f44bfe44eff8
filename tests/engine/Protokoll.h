#pragma once
// What the engine reports, recorded for its tests.

#include "Spielbeobachter.h"
#include "Spielstand.h"

#include <cstdint>
#include <tuple>
#include <vector>

// Records what the engine reports, and keeps a mirror of the board drawn from the reports.
class TProtokoll : public TSpielbeobachter {
public:
    using Zelle = std::tuple<int, int, std::uint8_t>;

    void Stein_Zeichnen(int s, int z, std::uint8_t code) override
    {
        Gezeichnet.emplace_back(s, z, code);
        Spiegel[s][z] = code;
    }
    void Anzeige_Aktualisieren() override { ++Anzeigen; }
    void Anzeige_Nullen() override { ++Nullungen; }
    void Rueck_Freigeben(bool frei) override { Freigaben.push_back(frei); }
    void Wieder_Freigeben(bool frei) override { Wiederfreigaben.push_back(frei); }

    void Vergessen()
    {
        Gezeichnet.clear();
        Freigaben.clear();
        Wiederfreigaben.clear();
        Anzeigen = Nullungen = 0;
    }

    std::vector<Zelle> Gezeichnet;
    std::vector<bool> Freigaben;
    std::vector<bool> Wiederfreigaben;
    int Anzeigen = 0;
    int Nullungen = 0;
    decltype(TSpielstand::Feld) Spiegel{};
};

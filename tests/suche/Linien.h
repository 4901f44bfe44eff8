#pragma once
// For the tests of the searches: a board dealt as the game deals it, a line played on the rules
// engine, where every move must remove a group and the game must end with the line's points, and a
// search of an hour stopped from another thread, which must still give a complete line.

#include "Spielregeln.h"
#include "Suche.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

inline TSpielregeln Gegeben(std::uint32_t startwert, std::uint8_t farben)
{
    TSpielregeln regeln;
    regeln.Zufall_Setzen(startwert);
    regeln.Farbanzahl_Setzen(farben);
    regeln.Spielfeld_Fuellen();
    return regeln;
}

inline void Nachspielen(TSpielregeln regeln, const TLinie& linie)
{
    for (const auto& [s, z] : linie.Zuege) {
        regeln.Auswahl_Treffen(s, z);
        ASSERT_GT(regeln.Auswahl(), 0u) << "no group at " << s << "," << z;
        regeln.Gruppe_Entfernen(s, z);
    }
    EXPECT_FALSE(regeln.Zug_Moeglich());
    EXPECT_EQ(regeln.Spielstand().Gesamt, linie.Punkte);
}

template <class TSuchart>
void Von_Aussen_Anhalten()
{
    const TSpielregeln regeln = Gegeben(42, 5);
    TSuchart suche;
    std::thread halter([&suche] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        suche.Anhalten();
    });
    const TLinie linie = suche.Suchen(TSuchbrett(regeln.Spielstand()), std::chrono::hours(1));
    halter.join();
    Nachspielen(regeln, linie);
}

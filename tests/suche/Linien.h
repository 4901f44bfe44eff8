#pragma once
// For the tests of the searches: a board dealt as the game deals it, a line played on the rules
// engine, where every move must remove a group and the game must end with the line's points, and a
// search of an hour stopped from another thread while it runs, which must still give a complete line.

#include "Spielregeln.h"
#include "Suche.h"

#include <gtest/gtest.h>

#include <chrono>
#include <pthread.h>
#include <thread>
#include <time.h>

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

// The processor time the thread behind the clock has used.
inline std::chrono::nanoseconds Rechenzeit(clockid_t uhr)
{
    timespec zeit{};
    clock_gettime(uhr, &zeit);
    return std::chrono::seconds(zeit.tv_sec) + std::chrono::nanoseconds(zeit.tv_nsec);
}

template <class TSuchart>
void Von_Aussen_Anhalten()
{
    const TSpielregeln regeln = Gegeben(42, 5);
    TSuchart suche;
    // Stopped once the search has had 20 ms of processor time, so that it is surely under way
    // however busy the machine is.
    clockid_t uhr{};
    ASSERT_EQ(pthread_getcpuclockid(pthread_self(), &uhr), 0);
    const auto beginn = Rechenzeit(uhr);
    std::thread halter([&suche, uhr, beginn] {
        while (Rechenzeit(uhr) - beginn < std::chrono::milliseconds(20))
            std::this_thread::yield();
        suche.Anhalten();
    });
    const TLinie linie = suche.Suchen(TSuchbrett(regeln.Spielstand()), std::chrono::hours(1));
    halter.join();
    Nachspielen(regeln, linie);
}

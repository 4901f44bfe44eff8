// Many seeded random games: random clicks, removals and take-backs mixed, with the rules'
// invariants checked after every operation.
#include "Protokoll.h"
#include "Spielregeln.h"
#include "Spielstandtext.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <tuple>

namespace {

// Recomputes from the board what the engine must hold after every operation.
void Invarianten_Pruefen(const TSpielregeln& regeln, const TProtokoll& protokoll)
{
    // Protokoll.Spiegel is the board rebuilt from every cell the view was told to draw, so any
    // change made without telling the view shows up here.
    const TSpielstand& stand = regeln.Spielstand();
    ASSERT_EQ(protokoll.Spiegel, stand.Feld) << "the view missed a change";
    // Stones close towards column 12, so the occupied range always spans it: Erste_Spalte in 0..12
    // and Letzte_Spalte in 12..22.
    ASSERT_LE(0, stand.Erste_Spalte);
    ASSERT_LE(stand.Erste_Spalte, 12);
    ASSERT_LE(12, stand.Letzte_Spalte);
    ASSERT_LE(stand.Letzte_Spalte, 22);

    // (code - 1) % 5 folds highlighted codes onto their plain colour, so code 8 ('c') counts in
    // slot 2 like code 3; the totals must match the engine's Anzahl.
    std::array<std::int32_t, 5> anzahl{};
    int markiert = 0;
    for (int s = 0; s < Spaltenanzahl; ++s) {
        // Each column is read from the top, so an empty cell after a stone is a gap that falling
        // should have closed.
        bool stein_gesehen = false;
        for (int z = 0; z < Zeilenanzahl; ++z) {
            const auto code = stand.Feld[s][z];
            if (code == Leer) {
                ASSERT_FALSE(stein_gesehen) << "gap in column " << s;
                continue;
            }
            stein_gesehen = true;
            ASSERT_TRUE(s >= stand.Erste_Spalte && s <= stand.Letzte_Spalte) << "stone outside bounds";
            ++anzahl[(code - 1) % 5];
            markiert += Ist_Markiert(code);
        }
    }
    ASSERT_EQ(anzahl, stand.Anzahl);

    // At most one group is highlighted, and it is a whole group.
    if (markiert == 0) {
        ASSERT_EQ(regeln.Auswahl(), 0);
        return;
    }
    // A lone stone is never highlighted, so a highlight has at least two stones.
    ASSERT_GE(markiert, 2);
    ASSERT_EQ(regeln.Auswahl(), TSpielregeln::Gruppen_Punkte(std::uint16_t(markiert)));
    for (int s = stand.Erste_Spalte; s <= stand.Letzte_Spalte; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            if (Ist_Markiert(stand.Feld[s][z])) {
                // A fresh engine is given the board without its highlight and clicks one
                // highlighted stone; if it highlights exactly the same cells, the highlight is one
                // whole group. One check covers the whole highlight, hence the return.
                TSpielregeln probe;
                probe.Stand_Setzen(Ohne_Markierung(stand));
                probe.Auswahl_Treffen(s, z);
                ASSERT_EQ(probe.Spielstand().Feld, stand.Feld) << "highlight is not exactly one group";
                return;
            }
}

// Checking only the right and lower neighbour still visits every adjacent pair once, so this finds
// any two touching stones of equal code.
bool Zug_Moeglich_Brute(const TSpielstand& stand)
{
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z) {
            const auto code = stand.Feld[s][z];
            if (code == Leer)
                continue;
            if ((s + 1 < Spaltenanzahl && stand.Feld[s + 1][z] == code)
                || (z + 1 < Zeilenanzahl && stand.Feld[s][z + 1] == code))
                return true;
        }
    return false;
}

TEST(Zufallsspiele, KeepEveryInvariantThroughClicksRemovalsAndTakeBacks)
{
    // A fixed seed makes every failure repeat with the same games.
    std::mt19937 wahl(4711);
    int entfernt_gesamt = 0;
    int zurueck_gesamt = 0;
    for (int spiel = 0; spiel < 150; ++spiel) {
        TProtokoll protokoll;
        TSpielregeln regeln(&protokoll);
        // The colour count cycles through 2 to 5 over the games.
        regeln.Farbanzahl_Setzen(std::uint8_t(2 + spiel % 4));
        regeln.Zufall_Setzen(std::uint32_t(spiel * 7919));
        regeln.Spielfeld_Fuellen();
        // This copy drops its oldest entry at TStufen::Maximum, as the engine's history does, so
        // the sizes can be compared after every step.
        std::vector<TSpielstand> gespeichert; // our own copy of the states before each removal
        std::optional<std::pair<int, int>> auswahl_bestaetigen;
        int zurueck_im_spiel = 0; // bounded, so that every game comes to its end

        // The loop follows the engine's own Zug_Moeglich, which the brute search cross-checks
        // before each step and after the game ends.
        for (int schritt = 0; regeln.Zug_Moeglich(); ++schritt) {
            ASSERT_LT(schritt, 5000) << "game " << spiel << " does not end\n"
                                     << ::testing::PrintToString(Zeilen_Aus_Stand(regeln.Spielstand(), 15))
                                     << regeln.Spielstand().Erste_Spalte << " " << regeln.Spielstand().Letzte_Spalte;
            ASSERT_TRUE(Zug_Moeglich_Brute(regeln.Spielstand()));
            // A stone picked at random, or the stone just highlighted for a second click.
            int s = 0, z = 0;
            do {
                s = int(wahl() % Spaltenanzahl);
                z = int(wahl() % Zeilenanzahl);
            } while (regeln.Code(s, z) == Leer);
            // The random draw above still happens, so the generator's sequence does not depend on
            // pending second clicks.
            if (auswahl_bestaetigen) {
                std::tie(s, z) = *auswahl_bestaetigen;
                auswahl_bestaetigen.reset();
            }
            const unsigned wurf = wahl() % 100;
            // About one step in twenty takes a removal back, at most 25 per game.
            if (!gespeichert.empty() && wurf < 5 && zurueck_im_spiel < 25) {
                ++zurueck_im_spiel;
                ASSERT_TRUE(regeln.Zug_Zuruecknehmen());
                // A state taken back comes without any highlight, even if one was saved with it.
                const TSpielstand erwartet = Ohne_Markierung(gespeichert.back());
                gespeichert.pop_back();
                ASSERT_EQ(regeln.Spielstand(), erwartet);
                ++zurueck_gesamt;
            } else if (Ist_Markiert(regeln.Code(s, z))) {
                const TSpielstand vorher = regeln.Spielstand();
                regeln.Gruppe_Entfernen(s, z);
                if (gespeichert.size() == TStufen::Maximum)
                    gespeichert.erase(gespeichert.begin());
                gespeichert.push_back(vorher);
                int stein_vorher = 0, stein_nachher = 0;
                for (int c = 0; c < 5; ++c) {
                    stein_vorher += vorher.Anzahl[c];
                    stein_nachher += regeln.Spielstand().Anzahl[c];
                }
                // The number of stones removed is the drop in the colour counts; a pair gives 3
                // points, five stones give 15.
                const auto n = std::uint16_t(stein_vorher - stein_nachher);
                ASSERT_GE(n, 2);
                ASSERT_EQ(regeln.Spielstand().Gesamt, std::uint16_t(vorher.Gesamt + n * (n + 1) / 2));
                ++entfernt_gesamt;
            } else {
                // Clicking a stone that is not highlighted drops the old highlight and may
                // highlight a new group.
                regeln.Auswahl_Aufheben();
                regeln.Auswahl_Treffen(s, z);
                // Usually the player takes the group with a second click on the same stone.
                if (wurf < 70 && Ist_Markiert(regeln.Code(s, z)))
                    auswahl_bestaetigen = {s, z};
            }
            ASSERT_EQ(regeln.Stufen().Anzahl(), gespeichert.size());
            Invarianten_Pruefen(regeln, protokoll);
            // An ASSERT inside the helper only leaves the helper, so the test must stop here
            // itself.
            if (::testing::Test::HasFatalFailure())
                return;
        }
        ASSERT_FALSE(Zug_Moeglich_Brute(regeln.Spielstand()));
    }
    // The random mix must really exercise many removals and take-backs.
    EXPECT_GT(entfernt_gesamt, 1000);
    EXPECT_GT(zurueck_gesamt, 100);
}

} // namespace

// The search's board against the rules engine: thousands of random games played on both, and the
// ways columns close up, with the same board, counts and points after every removal.
#include "Spielregeln.h"
#include "Spielstandtext.h"
#include "Suchbrett.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Everything a player can see of the two positions must agree.
void Vergleichen(const TSpielregeln& regeln, const TSuchbrett& brett)
{
    const TSpielstand& stand = regeln.Spielstand();
    decltype(TSpielstand::Feld) feld;
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            feld[s][z] = brett.Code(s, z);
    ASSERT_EQ(feld, stand.Feld);
    for (std::uint8_t f = 1; f <= Farbenanzahl; ++f)
        ASSERT_EQ(brett.Anzahl(f), stand.Anzahl[f - 1]) << "colour " << int(f);
    ASSERT_EQ(brett.Punkte(), stand.Gesamt);
    ASSERT_EQ(brett.Zug_Moeglich(), regeln.Zug_Moeglich());
}

// Removes the group at the cell on both, as a player's two clicks do on the engine.
void Entfernen(TSpielregeln& regeln, TSuchbrett& brett, int feld)
{
    const int s = TSuchbrett::Spalte(feld), z = TSuchbrett::Zeile(feld);
    const int n = brett.Groesse(feld);
    regeln.Auswahl_Treffen(s, z);
    ASSERT_EQ(regeln.Auswahl(), TSpielregeln::Gruppen_Punkte(std::uint16_t(n))) << "group size at " << s << "," << z;
    regeln.Gruppe_Entfernen(s, z);
    ASSERT_EQ(brett.Entfernen(feld), std::uint32_t(n * (n + 1) / 2));
}

TEST(Suchbrett, PlaysThousandsOfRandomGamesExactlyAsTheEngine)
{
    std::mt19937 wahl(2027);
    int zuege = 0;
    for (std::uint32_t spiel = 0; spiel < 2000; ++spiel) {
        TSpielregeln regeln;
        regeln.Zufall_Setzen(spiel * 2654435761u);
        regeln.Farbanzahl_Setzen(std::uint8_t(2 + spiel % 4));
        regeln.Spielfeld_Fuellen();
        TSuchbrett brett(regeln.Spielstand());
        Vergleichen(regeln, brett);
        TGruppe gruppen[TSuchbrett::Hoechstens_Gruppen];
        for (int n; (n = brett.Gruppen(gruppen)) > 0; ++zuege) {
            int in_gruppen = 0, gelistet = 0;
            for (int k = 0; k < brett.Steinanzahl(); ++k)
                in_gruppen += brett.In_Gruppe(brett.Stein(k));
            // Each group as a flood from its cell finds it: a wrong join or a missed one shows in
            // a size or a lowest cell.
            for (int i = 0; i < n; ++i) {
                ASSERT_EQ(gruppen[i].Feld, brett.Erstes(gruppen[i].Feld)) << "a group listed by its lowest cell";
                ASSERT_EQ(gruppen[i].Farbe, brett.Farbe(gruppen[i].Feld));
                ASSERT_EQ(gruppen[i].Groesse, brett.Groesse(gruppen[i].Feld));
                gelistet += gruppen[i].Groesse;
            }
            ASSERT_EQ(gelistet, in_gruppen) << "every group listed once";
            const TGruppe& g = gruppen[wahl() % unsigned(n)];
            Entfernen(regeln, brett, g.Feld);
            Vergleichen(regeln, brett);
            if (::testing::Test::HasFatalFailure())
                return;
        }
        ASSERT_FALSE(regeln.Zug_Moeglich()) << "game " << spiel;
    }
    EXPECT_GT(zuege, 100000);
}

TEST(Suchbrett, ClosesColumnsTowardsColumnTwelveAsTheEngine)
{
    const struct {
        const char* Name;
        std::vector<std::string> Zeilen;
        int Spalte, Zeile; // the removed group, in board coordinates
    } faelle[] = {
        {"column 12 empties, left columns move right", {"3.4.5.3.4.5.1.3", "2.2.2.2.3.4.1.5.4"}, 12, 14},
        {"every column up to 12 empties, the right slide left", {"............1", "1111111111111234"}, 0, 14},
        {"gaps on both sides at once", {"32323232323.....5454545", "23232323232111114545454"}, 11, 14},
        {"a highlighted group is a plain group to the search", {"aa3", "214"}, 0, 13},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TSpielregeln regeln;
        regeln.Stand_Setzen(Stand_Aus_Zeilen(fall.Zeilen));
        regeln.Auswahl_Aufheben();
        TSuchbrett brett(Stand_Aus_Zeilen(fall.Zeilen));
        Entfernen(regeln, brett, TSuchbrett::Feld(fall.Spalte, fall.Zeile));
        Vergleichen(regeln, brett);
    }
}

} // namespace

// The rules engine on small boards: dealing, highlighting, removing, falling, closing columns,
// points and the move test, with what it reports to the view.
#include "Protokoll.h"
#include "Spielregeln.h"
#include "Spielstandtext.h"

#include <gtest/gtest.h>

namespace {

// Every case of this fixture starts from seed 12345 and sends its reports to Protokoll.
struct Spielregeln : ::testing::Test {
    void SetUp() override { Regeln.Zufall_Setzen(12345); }

    TProtokoll Protokoll;
    // Declared after Protokoll, so the observer is constructed before the engine is given its
    // address.
    TSpielregeln Regeln{&Protokoll};
};

TEST(Zufall, FollowsTheLinearCongruentialSequence)
{
    struct Fall {
        std::uint32_t Startwert, n;
        std::uint32_t Erwartet[4];
    };
    // Each case fixes the first four draws for a seed and an upper bound n. A change to the
    // generator's formula breaks these values, and with them every board dealt from a saved seed.
    const Fall faelle[] = {
        {0, 4294967295u, {0, 134775813u, 3698175006u, 870078619u}},
        {1, 5, {0, 4, 1, 1}},
        {12345, 5, {1, 1, 0, 2}},
        {86399999, 1000, {723, 995, 338, 231}},
    };
    for (const auto& fall : faelle) {
        TZufall zufall;
        zufall.Setzen(fall.Startwert);
        for (auto erwartet : fall.Erwartet)
            EXPECT_EQ(zufall.Ziehen(fall.n), erwartet) << "seed " << fall.Startwert;
    }
}

TEST_F(Spielregeln, ResetEmptiesTheBoardWithoutReportingCells)
{
    Regeln.Spielfeld_Fuellen();
    Protokoll.Vergessen();
    Regeln.Spiel_Zuruecksetzen();
    const auto& stand = Regeln.Spielstand();
    for (const auto& spalte : stand.Feld)
        for (auto code : spalte)
            ASSERT_EQ(code, Leer);
    EXPECT_EQ(stand.Anzahl, (std::array<std::int32_t, 5>{}));
    EXPECT_EQ(stand.Gesamt, 0);
    EXPECT_EQ(stand.Erste_Spalte, 0);
    EXPECT_EQ(stand.Letzte_Spalte, 22);
    EXPECT_TRUE(Protokoll.Gezeichnet.empty());
    // Resetting reports no cells but clears the score display once and disables taking back once.
    EXPECT_EQ(Protokoll.Freigaben, std::vector<bool>{false});
    EXPECT_EQ(Protokoll.Nullungen, 1);
}

TEST_F(Spielregeln, DealingReportsEveryCellColumnByColumnAndRepeatsForTheSameSeed)
{
    Regeln.Spielfeld_Fuellen();
    // The board has 23 columns of 15 rows, so 345 cells; every one is reported, column by column
    // from row 0 to row 14.
    ASSERT_EQ(Protokoll.Gezeichnet.size(), 345u);
    for (int i = 0; i < 345; ++i) {
        const auto [s, z, code] = Protokoll.Gezeichnet[i];
        ASSERT_EQ(s, i / 15);
        ASSERT_EQ(z, i % 15);
        ASSERT_EQ(code, Regeln.Code(s, z));
    }
    const TSpielstand erstes = Regeln.Spielstand();
    int summe = 0;
    for (auto anzahl : erstes.Anzahl)
        summe += anzahl;
    EXPECT_EQ(summe, 345);

    // Setting the seed again and resetting must deal the identical board, so dealing depends only
    // on the seed and the colour count.
    Regeln.Zufall_Setzen(12345);
    Regeln.Spiel_Zuruecksetzen();
    Regeln.Spielfeld_Fuellen();
    EXPECT_EQ(Regeln.Spielstand(), erstes);
}

TEST_F(Spielregeln, EachBoardRemembersWhatItWasDealtFromAndTheNextContinuesTheSequence)
{
    EXPECT_EQ(Regeln.Ausgabe(), TAusgabe{});
    Regeln.Farbanzahl_Setzen(4);
    Regeln.Spielfeld_Fuellen();
    // TAusgabe holds the seed the board was dealt from and its colour count; before the first deal
    // it equals the default value.
    EXPECT_EQ(Regeln.Ausgabe(), (TAusgabe{12345, 4}));
    // The second board is dealt from where the first left the generator: 345 draws later.
    TZufall nachgezogen;
    nachgezogen.Setzen(12345);
    // The first board was dealt with four colours, so the 345 draws that follow it use n = 4.
    for (int i = 0; i < 345; ++i)
        nachgezogen.Ziehen(4);
    Regeln.Farbanzahl_Setzen(2);
    Regeln.Spiel_Zuruecksetzen();
    Regeln.Spielfeld_Fuellen();
    const TAusgabe zweite = Regeln.Ausgabe();
    EXPECT_EQ(zweite, (TAusgabe{nachgezogen.Zustand_Lesen(), 2}));

    // Another engine given the same seed and colours deals the same board.
    TSpielregeln wiederholt;
    // A fresh engine given only the stored seed and colour count must reproduce the second board.
    wiederholt.Zufall_Setzen(zweite.Startwert);
    wiederholt.Farbanzahl_Setzen(zweite.Farbanzahl);
    wiederholt.Spielfeld_Fuellen();
    EXPECT_EQ(wiederholt.Spielstand(), Regeln.Spielstand());
}

TEST(Spielregeln_Wiederholt, TheSameSeedAndColoursDealTheBoardAgainWithoutMovingTheGenerator)
{
    for (std::uint8_t farben = 1; farben <= 5; ++farben) {
        TSpielregeln regeln;
        // Seeds differ per colour count, so all five colour counts are checked from different
        // states.
        regeln.Zufall_Setzen(4711u * farben);
        regeln.Farbanzahl_Setzen(farben);
        regeln.Spielfeld_Fuellen();
        const TSpielstand erstes = regeln.Spielstand();
        const TAusgabe ausgabe = regeln.Ausgabe();
        // The colour count changes before the board is dealt again: the board keeps its own.
        regeln.Farbanzahl_Setzen(farben == 5 ? 1 : 5);
        // A highlight is left on the board before the reset, so the redeal must also start from a
        // clean board.
        regeln.Auswahl_Treffen(3, 3);

        TProtokoll protokoll;
        // The observer is attached only now, so its mirror is filled only by what the redeal
        // reports.
        regeln.Beobachter_Setzen(&protokoll);
        regeln.Spiel_Zuruecksetzen();
        // Dealing from a stored TAusgabe uses its seed and colours, not the engine's current
        // colour count, and leaves the generator where the first deal left it.
        regeln.Spielfeld_Fuellen(ausgabe);
        EXPECT_EQ(regeln.Spielstand(), erstes) << int(farben);
        EXPECT_EQ(regeln.Ausgabe(), ausgabe) << int(farben);
        EXPECT_EQ(protokoll.Spiegel, erstes.Feld) << int(farben);

        // The next new board continues from where the first one left the generator.
        TSpielregeln weiter;
        // This engine deals the same first board and then a second one; it serves as the reference
        // for what comes after the redeal.
        weiter.Zufall_Setzen(4711u * farben);
        weiter.Farbanzahl_Setzen(farben);
        weiter.Spielfeld_Fuellen();
        weiter.Spiel_Zuruecksetzen();
        weiter.Spielfeld_Fuellen();
        regeln.Farbanzahl_Setzen(farben);
        regeln.Spiel_Zuruecksetzen();
        regeln.Spielfeld_Fuellen();
        EXPECT_EQ(regeln.Spielstand(), weiter.Spielstand()) << int(farben);
    }
}

TEST(Spielregeln_Getrennt, TwoEnginesKeepTheirOwnGeneratorAndColours)
{
    TSpielregeln eins, zwei;
    eins.Zufall_Setzen(7);
    zwei.Zufall_Setzen(7);
    eins.Farbanzahl_Setzen(2);
    eins.Spielfeld_Fuellen();
    // Five colours is the default when none is set.
    EXPECT_EQ(zwei.Farbanzahl(), 5);
    zwei.Spielfeld_Fuellen();
    // The first engine's draws did not advance the second one's generator.
    EXPECT_EQ(zwei.Ausgabe(), (TAusgabe{7, 5}));
    EXPECT_GT(zwei.Spielstand().Anzahl[4], 0);
    // The first engine dealt two colours, so its third colour count stays zero.
    EXPECT_EQ(eins.Spielstand().Anzahl[2], 0);
}

TEST_F(Spielregeln, FewerColoursDealOnlyTheFirstCodes)
{
    Regeln.Farbanzahl_Setzen(3);
    Regeln.Spielfeld_Fuellen();
    for (const auto& spalte : Regeln.Spielstand().Feld)
        for (auto code : spalte)
            ASSERT_TRUE(code >= 1 && code <= 3);
    EXPECT_EQ(Regeln.Spielstand().Anzahl[3], 0);
    EXPECT_EQ(Regeln.Spielstand().Anzahl[4], 0);
    EXPECT_GT(Regeln.Spielstand().Anzahl[2], 0);
}

TEST_F(Spielregeln, OneColourIsOneGroupWorthAllPoints)
{
    Regeln.Farbanzahl_Setzen(1);
    Regeln.Spielfeld_Fuellen();
    Regeln.Auswahl_Treffen(5, 5);
    // With one colour all 345 stones form a single group worth 345·346/2 = 59685 points.
    EXPECT_EQ(Regeln.Auswahl(), 59685);
    Regeln.Gruppe_Entfernen(5, 5);
    EXPECT_EQ(Regeln.Spielstand().Gesamt, 59685);
    EXPECT_EQ(Regeln.Spielstand().Anzahl[0], 0);
    EXPECT_EQ(Regeln.Code(12, 14), Leer);
    // With the board emptied there is no move left.
    EXPECT_FALSE(Regeln.Zug_Moeglich());
}

TEST_F(Spielregeln, MarkingReportsCellsLeftRightUpDown)
{
    // Strings are rows with the last string as the bottom row 14; a character's index is its
    // column and "." is an empty cell.
    Regeln.Stand_Setzen(Stand_Aus_Zeilen({".1.", "111", "213"}));
    Regeln.Auswahl_Treffen(1, 13);
    using Z = TProtokoll::Zelle;
    // The group of five 1s is reported with code 6, starting at the clicked cell, then its left,
    // right, upper and lower neighbours; five stones give 15 points.
    EXPECT_EQ(Protokoll.Gezeichnet, (std::vector<Z>{{1, 13, 6}, {0, 13, 6}, {2, 13, 6}, {1, 12, 6}, {1, 14, 6}}));
    EXPECT_EQ(Regeln.Auswahl(), 15);
    // Highlighted 1s read back as "a"; each returned row ends at its last filled cell, so the
    // first row is ".a" and not ".a.".
    EXPECT_EQ(Zeilen_Aus_Stand(Regeln.Spielstand(), 3), (std::vector<std::string>{".a", "aaa", "2a3"}));
}

TEST_F(Spielregeln, HighlightingIgnoresLoneStonesEmptyCellsAndHighlightedCells)
{
    const TSpielstand stand = Stand_Aus_Zeilen({"12", "31"});
    struct Fall {
        int Spalte, Zeile;
    };
    // The cases are a lone 3, a lone 2, an empty cell, a cell above the stones, a column left of 0
    // and a column right of 22; none of them may change the board or the points.
    for (const Fall fall : {Fall{0, 14}, Fall{1, 13}, Fall{5, 14}, Fall{0, 0}, Fall{-1, 14}, Fall{23, 3}}) {
        Regeln.Stand_Setzen(stand);
        Regeln.Auswahl_Treffen(fall.Spalte, fall.Zeile);
        EXPECT_EQ(Regeln.Spielstand(), stand) << fall.Spalte << "," << fall.Zeile;
        EXPECT_EQ(Regeln.Auswahl(), 0);
    }
    // A highlighted cell is no start for a new highlight: marking from it would empty the group.
    Regeln.Stand_Setzen(Stand_Aus_Zeilen({"aa", "31"}));
    // (0,13) and (1,13) are already highlighted, and clicking one of them must leave the board as
    // it was.
    Regeln.Auswahl_Treffen(0, 13);
    EXPECT_EQ(Zeilen_Aus_Stand(Regeln.Spielstand(), 2), (std::vector<std::string>{"aa", "31"}));
}

TEST_F(Spielregeln, ALoneStoneIsReportedTwiceAndKeepsItsColour)
{
    Regeln.Stand_Setzen(Stand_Aus_Zeilen({"12"}));
    Regeln.Auswahl_Treffen(0, 14);
    using Z = TProtokoll::Zelle;
    // The lone stone is reported with code 6 and then with its own code 1 again, so the view ends
    // on the plain colour.
    EXPECT_EQ(Protokoll.Gezeichnet, (std::vector<Z>{{0, 14, 6}, {0, 14, 1}}));
    EXPECT_EQ(Regeln.Code(0, 14), 1);
    EXPECT_EQ(Regeln.Auswahl(), 0);
}

TEST_F(Spielregeln, ClearingTheHighlightRestoresThePlainColours)
{
    Regeln.Stand_Setzen(Stand_Aus_Zeilen({"b3", "bb"}));
    Regeln.Auswahl_Aufheben();
    // "b" is a highlighted 2: three highlighted cells are reported back as plain 2s, followed by
    // one display refresh.
    EXPECT_EQ(Zeilen_Aus_Stand(Regeln.Spielstand(), 2), (std::vector<std::string>{"23", "22"}));
    EXPECT_EQ(Regeln.Auswahl(), 0);
    EXPECT_EQ(Protokoll.Gezeichnet.size(), 3u);
    EXPECT_EQ(Protokoll.Anzeigen, 1);
}

TEST(Gruppen_Punkte, IsTheTriangularNumberIn16Bits)
{
    // n = 0 and n = 1 both give 1; 362 gives 362·363/2 = 65703, which wraps in 16 bits to 65703 −
    // 65536 = 167.
    const std::pair<std::uint16_t, std::uint16_t> faelle[] = {{0, 1},   {1, 1},       {2, 3},    {3, 6},
                                                              {10, 55}, {345, 59685}, {362, 167}};
    for (auto [n, punkte] : faelle)
        EXPECT_EQ(TSpielregeln::Gruppen_Punkte(n), punkte) << n;
}

// Removing the group at the given cell from the board above: the board's bottom rows after it,
// and the column bounds.
struct Entfernen_Fall {
    // The name is printed by PrintTo and also names each instantiated case.
    const char* Name;
    std::vector<std::string> Vorher;
    int Spalte, Zeile;
    std::vector<std::string> Nachher;
    int Erste, Letzte;
};

void PrintTo(const Entfernen_Fall& fall, std::ostream* os) { *os << fall.Name; }

// Inherits the seeded fixture, so Regeln and Protokoll are set up as in the other cases.
class Entfernen : public Spielregeln, public ::testing::WithParamInterface<Entfernen_Fall> {};

TEST_P(Entfernen, LetsStonesFallAndClosesColumnsTowardsColumn12)
{
    const auto& fall = GetParam();
    Regeln.Stand_Setzen(Stand_Aus_Zeilen(fall.Vorher));
    Regeln.Auswahl_Treffen(fall.Spalte, fall.Zeile);
    // Second case: the two 3s in column 12 go, columns 11 and 10 slide right to 12 and 11, column
    // 13 stays and column 15 slides left to 14, so row 14 reads 1, 2, 4, 5 from column 11.
    Regeln.Gruppe_Entfernen(fall.Spalte, fall.Zeile);
    EXPECT_EQ(Zeilen_Aus_Stand(Regeln.Spielstand(), int(fall.Nachher.size())), fall.Nachher);
    EXPECT_EQ(Regeln.Spielstand().Erste_Spalte, fall.Erste);
    EXPECT_EQ(Regeln.Spielstand().Letzte_Spalte, fall.Letzte);
    // The view saw every change: its mirror of the board matches.
    TSpielstand gespiegelt = Stand_Aus_Zeilen(fall.Vorher);
    // Applying every reported cell to the starting board must give the engine's board, so no
    // change went unreported.
    for (const auto& [s, z, code] : Protokoll.Gezeichnet)
        gespiegelt.Feld[s][z] = code;
    EXPECT_EQ(gespiegelt.Feld, Regeln.Spielstand().Feld);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faelle, Entfernen,
    ::testing::Values(
        Entfernen_Fall{"FallingKeepsTheOrderWithinAColumn",
                       {"............1", "............2", "............3", "............445"}, 12, 14,
                       {"", "............1", "............2", "............35"}, 1, 21},
        Entfernen_Fall{"EmptiedColumn12TakesItsLeftNeighbour",
                       {"............3", "..........1234.5"}, 12, 14,
                       {"", "...........1245"}, 1, 21},
        Entfernen_Fall{"WithColumns0To12EmptyTheRightSideSlidesLeft",
                       {"............1", "............1.23"}, 12, 14,
                       {"", "............23"}, 1, 21},
        Entfernen_Fall{"EmptyingColumns0To5RaisesTheFirstColumnByOneOnly",
                       {"1111112.....3"}, 0, 14,
                       {"...........23"}, 1, 21},
        Entfernen_Fall{"EachSideKeepsItsColumnOrderAndNeverPassesColumn12",
                       {"4...........3.44.5", "3...........3.21.5"}, 14, 13,
                       {"...........43..5", "...........33215"}, 1, 21}),
    [](const auto& fall) { return std::string(fall.param.Name); });
// clang-format on

TEST_F(Spielregeln, RemovalCountsPointsAndStonesAndEnablesTakingBack)
{
    // The 1s form a group of five: (0,12), (0,13), (1,13), (1,14) and (2,14).
    Regeln.Stand_Setzen(Stand_Aus_Zeilen({"2", "1", "11", "311"}));
    Regeln.Auswahl_Treffen(1, 14);
    EXPECT_EQ(Regeln.Auswahl(), 15);
    Protokoll.Vergessen();
    // Any cell of the highlighted group removes it, not only the clicked one.
    Regeln.Gruppe_Entfernen(1, 13);
    const auto& stand = Regeln.Spielstand();
    EXPECT_EQ(stand.Gesamt, 15);
    // Anzahl is indexed by code minus one: one 2 and one 3 remain.
    EXPECT_EQ(stand.Anzahl, (std::array<std::int32_t, 5>{0, 1, 1, 0, 0}));
    EXPECT_EQ(Regeln.Auswahl(), 0);
    // The first removal enables taking back, and one taking-back step is stored.
    EXPECT_EQ(Protokoll.Freigaben, std::vector<bool>{true});
    EXPECT_EQ(Protokoll.Anzeigen, 1);
    EXPECT_EQ(Regeln.Stufen().Anzahl(), 1);
    // Column 0, the only one left, is moved to column 12.
    EXPECT_EQ(Zeilen_Aus_Stand(stand, 2), (std::vector<std::string>{"............2", "............3"}));
}

TEST_F(Spielregeln, RemovingANonHighlightedCellDoesNothing)
{
    const TSpielstand stand = Stand_Aus_Zeilen({"11", "23"});
    Regeln.Stand_Setzen(stand);
    // None of these cells is highlighted, and two lie outside the board, so nothing is removed and
    // no taking-back step is stored.
    for (auto [s, z] : {std::pair{0, 13}, std::pair{5, 14}, std::pair{-1, 0}, std::pair{0, 15}})
        Regeln.Gruppe_Entfernen(s, z);
    EXPECT_EQ(Regeln.Spielstand(), stand);
    EXPECT_EQ(Regeln.Stufen().Anzahl(), 0);
}

TEST_F(Spielregeln, MoveTestLooksForEqualNeighboursWithinTheBounds)
{
    struct Fall {
        std::vector<std::string> Zeilen;
        int Erste, Letzte;
        bool Moeglich;
    };
    // clang-format off
    const Fall faelle[] = {
        {{"12121", "21212"}, 0, 22, false},
        {{"1", "1"}, 0, 22, true},
        {{"", "34"}, 0, 22, false},
        {{"", ".........3.3aa"}, 0, 22, true},        // a highlighted group still counts
        {{"", "...........55"}, 12, 22, false},       // the left neighbour lies outside the bounds
        {{"", "...........55"}, 11, 22, true},
        {{"", ""}, 0, 22, false},
    };
    // clang-format on
    for (const auto& fall : faelle) {
        // Stand_Aus_Zeilen also sets the column bounds, so neighbours outside Erste..Letzte do not
        // count; (11,14) next to (12,14) is a move only when 11 lies inside the bounds.
        Regeln.Stand_Setzen(Stand_Aus_Zeilen(fall.Zeilen, fall.Erste, fall.Letzte));
        EXPECT_EQ(Regeln.Zug_Moeglich(), fall.Moeglich) << ::testing::PrintToString(fall.Zeilen);
    }
}

} // namespace

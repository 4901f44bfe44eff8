// Where each stone goes in a removal: a table of small boards with the ways expected, and played
// games whose every removal the ways must carry out as the rules do.
#include "Spielregeln.h"
#include "Spielstandtext.h"
#include "Steinwahl.h"
#include "Steinwege.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by the test's printer beside the type, so it stands outside the unnamed namespace.
void PrintTo(const TSteinweg& weg, std::ostream* os)
{
    *os << int(weg.Code) << " (" << weg.Spalte << ", " << weg.Zeile << ") -> (" << weg.Zielspalte << ", "
        << weg.Zielzeile << ")";
}

namespace {

// The board that the ways leave: every stone in its goal, the rest empty.
TSpielstand Ausfuehren(const TSpielstand& vorher, const std::vector<TSteinweg>& wege)
{
    TSpielstand nachher = vorher;
    for (auto& spalte : nachher.Feld)
        spalte.fill(Leer);
    for (const TSteinweg& weg : wege) {
        EXPECT_EQ(nachher.Feld[weg.Zielspalte][weg.Zielzeile], Leer) << "two stones in one cell";
        nachher.Feld[weg.Zielspalte][weg.Zielzeile] = weg.Code;
    }
    return nachher;
}

struct Wege_Fall {
    const char* Name;
    std::vector<std::string> Vorher;
    std::vector<TSteinweg> Wege;
};

void PrintTo(const Wege_Fall& fall, std::ostream* os) { *os << fall.Name; }

class Steinwege_Tabelle : public ::testing::TestWithParam<Wege_Fall> {};

TEST_P(Steinwege_Tabelle, EachStoneFallsAndSlidesAsTheRulesMoveIt)
{
    const Wege_Fall& fall = GetParam();
    EXPECT_EQ(Steinwege(Stand_Aus_Zeilen(fall.Vorher)), fall.Wege);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faelle, Steinwege_Tabelle,
    ::testing::Values(
        Wege_Fall{"NothingMovesWhenTheTopOfAColumnGoes",
                  {"............a", "............a", "............2"},
                  {{2, 12, 14, 12, 14}}},
        Wege_Fall{"StonesAboveTheGapFallInTheirOrder",
                  {"............1", "............2", "............c", "............d", "............5"},
                  {{5, 12, 14, 12, 14}, {2, 12, 11, 12, 13}, {1, 12, 10, 12, 12}}},
        Wege_Fall{"AGapBetweenStonesOfAColumnClosesFromAbove",
                  {"...........3", "...........a", "...........2", "...........a"},
                  {{2, 11, 13, 12, 14}, {3, 11, 11, 12, 13}}},
        Wege_Fall{"EmptiedColumn12TakesItsLeftNeighbour",
                  {"............c", "..........12c4.5"},
                  {{1, 10, 14, 11, 14}, {2, 11, 14, 12, 14}, {4, 13, 14, 13, 14}, {5, 15, 14, 14, 14}}},
        Wege_Fall{"WithColumns0To12EmptyTheRightSideSlidesLeft",
                  {"............a", "............a.23"},
                  {{2, 14, 14, 12, 14}, {3, 15, 14, 13, 14}}},
        Wege_Fall{"ColumnsAtTheFarEdgesCloseTowardsColumn12",
                  {"3aa.........4.........5"},
                  {{3, 0, 14, 11, 14}, {4, 12, 14, 12, 14}, {5, 22, 14, 13, 14}}},
        Wege_Fall{"StonesFallAndTheirColumnSlidesInOneWay",
                  {"..2", "..bb", "..1"},
                  {{1, 2, 14, 12, 14}, {2, 2, 12, 12, 13}}},
        Wege_Fall{"ARemovalOfEveryStoneLeavesNoWay",
                  {"aa", "aa"},
                  {}}),
    [](const auto& fall) { return std::string(fall.param.Name); });
// clang-format on

// Games played from dealt boards, always on the first group: the ways of each removal leave the
// board that the rules leave, and no stone rises or passes column 12.
TEST(Steinwege, CarryOutEveryRemovalOfPlayedGamesAsTheRulesDo)
{
    int entfernungen = 0;
    for (std::uint32_t startwert = 1; startwert <= 40; ++startwert) {
        TSpielregeln regeln;
        regeln.Zufall_Setzen(startwert);
        regeln.Farbanzahl_Setzen(std::uint8_t(2 + startwert % 4));
        regeln.Spielfeld_Fuellen();
        while (const auto stein = Gruppenstein<std::pair<int, int>>(regeln)) {
            regeln.Auswahl_Treffen(stein->first, stein->second);
            const TSpielstand vorher = regeln.Spielstand();
            const std::vector<TSteinweg> wege = Steinwege(vorher);
            regeln.Gruppe_Entfernen(stein->first, stein->second);
            ASSERT_EQ(Ausfuehren(vorher, wege).Feld, regeln.Spielstand().Feld) << "seed " << startwert;
            for (const TSteinweg& weg : wege) {
                EXPECT_EQ(vorher.Feld[weg.Spalte][weg.Zeile], weg.Code);
                EXPECT_GE(weg.Zielzeile, weg.Zeile);
                if (weg.Spalte <= Mittelspalte)
                    EXPECT_TRUE(weg.Zielspalte >= weg.Spalte && weg.Zielspalte <= Mittelspalte) << "seed " << startwert;
                else
                    EXPECT_TRUE(weg.Zielspalte <= weg.Spalte && weg.Zielspalte >= Mittelspalte) << "seed " << startwert;
            }
            ++entfernungen;
        }
    }
    EXPECT_GT(entfernungen, 1000);
}

} // namespace

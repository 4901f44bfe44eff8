// The hint: it names a stone of a removable group, or nothing at the end, also when stopped by a
// flag, and hint after hint it follows one plan. What the search itself promises is checked in
// SuchartenTest, beside the other search.
#include "Linien.h"
#include "Suche.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Ratgeber, NamesAStoneOfARemovableGroupOrNothingAtTheEnd)
{
    TSpielregeln regeln = Gegeben(7, 4);
    TRatgeber ratgeber;
    const std::atomic<bool> sofort{true};
    // A flag set already ends the search after its first playout, however long it may run.
    for (const std::atomic<bool>* halt : {static_cast<const std::atomic<bool>*>(nullptr), &sofort}) {
        const auto zug = ratgeber.Tipp(regeln.Spielstand(), halt ? std::chrono::hours(1) : 20ms, halt);
        ASSERT_TRUE(zug);
        regeln.Auswahl_Treffen(zug->first, zug->second);
        EXPECT_GT(regeln.Auswahl(), 0u);
        regeln.Auswahl_Aufheben();
    }
    // With the group highlighted, as after a player's click, the hint still answers.
    const auto zug = ratgeber.Tipp(regeln.Spielstand(), 20ms);
    ASSERT_TRUE(zug);
    regeln.Auswahl_Treffen(zug->first, zug->second);
    ASSERT_TRUE(ratgeber.Tipp(regeln.Spielstand(), 20ms));

    TSpielregeln eine_farbe = Gegeben(1, 1);
    eine_farbe.Auswahl_Treffen(0, 0);
    eine_farbe.Gruppe_Entfernen(0, 0);
    EXPECT_FALSE(ratgeber.Tipp(eine_farbe.Spielstand(), 20ms));
}

TEST(Ratgeber, FollowingTheHintsKeepsThePointsTheirPlanPromised)
{
    // One playout per hint: without the remembered plan each hint would start a new random line.
    const std::atomic<bool> sofort{true};
    TSpielregeln regeln = Gegeben(99, 5);
    TRatgeber ratgeber;
    std::uint32_t versprochen = 0;
    while (const auto zug = ratgeber.Tipp(regeln.Spielstand(), 0ms, &sofort)) {
        ASSERT_GE(ratgeber.Plan().Punkte, versprochen);
        versprochen = ratgeber.Plan().Punkte;
        regeln.Auswahl_Treffen(zug->first, zug->second);
        regeln.Gruppe_Entfernen(zug->first, zug->second);
    }
    EXPECT_EQ(regeln.Spielstand().Gesamt, versprochen);
}

TEST(Ratgeber, AskedAgainOnTheSamePositionItKeepsItsPlanUnlessItFindsABetterOne)
{
    // One playout per hint: without the remembered line each answer would be a new random line.
    const std::atomic<bool> sofort{true};
    const TSpielregeln regeln = Gegeben(42, 5);
    TRatgeber ratgeber;
    std::uint32_t versprochen = 0;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(ratgeber.Tipp(regeln.Spielstand(), 0ms, &sofort));
        ASSERT_GE(ratgeber.Plan().Punkte, versprochen) << i;
        versprochen = ratgeber.Plan().Punkte;
    }
}

} // namespace

// The board of the day: the same board for one date on every machine, another for the next date,
// and a game recognised as one of the day for a week.

#include "Tagesbrett.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace std::chrono;

constexpr year_month_day Tag{year(2026), month(12), day(20)};

TSpielstand Brett(const TAusgabe& ausgabe)
{
    TSpielregeln regeln;
    regeln.Spielfeld_Fuellen(ausgabe);
    return regeln.Spielstand();
}

// The seed may never depend on the machine, the compiler or the time zone: players compare their
// points on it. Pinned for one date; a change here deals another board than older programs deal.
TEST(Tagesbrett, TheBoardOfADateIsFixedForEveryMachine)
{
    const TAusgabe ausgabe = Tagesausgabe(Tag);
    EXPECT_EQ(ausgabe.Startwert, 0x55916f2du);
    EXPECT_EQ(ausgabe.Farbanzahl, 5);
    const TSpielstand brett = Brett(ausgabe);
    std::set<std::uint8_t> farben;
    for (const auto& spalte : brett.Feld)
        farben.insert(spalte.begin(), spalte.end());
    EXPECT_EQ(farben, (std::set<std::uint8_t>{Blau, Gelb, Gruen, Lila, Rot}));
}

TEST(Tagesbrett, EveryDayOfManyYearsHasABoardOfItsOwn)
{
    std::set<std::uint32_t> startwerte;
    const sys_days anfang{year_month_day{year(2000), month(1), day(1)}};
    constexpr int Tage = 100 * 366;
    for (int n = 0; n < Tage; ++n)
        startwerte.insert(Tagesausgabe(year_month_day{anfang + days(n)}).Startwert);
    EXPECT_EQ(startwerte.size(), std::size_t(Tage));
    // Neighbouring days share no column: the boards have nothing in common.
    const TSpielstand heute = Brett(Tagesausgabe(Tag));
    const TSpielstand morgen = Brett(Tagesausgabe(year_month_day{sys_days(Tag) + days(1)}));
    for (int spalte = 0; spalte < Spaltenanzahl; ++spalte)
        EXPECT_NE(heute.Feld[spalte], morgen.Feld[spalte]) << spalte;
}

TEST(Tagesbrett, AGameIsKnownAsOneOfTheDayForAWeek)
{
    const auto spaeter = [](int tage) { return year_month_day{sys_days(Tag) + days(tage)}; };
    const struct {
        int Heute;
        std::optional<year_month_day> Erwartet;
    } faelle[] = {{0, Tag}, {1, Tag}, {6, Tag}, {7, std::nullopt}, {-1, std::nullopt}};
    for (const auto& fall : faelle)
        EXPECT_EQ(Tag_Der_Ausgabe(Tagesausgabe(Tag), spaeter(fall.Heute)), fall.Erwartet) << fall.Heute;
    // A board dealt from the same seed with fewer colours is not the board of the day.
    TAusgabe weniger = Tagesausgabe(Tag);
    weniger.Farbanzahl = 4;
    EXPECT_EQ(Tag_Der_Ausgabe(weniger, Tag), std::nullopt);
}

} // namespace

// The search by policy adaptation repeats itself for the same seed and number of playouts. What it
// promises as a search is checked in SuchartenTest, beside the beam search.
#include "Linien.h"
#include "Nrpa.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Nrpa, SameSeedAndPlayoutsGiveTheSameLine)
{
    const TSuchbrett brett(Gegeben(5, 5).Spielstand());
    auto suchen = [&brett](std::uint64_t startwert) {
        TNrpa suche(startwert, nullptr, 2, 5, 150);
        return suche.Suchen(brett, std::chrono::hours(1));
    };
    const TLinie a = suchen(8), b = suchen(8), c = suchen(9);
    EXPECT_EQ(a.Zuege, b.Zuege);
    EXPECT_EQ(a.Punkte, b.Punkte);
    EXPECT_NE(a.Zuege, c.Zuege);
}

} // namespace

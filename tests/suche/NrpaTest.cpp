// The search by policy adaptation: its lines are legal to the end on the rules engine and give
// the points they claim, it stops when asked from another thread, it repeats itself for the same
// seed and number of playouts, and it keeps a known line it cannot beat.
#include "Linien.h"
#include "Nrpa.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Nrpa, LineReplaysOnTheEngineToItsPointsAndBeatsItsFirstPlayout)
{
    for (std::uint8_t farben : {2, 3, 5}) {
        SCOPED_TRACE(int(farben));
        const TSpielregeln regeln = Gegeben(farben * 1000u, farben);
        const TSuchbrett brett(regeln.Spielstand());
        TNrpa kurz(3);
        const TLinie erste = kurz.Suchen(brett, 0ms);
        EXPECT_EQ(kurz.Spiele(), 1u);
        Nachspielen(regeln, erste);
        TNrpa suche(3, nullptr, 1, 20, 200);
        const TLinie linie = suche.Suchen(brett, std::chrono::hours(1));
        Nachspielen(regeln, linie);
        EXPECT_EQ(suche.Spiele(), 200u);
        EXPECT_GT(linie.Punkte, erste.Punkte);
    }
}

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

TEST(Nrpa, StopsWhenAskedFromAnotherThreadWithACompleteLine) { Von_Aussen_Anhalten<TNrpa>(); }

TEST(Nrpa, KeepsAKnownLineItCannotBeatAndBuildsLegalLinesOnIt)
{
    const TSpielregeln regeln = Gegeben(77, 4);
    const TSuchbrett brett(regeln.Spielstand());
    TNrpa erste(1, nullptr, 1, 50, 300);
    const TLinie bekannt = erste.Suchen(brett, std::chrono::hours(1));
    // One playout cannot beat 300 adapted ones: the known line comes back as it was.
    TNrpa kurz(2);
    const TLinie gleich = kurz.Suchen(brett, 0ms, &bekannt);
    EXPECT_EQ(gleich.Zuege, bekannt.Zuege);
    EXPECT_EQ(gleich.Punkte, bekannt.Punkte);
    // Restarts adapt towards it: the lines built on it stay legal and end no lower.
    TNrpa weiter(2, nullptr, 1, 50, 300);
    const TLinie besser = weiter.Suchen(brett, std::chrono::hours(1), &bekannt);
    Nachspielen(regeln, besser);
    EXPECT_GE(besser.Punkte, bekannt.Punkte);
}

} // namespace

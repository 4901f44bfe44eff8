// What the beam search and the policy adaptation both promise: their lines are legal to the end on
// the rules engine and give the points they claim, a long search does at least as well as its
// first playout, a known line comes back unless beaten, and a search stopped from another thread
// still gives a complete line.
#include "Linien.h"
#include "Nrpa.h"
#include "Suche.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono_literals;

// The beam search runs by time: a long search makes more than one playout and ends no lower than
// its first.
struct TSucheLang {
    using TSuchart = TSuche;
    static constexpr const char* Name = "TSuche";
    static constexpr std::chrono::milliseconds Dauer = 300ms;
    static TSuche Neu(std::uint64_t startwert) { return TSuche(startwert); }
    static void Mit_Erster_Vergleichen(const TSuche& suche, const TLinie& linie, const TLinie& erste)
    {
        EXPECT_GT(suche.Spiele(), 1u);
        EXPECT_GE(linie.Punkte, erste.Punkte);
    }
};

// The policy adaptation runs to a number of playouts: it makes all of them and beats a single one.
struct TNrpaLang {
    using TSuchart = TNrpa;
    static constexpr const char* Name = "TNrpa";
    static constexpr std::chrono::milliseconds Dauer = std::chrono::hours(1);
    static constexpr std::uint64_t Spielgrenze = 200;
    static TNrpa Neu(std::uint64_t startwert) { return TNrpa(startwert, nullptr, 1, 20, Spielgrenze); }
    static void Mit_Erster_Vergleichen(const TNrpa& suche, const TLinie& linie, const TLinie& erste)
    {
        EXPECT_EQ(suche.Spiele(), Spielgrenze);
        EXPECT_GT(linie.Punkte, erste.Punkte);
    }
};

template <class TLang>
class Suchart : public ::testing::Test {
};

struct TNamen {
    template <class TLang>
    static std::string GetName(int)
    {
        return TLang::Name;
    }
};

using TSucharten = ::testing::Types<TSucheLang, TNrpaLang>;
TYPED_TEST_SUITE(Suchart, TSucharten, TNamen);

TYPED_TEST(Suchart, LineReplaysOnTheEngineToItsPointsAndBeatsItsFirstPlayout)
{
    using TSuchart = typename TypeParam::TSuchart;
    for (std::uint8_t farben : {2, 3, 5}) {
        SCOPED_TRACE(int(farben));
        const TSpielregeln regeln = Gegeben(farben * 1000u, farben);
        const TSuchbrett brett(regeln.Spielstand());
        TSuchart kurz(3);
        const TLinie erste = kurz.Suchen(brett, 0ms);
        EXPECT_EQ(kurz.Spiele(), 1u);
        Nachspielen(regeln, erste);
        TSuchart suche = TypeParam::Neu(3);
        const TLinie linie = suche.Suchen(brett, TypeParam::Dauer);
        Nachspielen(regeln, linie);
        TypeParam::Mit_Erster_Vergleichen(suche, linie, erste);
    }
}

TYPED_TEST(Suchart, KeepsAKnownLineItCannotBeatAndBuildsLegalLinesOnIt)
{
    using TSuchart = typename TypeParam::TSuchart;
    const TSpielregeln regeln = Gegeben(77, 4);
    const TSuchbrett brett(regeln.Spielstand());
    TNrpa erste(1, nullptr, 1, 50, 300);
    const TLinie bekannt = erste.Suchen(brett, std::chrono::hours(1));
    // One playout cannot beat 300 adapted ones: the known line comes back as it was.
    TSuchart kurz(2);
    const TLinie gleich = kurz.Suchen(brett, 0ms, &bekannt);
    EXPECT_EQ(gleich.Zuege, bekannt.Zuege);
    EXPECT_EQ(gleich.Punkte, bekannt.Punkte);
    // A long search that knows it stays legal and ends no lower.
    TSuchart weiter = TypeParam::Neu(2);
    const TLinie besser = weiter.Suchen(brett, TypeParam::Dauer, &bekannt);
    Nachspielen(regeln, besser);
    EXPECT_GE(besser.Punkte, bekannt.Punkte);
}

TYPED_TEST(Suchart, StopsWhenAskedFromAnotherThreadWithACompleteLine)
{
    Von_Aussen_Anhalten<typename TypeParam::TSuchart>();
}

} // namespace

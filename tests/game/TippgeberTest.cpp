// The hint on its own thread: the answer arrives as a signal on the asking thread, a request while
// a search runs stops that search and is the one answered, a stopped search leaves the plan alone,
// a board without a move gets no answer, and a highlighted group does not count as a change of the
// board.

#include "Tippgeber.h"

#include "../engine/Spielstandtext.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Removing the 2s first joins the 1s into one group of four: 3 + 10 points, against 3 + 3 + 3 for
// any other order. The best first move is the 2s.
const TSpielstand Zwei_Gruppen = Stand_Aus_Zeilen({"121", "121"});

// A full board of five colours, the same on every run.
TSpielstand Voller_Stand()
{
    std::vector<std::string> zeilen(Zeilenanzahl, std::string(Spaltenanzahl, '1'));
    std::uint32_t zahl = 12345;
    for (auto& zeile : zeilen)
        for (char& zeichen : zeile) {
            zahl = zahl * 1103515245u + 12345u;
            zeichen = char('1' + (zahl >> 16) % 5);
        }
    return Stand_Aus_Zeilen(zeilen);
}

const TSpielstand Ohne_Zug = Stand_Aus_Zeilen({"1212", "2121"});

// Waits for the end of the searches asked for, whether they answer or not.
bool Bis_Fertig(const TTippgeber& tipp)
{
    return QTest::qWaitFor([&tipp] { return !tipp.Sucht(); }, 10000);
}

} // namespace

TEST(Tippgeber, AnswersOnTheAskingThreadWithAStoneOfTheBestGroup)
{
    TTippgeber tipp(50ms);
    QSignalSpy gefunden(&tipp, &TTippgeber::Gefunden);
    Qt::HANDLE faden = nullptr;
    QObject::connect(&tipp, &TTippgeber::Gefunden, [&faden] { faden = QThread::currentThreadId(); });
    tipp.Anfordern(Zwei_Gruppen);
    EXPECT_TRUE(tipp.Sucht());
    ASSERT_TRUE(gefunden.wait(5000));
    ASSERT_EQ(gefunden.count(), 1);
    EXPECT_EQ(faden, QThread::currentThreadId());
    const int spalte = gefunden[0][0].toInt(), zeile = gefunden[0][1].toInt();
    EXPECT_EQ(Zwei_Gruppen.Feld[spalte][zeile], 2) << spalte << "," << zeile;
    EXPECT_FALSE(tipp.Sucht());
}

TEST(Tippgeber, AskedAgainWhileItSearchesItAnswersTheNewestRequestOnly)
{
    // The full board would be searched for ten seconds; the small ones are searched through at once.
    TTippgeber tipp(10s);
    QSignalSpy gefunden(&tipp, &TTippgeber::Gefunden);
    tipp.Anfordern(Voller_Stand());
    tipp.Anfordern(Stand_Aus_Zeilen({"...33"}));
    tipp.Anfordern(Zwei_Gruppen);
    ASSERT_TRUE(gefunden.wait(5000));
    // Each search starts only after the one before it came back, so an answer to an earlier
    // request would have come first.
    ASSERT_EQ(gefunden.count(), 1);
    EXPECT_FALSE(tipp.Sucht());
    const int spalte = gefunden[0][0].toInt(), zeile = gefunden[0][1].toInt();
    EXPECT_EQ(Zwei_Gruppen.Feld[spalte][zeile], 2) << spalte << "," << zeile;
}

TEST(Tippgeber, AStoppedSearchLeavesThePlanOfTheLastAnswer)
{
    TTippgeber tipp(10s);
    QSignalSpy gefunden(&tipp, &TTippgeber::Gefunden);
    tipp.Anfordern(Zwei_Gruppen);
    ASSERT_TRUE(gefunden.wait(5000));
    const TLinie plan = tipp.Plan();
    ASSERT_EQ(plan.Punkte, 13u);
    // The search on the full board is stopped for a board without a move: neither answers.
    tipp.Anfordern(Voller_Stand());
    tipp.Anfordern(Ohne_Zug);
    ASSERT_TRUE(Bis_Fertig(tipp));
    EXPECT_EQ(gefunden.count(), 1);
    EXPECT_EQ(tipp.Plan().Punkte, plan.Punkte);
    EXPECT_EQ(tipp.Plan().Zuege, plan.Zuege);
}

TEST(Tippgeber, ABoardWithoutAMoveGetsNoAnswer)
{
    TTippgeber tipp(50ms);
    QSignalSpy gefunden(&tipp, &TTippgeber::Gefunden);
    tipp.Anfordern(Ohne_Zug);
    ASSERT_TRUE(Bis_Fertig(tipp));
    EXPECT_EQ(gefunden.count(), 0);
}

TEST(Tippgeber, AHighlightIsNoChangeButARemovalIs)
{
    TTippgeber tipp(10ms);
    QSignalSpy gefunden(&tipp, &TTippgeber::Gefunden);
    tipp.Anfordern(Zwei_Gruppen);
    ASSERT_TRUE(gefunden.wait(5000));
    EXPECT_TRUE(tipp.Passt(Zwei_Gruppen));
    EXPECT_TRUE(tipp.Passt(Stand_Aus_Zeilen({"1b1", "1b1"})));
    EXPECT_FALSE(tipp.Passt(Stand_Aus_Zeilen({"11", "11"}, 1)));
}

// The search is given a day: the destructor comes back only if it stops the search, and a build
// where it does not is cut off by the test's time limit.
TEST(Tippgeber, ADestroyedAdviserStopsItsSearch)
{
    auto tipp = std::make_unique<TTippgeber>(24h);
    tipp->Anfordern(Voller_Stand());
    ASSERT_TRUE(tipp->Sucht());
    tipp.reset();
}

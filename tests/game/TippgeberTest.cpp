// The hint on its own thread: the answer arrives as a signal on the asking thread, a request while
// a search runs is ignored, a board without a move gets no answer, and a highlighted group does not
// count as a change of the board.

#include "Tippgeber.h"

#include "../engine/Brett.h"

#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Removing the 2s first joins the 1s into one group of four: 3 + 10 points, against 3 + 3 + 3 for
// any other order. The best first move is the 2s.
const TSpielstand Zwei_Gruppen = Brett({"121", "121"});

// A full board of five colours, the same on every run.
TSpielstand Volles_Brett()
{
    std::vector<std::string> zeilen(Zeilenanzahl, std::string(Spaltenanzahl, '1'));
    std::uint32_t zahl = 12345;
    for (auto& zeile : zeilen)
        for (char& zeichen : zeile) {
            zahl = zahl * 1103515245u + 12345u;
            zeichen = char('1' + (zahl >> 16) % 5);
        }
    return Brett(zeilen);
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
    // Asked again while it searches: ignored, one answer only.
    tipp.Anfordern(Brett({"22"}));
    ASSERT_TRUE(gefunden.wait(5000));
    EXPECT_FALSE(gefunden.wait(300));
    ASSERT_EQ(gefunden.count(), 1);
    EXPECT_EQ(faden, QThread::currentThreadId());
    const int spalte = gefunden[0][0].toInt(), zeile = gefunden[0][1].toInt();
    EXPECT_EQ(Zwei_Gruppen.Feld[spalte][zeile], 2) << spalte << "," << zeile;
    EXPECT_FALSE(tipp.Sucht());
}

TEST(Tippgeber, ABoardWithoutAMoveGetsNoAnswer)
{
    TTippgeber tipp(50ms);
    QSignalSpy gefunden(&tipp, &TTippgeber::Gefunden);
    tipp.Anfordern(Brett({"1212", "2121"}));
    EXPECT_FALSE(gefunden.wait(500));
    EXPECT_FALSE(tipp.Sucht());
}

TEST(Tippgeber, AHighlightIsNoChangeButARemovalIs)
{
    TTippgeber tipp(10ms);
    QSignalSpy gefunden(&tipp, &TTippgeber::Gefunden);
    tipp.Anfordern(Zwei_Gruppen);
    ASSERT_TRUE(gefunden.wait(5000));
    EXPECT_TRUE(tipp.Passt(Zwei_Gruppen));
    EXPECT_TRUE(tipp.Passt(Brett({"1b1", "1b1"})));
    EXPECT_FALSE(tipp.Passt(Brett({"11", "11"}, 1)));
}

TEST(Tippgeber, ADestroyedAdviserStopsItsSearch)
{
    const auto beginn = std::chrono::steady_clock::now();
    {
        TTippgeber tipp(10s);
        tipp.Anfordern(Volles_Brett());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, 5s);
}

// The computer's game on its own thread: the answer arrives on the asking thread and is a whole game
// on the board asked about, a newer request stops the older search and is the only one answered,
// and a search stopped and taken gives its line at once and sends nothing afterwards; the
// destructor takes it the same way.

#include "Rechner.h"

#include "Loeser.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr TAusgabe Erste{4711, 5};
constexpr TAusgabe Zweite{815, 3};
// Longer than any test runs: only a stop ends such a search.
constexpr auto Ewig = std::chrono::hours(24);

// Whether the line is a whole game on the board dealt from the seed and colours, to its points.
void Ganzes_Spiel(const TAusgabe& ausgabe, const TLinie& linie)
{
    TSpielregeln regeln;
    regeln.Spielfeld_Fuellen(ausgabe);
    const TLinie nachgespielt = Nachspielen(regeln, linie.Zuege);
    EXPECT_EQ(nachgespielt.Zuege.size(), linie.Zuege.size());
    EXPECT_EQ(nachgespielt.Punkte, linie.Punkte);
    EXPECT_FALSE(regeln.Zug_Moeglich());
    EXPECT_GT(linie.Punkte, 0u);
}

} // namespace

TEST(Rechner, AnswersOnTheAskingThreadWithAWholeGameOnTheBoard)
{
    TRechner rechner;
    QSignalSpy gerechnet(&rechner, &TRechner::Gerechnet);
    Qt::HANDLE faden = nullptr;
    QObject::connect(&rechner, &TRechner::Gerechnet, [&faden] { faden = QThread::currentThreadId(); });
    rechner.Rechnen(Erste, 50ms);
    EXPECT_TRUE(rechner.Rechnet());
    ASSERT_TRUE(gerechnet.wait(30000));
    EXPECT_FALSE(rechner.Rechnet());
    EXPECT_EQ(faden, QThread::currentThreadId());
    ASSERT_EQ(gerechnet.count(), 1);
    EXPECT_EQ(gerechnet[0][0].value<TAusgabe>(), Erste);
    Ganzes_Spiel(Erste, gerechnet[0][1].value<TLinie>());
}

TEST(Rechner, ANewerRequestStopsTheOlderSearchAndIsTheOnlyOneAnswered)
{
    TRechner rechner;
    QSignalSpy gerechnet(&rechner, &TRechner::Gerechnet);
    rechner.Rechnen(Erste, Ewig);
    rechner.Rechnen(Zweite, 50ms);
    ASSERT_TRUE(gerechnet.wait(30000));
    ASSERT_EQ(gerechnet.count(), 1);
    EXPECT_EQ(gerechnet[0][0].value<TAusgabe>(), Zweite);
    Ganzes_Spiel(Zweite, gerechnet[0][1].value<TLinie>());
}

// The program's end takes what the search has found so far; the signal of that search never comes:
// the answer to a later request arrives first and alone.
TEST(Rechner, AStoppedSearchGivesItsLineAtOnceAndSendsNothingAfterwards)
{
    TRechner rechner;
    EXPECT_FALSE(rechner.Abbrechen());
    QSignalSpy gerechnet(&rechner, &TRechner::Gerechnet);
    rechner.Rechnen(Erste, Ewig);
    const auto linie = rechner.Abbrechen();
    ASSERT_TRUE(linie);
    EXPECT_FALSE(rechner.Rechnet());
    Ganzes_Spiel(Erste, *linie);
    // The stopped worker posted its end before it ended: it is delivered here, and dropped.
    QCoreApplication::processEvents();
    EXPECT_EQ(gerechnet.count(), 0);

    rechner.Rechnen(Zweite, 50ms);
    ASSERT_TRUE(gerechnet.wait(30000));
    ASSERT_EQ(gerechnet.count(), 1);
    EXPECT_EQ(gerechnet[0][0].value<TAusgabe>(), Zweite);
}

// The command-line solver: its arguments, its help, the format of its lines, and that each line
// replays on the rules engine to the points it prints.
#include "Loeser.h"
#include "Spielregeln.h"

#include "../engine/Steinwahl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// One run of the solver: its exit status and the text it wrote to its output and to its error
// stream.
struct TLauf {
    int Status;
    std::string Aus, Fehler;
};

// Runs the solver in this process with string streams in place of standard output and error, so a
// test can check both texts and the status together.
TLauf Starten(const std::vector<std::string>& argumente)
{
    std::ostringstream aus, fehler;
    const int status = Loesen(argumente, aus, fehler);
    return {status, aus.str(), fehler.str()};
}

// Splits text at its line breaks; getline drops each break, and a closing break adds no empty last
// line, so "a\nb\n" gives two lines.
std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::istringstream strom(text);
    for (std::string zeile; std::getline(strom, zeile);)
        zeilen.push_back(zeile);
    return zeilen;
}

// Deals the seed's board and plays the printed removals on the engine; gives the engine's points.
int Nachspielen(const std::string& zeile, std::uint8_t farben)
{
    // A line reads as seed, points, then moves written "s,z"; the char takes the comma, and the
    // loop ends where extraction fails, at the end of the line.
    std::istringstream strom(zeile);
    std::uint32_t startwert = 0;
    int punkte = 0;
    strom >> startwert >> punkte;
    // The board is dealt from the line's seed and the given colour count, so the moves are played
    // on the board the solver searched.
    TSpielregeln regeln;
    regeln.Zufall_Setzen(startwert);
    regeln.Farbanzahl_Setzen(farben);
    regeln.Spielfeld_Fuellen();
    int s = 0, z = 0;
    char komma = 0;
    while (strom >> s >> komma >> z) {
        regeln.Auswahl_Treffen(s, z);
        // EXPECT rather than ASSERT: a bad move is reported, the remaining moves are still played,
        // and the engine's points are still returned.
        EXPECT_GT(regeln.Auswahl(), 0u) << "no group at " << s << "," << z << " in " << zeile;
        regeln.Gruppe_Entfernen(s, z);
    }
    // No move may be left after the last one, so a line must be a whole game, not just a good
    // start.
    EXPECT_FALSE(regeln.Zug_Moeglich()) << zeile;
    EXPECT_EQ(regeln.Spielstand().Gesamt, punkte) << zeile;
    // Gives the engine's own total, so a caller can compare it with points from elsewhere as well
    // as with the printed ones.
    return regeln.Spielstand().Gesamt;
}

TEST(Loeser, BadArgumentsSayWhatIsWrongAndExitWithTwo)
{
    const struct {
        std::vector<std::string> Argumente;
        const char* Meldung;
    } faelle[] = {
        {{}, "kein Startwert"},
        {{"--farben", "3"}, "kein Startwert"},
        {{"--farben", "0", "1"}, "--farben braucht eine Zahl von 1 bis 5, nicht \"0\""},
        {{"--farben", "6", "1"}, "nicht \"6\""},
        {{"--farben", "3x", "1"}, "nicht \"3x\""},
        {{"1", "--farben"}, "--farben braucht einen Wert"},
        {{"--zeit", "-5", "1"}, "--zeit braucht Millisekunden"},
        {{"--zeit", "", "1"}, "--zeit braucht Millisekunden"},
        {{"--zeit", "86400001", "1"}, "nicht \"86400001\""},
        {{"1", "--zeit"}, "--zeit braucht einen Wert"},
        {{"--faeden", "0", "1"}, "--faeden braucht eine Zahl von 1 bis 64, nicht \"0\""},
        {{"--faeden", "65", "1"}, "nicht \"65\""},
        {{"1", "--faeden"}, "--faeden braucht einen Wert"},
        {{"--schnell", "1"}, "unbekannte Option \"--schnell\""},
        {{"4294967296"}, "ein Startwert ist eine Zahl von 0 bis 4294967295, nicht \"4294967296\""},
        {{"12a"}, "nicht \"12a\""},
        {{"+3"}, "nicht \"+3\""},
    };
    // Every bad call must exit with 2, name its fault and point to --help on the error stream, and
    // print nothing on the output. The messages are matched as substrings, so a short case such as
    // "nicht \"6\"" checks only the end of its message.
    for (const auto& fall : faelle) {
        const TLauf lauf = Starten(fall.Argumente);
        EXPECT_EQ(lauf.Status, 2) << fall.Meldung;
        EXPECT_THAT(lauf.Fehler, HasSubstr(fall.Meldung));
        EXPECT_THAT(lauf.Fehler, HasSubstr("--help"));
        EXPECT_EQ(lauf.Aus, "");
    }
}

TEST(Loeser, ReadsItsOptionsAndTheHintsOwnDefaultTime)
{
    // Strahl and Faeden default to false and 1, so only the last case has to give them. --tipp
    // alone makes the time 200, but in the case "--zeit 30 --tipp" the time stays 30.
    const struct {
        std::vector<std::string> Argumente;
        int Farben, Zeit;
        bool Tipps;
        std::vector<std::uint32_t> Startwerte;
        bool Strahl = false;
        int Faeden = 1;
    } faelle[] = {
        {{"7"}, 5, 10000, false, {7}},
        {{"--farben", "3", "--zeit", "50", "0", "4294967295"}, 3, 50, false, {0, 4294967295u}},
        {{"--tipp", "5", "6"}, 5, 200, true, {5, 6}},
        {{"--zeit", "30", "--tipp", "5"}, 5, 30, true, {5}},
        {{"--strahl", "--faeden", "64", "9"}, 5, 10000, false, {9}, true, 64},
    };
    for (const auto& fall : faelle) {
        const auto gelesen = Aufruf_Lesen(fall.Argumente);
        // When reading fails, the variant holds the error text, which is printed with the failure.
        ASSERT_TRUE(std::holds_alternative<TAufruf>(gelesen)) << std::get<std::string>(gelesen);
        const TAufruf& aufruf = std::get<TAufruf>(gelesen);
        EXPECT_EQ(aufruf.Farbanzahl, fall.Farben);
        EXPECT_EQ(aufruf.Zeit.count(), fall.Zeit);
        EXPECT_EQ(aufruf.Nur_Tipps, fall.Tipps);
        EXPECT_EQ(aufruf.Startwerte, fall.Startwerte);
        EXPECT_EQ(aufruf.Strahl, fall.Strahl);
        EXPECT_EQ(aufruf.Faeden, fall.Faeden);
    }
}

TEST(Loeser, HelpExplainsTheCallAndTheLine)
{
    const TLauf lauf = Starten({"--help"});
    // Help goes to the output with status 0, unlike the errors, which go to the error stream with
    // status 2.
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_THAT(
        lauf.Aus,
        HasSubstr("Aufruf: tavelin-loesen [--farben K] [--zeit MS] [--tipp] [--strahl] [--faeden N] STARTWERT..."));
    EXPECT_THAT(lauf.Aus, HasSubstr("STARTWERT PUNKTE s,z s,z ..."));
    EXPECT_EQ(lauf.Fehler, "");
}

TEST(Loeser, PrintsOneLinePerSeedThatReplaysToItsPoints)
{
    const struct {
        std::vector<std::string> Argumente;
        std::uint8_t Farben;
        std::vector<std::string> Startwerte;
    } faelle[] = {
        {{"--zeit", "100", "--farben", "3", "11", "3000000000"}, 3, {"11", "3000000000"}},
        {{"--farben", "4", "--tipp", "--zeit", "5", "2"}, 4, {"2"}},
        {{"--strahl", "--faeden", "2", "--zeit", "100", "5"}, 5, {"5"}},
    };
    // One line per seed, in the order given: the seed, the points, and at least one move. The
    // replay also checks that the line ends the game at the printed points.
    for (const auto& fall : faelle) {
        const TLauf lauf = Starten(fall.Argumente);
        EXPECT_EQ(lauf.Status, 0);
        EXPECT_EQ(lauf.Fehler, "");
        const auto zeilen = Zeilen(lauf.Aus);
        ASSERT_EQ(zeilen.size(), fall.Startwerte.size());
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_THAT(zeilen[i], MatchesRegex(fall.Startwerte[i] + " [0-9]+( [0-9]+,[0-9]+)+"));
            EXPECT_GT(Nachspielen(zeilen[i], fall.Farben), 0);
        }
    }
    // One colour: the whole board is one group, taken at the first move from any of its cells.
    EXPECT_THAT(Starten({"--farben", "1", "--zeit", "10", "9"}).Aus, MatchesRegex("9 59685 [0-9]+,[0-9]+\n"));
}

} // namespace

namespace {

// The computer's game on a player's board: a whole game on the board dealt from the seed and
// colours, also when stopped before it began, and as good as the search's line says.
TEST(Loeser, TheComputersGameIsAWholeGameOnTheDealtBoard)
{
    // Run once with no stop flag and once with a flag that is already set; both runs must give a
    // whole game with points on the board dealt from this seed and four colours.
    const TAusgabe ausgabe{20261218, 4};
    const std::atomic<bool> gestoppt{true};
    for (const std::atomic<bool>* halt : {static_cast<const std::atomic<bool>*>(nullptr), &gestoppt}) {
        const TLinie linie = Rechnerspiel(ausgabe, std::chrono::milliseconds(100), halt);
        TSpielregeln regeln;
        regeln.Spielfeld_Fuellen(ausgabe);
        // The line is formatted as the solver prints it, so the same parsing replay checks it.
        const std::string zeile = Ergebniszeile(ausgabe.Startwert, linie);
        EXPECT_EQ(Nachspielen(zeile, ausgabe.Farbanzahl), int(linie.Punkte));
        EXPECT_GT(linie.Punkte, 0u);
    }
}

// A replayed line stops at a move onto no group: what was removed before counts.
TEST(Loeser, AReplayEndsAtAMoveOntoNoGroup)
{
    // This board stays fresh for the broken replay below.
    TSpielregeln regeln;
    regeln.Spielfeld_Fuellen({7, 5});
    const TLinie ganz = Rechnerspiel({7, 5}, std::chrono::milliseconds(50));
    ASSERT_GE(ganz.Zuege.size(), 2u);
    TSpielregeln nach_einem;
    nach_einem.Spielfeld_Fuellen({7, 5});
    // nach_einem holds the board after the first move only; there a stone with no like neighbour
    // is looked for, and a move onto it removes no group.
    const TLinie erster = Nachspielen(nach_einem, {ganz.Zuege[0]});
    const auto einzeln = Erste_Zelle<std::pair<int, int>>([&nach_einem](int s, int z) {
        return Ist_Stein(nach_einem.Code(s, z)) && !nach_einem.Hat_Gleichen_Nachbarn(s, z);
    });
    ASSERT_TRUE(einzeln);
    // First move, then the lone stone, then the second move: the replay stops at the lone stone,
    // so only the first move counts, with the same points as the one-move replay.
    const TLinie gebrochen = Nachspielen(regeln, {ganz.Zuege[0], *einzeln, ganz.Zuege[1]});
    EXPECT_EQ(gebrochen.Zuege, (std::vector<std::pair<int, int>>{ganz.Zuege[0]}));
    EXPECT_EQ(gebrochen.Punkte, erster.Punkte);
    EXPECT_GT(gebrochen.Punkte, 0u);
}

} // namespace

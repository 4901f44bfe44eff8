// Taking removals back: the history of up to 100 states, what is redrawn, and the undo command.
#include "Protokoll.h"
#include "Spielregeln.h"
#include "Spielstandtext.h"

#include <gtest/gtest.h>

namespace {

// A board of vertical pairs that stays a board of pairs while bottom pairs are removed: even
// columns alternate colours 1 and 2, odd columns 3 and 4, with a single stone on top.
TSpielstand Paarbrett()
{
    std::vector<std::string> zeilen(Zeilenanzahl);
    for (int z = 0; z < Zeilenanzahl; ++z)
        for (int s = 0; s < Spaltenanzahl; ++s) {
            const int paar = (z + 1) / 2; // row 0 is the single, rows 1-2 pair 1, ...
            const int basis = s % 2 == 0 ? 1 : 3;
            zeilen[z] += char('0' + basis + (paar % 2 == 0 ? 1 : 0));
        }
    return Stand_Aus_Zeilen(zeilen);
}

struct Stufen : ::testing::Test {
    // Removes the bottom pair of the column; true when it was a group.
    void Paar_Entfernen(int spalte)
    {
        Regeln.Auswahl_Treffen(spalte, Letzte_Zeile);
        Regeln.Gruppe_Entfernen(spalte, Letzte_Zeile);
    }

    TProtokoll Protokoll;
    TSpielregeln Regeln{&Protokoll};
};

TEST_F(Stufen, OneHundredAndOneRemovalsKeepTheNewestHundred)
{
    Regeln.Stand_Setzen(Paarbrett());
    std::vector<TSpielstand> nach_entfernen;
    for (int i = 0; i < 101; ++i) {
        const auto gesamt = Regeln.Spielstand().Gesamt;
        Paar_Entfernen(i % Spaltenanzahl);
        ASSERT_EQ(Regeln.Spielstand().Gesamt, gesamt + 3) << "removal " << i;
        nach_entfernen.push_back(Regeln.Spielstand());
    }
    EXPECT_EQ(Regeln.Stufen().Anzahl(), 100);

    Protokoll.Vergessen();
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(Regeln.Zug_Zuruecknehmen());
    EXPECT_EQ(Regeln.Spielstand(), nach_entfernen.front());
    EXPECT_EQ(Regeln.Stufen().Anzahl(), 0);
    EXPECT_EQ(Protokoll.Freigaben, std::vector<bool>{false});
    EXPECT_FALSE(Regeln.Zug_Zuruecknehmen());
    EXPECT_EQ(Regeln.Spielstand(), nach_entfernen.front());
}

TEST_F(Stufen, TakingBackRestoresPointsCountsAndBoundsWithNothingHighlighted)
{
    // The removal empties column 12 and closes the columns; the bounds move.
    const TSpielstand vorher = Stand_Aus_Zeilen({"............3", "..........1234.5"});
    Regeln.Stand_Setzen(vorher);
    Regeln.Auswahl_Treffen(12, 14);
    Regeln.Gruppe_Entfernen(12, 14);
    ASSERT_EQ(Regeln.Spielstand().Erste_Spalte, 1);
    Regeln.Auswahl_Treffen(13, 14); // a lone stone: nothing selected

    Protokoll.Vergessen();
    ASSERT_TRUE(Regeln.Zug_Zuruecknehmen());
    EXPECT_EQ(Regeln.Spielstand(), vorher);
    EXPECT_EQ(Regeln.Auswahl(), 0);
    EXPECT_GE(Protokoll.Anzeigen, 1);
    // The mirror of the view, started from the board before taking back, shows the old board.
    TSpielstand gespiegelt = Stand_Aus_Zeilen({"", "...........1245"}, 1, 21);
    for (const auto& [s, z, code] : Protokoll.Gezeichnet)
        gespiegelt.Feld[s][z] = code;
    EXPECT_EQ(gespiegelt.Feld, vorher.Feld);
}

TEST_F(Stufen, TakingBackDropsACurrentHighlightAndTheSavedOne)
{
    Regeln.Stand_Setzen(Stand_Aus_Zeilen({"12", "12"}));
    Regeln.Auswahl_Treffen(0, 14);
    Regeln.Gruppe_Entfernen(0, 14);
    Regeln.Auswahl_Treffen(12, 14); // the 2s, now in column 12
    ASSERT_EQ(Regeln.Auswahl(), 3);

    Protokoll.Vergessen();
    ASSERT_TRUE(Regeln.Zug_Zuruecknehmen());
    EXPECT_EQ(Zeilen_Aus_Stand(Regeln.Spielstand(), 2), (std::vector<std::string>{"12", "12"}));
    EXPECT_EQ(Regeln.Auswahl(), 0);
    EXPECT_EQ(Regeln.Spielstand().Gesamt, 0);
    // Redrawn: the current highlight cleared (2 cells), the cells that differ from the saved
    // board (columns 0, 1 and 12, two rows each), the saved highlight cleared (2 cells).
    EXPECT_EQ(Protokoll.Gezeichnet.size(), 2u + 6u + 2u);
}

// Plays a line of steps on the board of pairs: a letter removes the bottom pair of column 0, 1,
// 2, ...; '<' takes back, '>' redoes, 'm' highlights the bottom pair of column 20, 'n' starts a
// new game on the same board.
void Spielen(TSpielregeln& regeln, TProtokoll& protokoll, const std::string& schritte)
{
    for (char schritt : schritte) {
        if (schritt == '<') {
            regeln.Zug_Zuruecknehmen();
        } else if (schritt == '>') {
            regeln.Zug_Wiederherstellen();
        } else if (schritt == 'm') {
            regeln.Auswahl_Treffen(20, Letzte_Zeile);
        } else if (schritt == 'n') {
            regeln.Spiel_Zuruecksetzen();
            regeln.Stand_Setzen(Paarbrett());
            protokoll.Spiegel = Paarbrett().Feld;
        } else {
            regeln.Auswahl_Treffen(schritt - 'a', Letzte_Zeile);
            regeln.Gruppe_Entfernen(schritt - 'a', Letzte_Zeile);
        }
    }
}

TEST(StufenVorwaerts, RedoPutsBackWhatWasTakenBackUntilANewRemovalOrGame)
{
    struct Fall {
        const char* Schritte;
        const char* Gleich; // the same board reached by removals alone
        int Wiederholbar;   // removals that can still be redone
        int Zuruecknehmbar; // removals that can still be taken back
    };
    // clang-format off
    const Fall faelle[] = {
        {">", "", 0, 0},
        {"ab<", "a", 1, 1},
        {"abc<<", "a", 2, 1},
        {"abc<<>", "ab", 1, 2},
        {"abc<<<>>>", "abc", 0, 3},
        {"abc<<<>>>>", "abc", 0, 3},
        {"ab<>", "ab", 0, 2},
        {"ab<><", "a", 1, 1},
        {"ab<m>", "ab", 0, 2},
        {"ab<c", "ac", 0, 2},
        {"abc<<>d>", "abd", 0, 3},
        {"ab<<n>", "", 0, 0},
    };
    // clang-format on
    for (const Fall& fall : faelle) {
        TProtokoll protokoll, vergleich;
        TSpielregeln regeln{&protokoll}, nur_entfernt{&vergleich};
        Spielen(regeln, protokoll, std::string("n") + fall.Schritte);
        Spielen(nur_entfernt, vergleich, std::string("n") + fall.Gleich);
        // The whole state compares, the points of every removal put back included.
        EXPECT_EQ(regeln.Spielstand(), nur_entfernt.Spielstand()) << fall.Schritte;
        EXPECT_EQ(regeln.Auswahl(), 0) << fall.Schritte;
        EXPECT_EQ(regeln.Wiederholbare().Anzahl(), fall.Wiederholbar) << fall.Schritte;
        EXPECT_EQ(regeln.Stufen().Anzahl(), fall.Zuruecknehmbar) << fall.Schritte;
        // The view was told of every cell that changed, and of whether redo is usable.
        EXPECT_EQ(protokoll.Spiegel, regeln.Spielstand().Feld) << fall.Schritte;
        ASSERT_FALSE(protokoll.Wiederfreigaben.empty()) << fall.Schritte;
        EXPECT_EQ(protokoll.Wiederfreigaben.back(), fall.Wiederholbar > 0) << fall.Schritte;
        EXPECT_EQ(regeln.Zug_Wiederherstellen(), fall.Wiederholbar > 0) << fall.Schritte;
    }
}

TEST_F(Stufen, AHundredRemovalsTakenBackAreAllRedoneAndTakenBackAgain)
{
    Regeln.Stand_Setzen(Paarbrett());
    for (int i = 0; i < 101; ++i)
        Paar_Entfernen(i % Spaltenanzahl);
    const TSpielstand zuletzt = Regeln.Spielstand();
    while (Regeln.Zug_Zuruecknehmen()) {
    }
    const TSpielstand zurueck = Regeln.Spielstand();
    EXPECT_EQ(Regeln.Wiederholbare().Anzahl(), 100);
    int wiederhergestellt = 0;
    while (Regeln.Zug_Wiederherstellen())
        ++wiederhergestellt;
    EXPECT_EQ(wiederhergestellt, 100);
    EXPECT_EQ(Regeln.Spielstand(), zuletzt);
    EXPECT_EQ(Regeln.Stufen().Anzahl(), 100);
    while (Regeln.Zug_Zuruecknehmen()) {
    }
    EXPECT_EQ(Regeln.Spielstand(), zurueck);
}

TEST(StufenRing, SlotsStayInOrderAcrossTheWrap)
{
    TStufen stufen;
    TSpielstand stand{};
    for (std::uint16_t i = 1; i <= 130; ++i) {
        stand.Gesamt = i;
        stufen.Stufe_Speichern(stand);
    }
    ASSERT_EQ(stufen.Anzahl(), 100);
    for (std::uint16_t nummer = 1; nummer <= 100; ++nummer)
        ASSERT_EQ(stufen.Stufe(nummer).Gesamt, 30 + nummer);
    stufen.Neueste_Entfernen();
    EXPECT_EQ(stufen.Neueste().Gesamt, 129);
    stand.Gesamt = 500;
    stufen.Stufe_Speichern(stand);
    EXPECT_EQ(stufen.Neueste().Gesamt, 500);
    EXPECT_EQ(stufen.Stufe(1).Gesamt, 31);
}

} // namespace

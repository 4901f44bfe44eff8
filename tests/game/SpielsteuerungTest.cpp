// The game controller without a window: what a click does to a cell by what the cell holds, the
// end of a game, taking back and redoing, the hidden code, the same board again and the hint, each
// seen through the signals a window would paint from.

#include "Spielsteuerung.h"

#include "../engine/Steinwahl.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

constexpr std::uint32_t Startwert = 20261216;
// 345 stones of one colour: one group of 345 × 346 / 2 points.
constexpr quint16 Ein_Farben_Punkte = 59685;

struct TZiel {
    int Spalte;
    int Zeile;
};

std::optional<TZiel> Einzelstein(const TSpielregeln& r)
{
    return Erste_Zelle<TZiel>([&r](int s, int z) { return Ist_Stein(r.Code(s, z)) && !r.Hat_Gleichen_Nachbarn(s, z); });
}

class SpielsteuerungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The computer plays an ended game's board briefly here: its answer is waited for.
        Steuerung.Rechenzeit_Setzen(std::chrono::milliseconds(50));
        Steuerung.Zufall_Setzen(Startwert);
        Steuerung.Neues_Spielfeld();
    }

    void Tippen(const char* text)
    {
        for (const char* c = text; *c; ++c)
            Steuerung.Zeichen_Getippt(char32_t(*c));
    }

    // A group highlighted and removed; the first cell of a group on the board.
    void Gruppe_Entfernen()
    {
        const TZiel z = *Gruppenstein<TZiel>(Regeln());
        Steuerung.Zelle_Klicken(z.Spalte, z.Zeile);
        Steuerung.Zelle_Klicken(z.Spalte, z.Zeile);
    }

    // A board of one colour cleared with two clicks.
    void Ein_Farben_Spiel_Beenden()
    {
        Steuerung.Zelle_Klicken(0, 0);
        Steuerung.Zelle_Klicken(0, 0);
    }

    const TSpielregeln& Regeln() const { return Steuerung.Regeln(); }
    // The controller's adviser, whose answers the controller shows or drops.
    TTippgeber* Tippgeber() const { return Steuerung.findChild<TTippgeber*>(); }

    TSpielsteuerung Steuerung;
};

// What a left click does by what the cell holds: only a highlighted stone removes, a lone stone
// highlights nothing, an empty cell is not even shown again.
TEST_F(SpielsteuerungTest, AClickActsByWhatTheCellHolds)
{
    const struct {
        const char* Zelle;
        std::function<std::optional<TZiel>(TSpielsteuerung&)> Vorbereiten;
        int Markiert;
        bool Entfernt;
        int Ausgaben;
    } faelle[] = {
        {"plain stone of a group", [](TSpielsteuerung& s) { return Gruppenstein<TZiel>(s.Regeln()); }, 1, false, 1},
        {"highlighted stone",
         [](TSpielsteuerung& s) {
             const auto z = Gruppenstein<TZiel>(s.Regeln());
             s.Zelle_Klicken(z->Spalte, z->Zeile);
             return z;
         },
         0, true, 1},
        {"lone stone", [](TSpielsteuerung& s) { return Einzelstein(s.Regeln()); }, 0, false, 1},
        {"empty cell",
         [](TSpielsteuerung& s) {
             const auto z = Gruppenstein<TZiel>(s.Regeln());
             s.Zelle_Klicken(z->Spalte, z->Zeile);
             s.Zelle_Klicken(z->Spalte, z->Zeile);
             return std::optional<TZiel>(TZiel{z->Spalte, 0});
         },
         0, false, 0},
        // The removal left the top cell of its column empty; a click there keeps the highlight
        // of another group.
        {"empty cell beside a highlight",
         [](TSpielsteuerung& s) {
             const auto z = Gruppenstein<TZiel>(s.Regeln());
             s.Zelle_Klicken(z->Spalte, z->Zeile);
             s.Zelle_Klicken(z->Spalte, z->Zeile);
             const auto andere = Gruppenstein<TZiel>(s.Regeln());
             s.Zelle_Klicken(andere->Spalte, andere->Zeile);
             return std::optional<TZiel>(TZiel{z->Spalte, 0});
         },
         1, false, 0},
    };
    for (const auto& fall : faelle) {
        SetUp();
        const std::optional<TZiel> ziel = fall.Vorbereiten(Steuerung);
        ASSERT_TRUE(ziel) << fall.Zelle;
        const TSpielstand vorher = Regeln().Spielstand();
        QSignalSpy ausgaben(&Steuerung, &TSpielsteuerung::Brett_Geaendert);
        QSignalSpy rueck(&Steuerung, &TSpielsteuerung::Rueck_Freigegeben);

        Steuerung.Zelle_Klicken(ziel->Spalte, ziel->Zeile);
        EXPECT_EQ(Markierte(Regeln().Spielstand()) > 0, fall.Markiert > 0) << fall.Zelle;
        EXPECT_EQ(Regeln().Spielstand().Gesamt > vorher.Gesamt, fall.Entfernt) << fall.Zelle;
        EXPECT_EQ(rueck.count() == 1 && rueck[0][0].toBool(), fall.Entfernt) << fall.Zelle;
        EXPECT_EQ(ausgaben.count(), fall.Ausgaben) << fall.Zelle;
        if (fall.Ausgaben == 0) {
            EXPECT_EQ(Regeln().Spielstand(), vorher) << fall.Zelle;
        }
    }
}

TEST_F(SpielsteuerungTest, EveryCellOfANewBoardIsReportedAndTheSumsStartAtZero)
{
    QSignalSpy steine(&Steuerung, &TSpielsteuerung::Stein_Gezeichnet);
    QSignalSpy genullt(&Steuerung, &TSpielsteuerung::Anzeige_Genullt);
    QSignalSpy anzeige(&Steuerung, &TSpielsteuerung::Anzeige_Geaendert);
    QSignalSpy ausgaben(&Steuerung, &TSpielsteuerung::Brett_Geaendert);
    Steuerung.Neues_Spielfeld();
    ASSERT_EQ(steine.count(), Spaltenanzahl * Zeilenanzahl);
    for (const QList<QVariant>& stein : steine)
        EXPECT_EQ(stein[2].value<quint8>(), Regeln().Code(stein[0].toInt(), stein[1].toInt()));
    EXPECT_EQ(genullt.count(), 1);
    EXPECT_EQ(anzeige.count(), 1);
    EXPECT_EQ(ausgaben.count(), 1);
}

TEST_F(SpielsteuerungTest, TheLastRemovalEndsTheGameOnceAndLocksTheBoardUntilANewOne)
{
    Tippen("plomb2");
    Steuerung.Neues_Spielfeld();
    QSignalSpy beendet(&Steuerung, &TSpielsteuerung::Spiel_Beendet);
    QSignalSpy rueck(&Steuerung, &TSpielsteuerung::Rueck_Freigegeben);
    QSignalSpy wieder(&Steuerung, &TSpielsteuerung::Wieder_Freigegeben);
    for (int zuege = 0; !Steuerung.Spielende(); ++zuege) {
        ASSERT_EQ(beendet.count(), 0);
        ASSERT_LT(zuege, Spaltenanzahl * Zeilenanzahl);
        Gruppe_Entfernen();
    }
    EXPECT_FALSE(Regeln().Zug_Moeglich());
    ASSERT_EQ(beendet.count(), 1);
    EXPECT_EQ(beendet[0][0].value<quint16>(), Regeln().Spielstand().Gesamt);
    EXPECT_FALSE(rueck.last()[0].toBool());
    EXPECT_FALSE(wieder.last()[0].toBool());

    // A stone left over is not even shown again when clicked, and nothing is taken back.
    const TSpielstand am_ende = Regeln().Spielstand();
    const std::optional<TZiel> rest = Einzelstein(Regeln());
    ASSERT_TRUE(rest);
    QSignalSpy ausgaben(&Steuerung, &TSpielsteuerung::Brett_Geaendert);
    Steuerung.Zelle_Klicken(rest->Spalte, rest->Zeile);
    Steuerung.Zug_Zuruecknehmen();
    EXPECT_EQ(ausgaben.count(), 0);
    EXPECT_EQ(Regeln().Spielstand(), am_ende);
    EXPECT_EQ(beendet.count(), 1);

    Steuerung.Neues_Spielfeld();
    EXPECT_FALSE(Steuerung.Spielende());
    Gruppe_Entfernen();
    EXPECT_GT(Regeln().Spielstand().Gesamt, 0);
}

TEST_F(SpielsteuerungTest, TheSameBoardAgainIsAFreshGameThatEndsAndScoresAgain)
{
    Tippen("plomb1");
    Steuerung.Neues_Spielfeld();
    const TSpielstand gegeben = Regeln().Spielstand();
    // The code for the next board does not change the board dealt again.
    Tippen("plomb4");
    QSignalSpy beendet(&Steuerung, &TSpielsteuerung::Spiel_Beendet);
    for (int runde = 0; runde < 2; ++runde) {
        Ein_Farben_Spiel_Beenden();
        EXPECT_TRUE(Steuerung.Spielende());
        Steuerung.Spielfeld_Wiederholen();
        EXPECT_FALSE(Steuerung.Spielende());
        EXPECT_EQ(Regeln().Spielstand(), gegeben);
        EXPECT_EQ(Regeln().Stufen().Anzahl(), 0);
    }
    ASSERT_EQ(beendet.count(), 2);
    EXPECT_EQ(beendet[0][0].value<quint16>(), Ein_Farben_Punkte);
    EXPECT_EQ(beendet[1][0].value<quint16>(), Ein_Farben_Punkte);
    EXPECT_EQ(Regeln().Farbanzahl(), 4);
}

// The board of the day depends on the player's local date alone: the same in the first and the
// last second of a day, another the next day, dealt again as itself, and always of five colours
// while the hidden code keeps acting on the next new board.
TEST_F(SpielsteuerungTest, TheBoardOfTheDayComesFromTheLocalDateAlone)
{
    Tippen("plomb1");
    const QDate tag(2026, 12, 20);
    Steuerung.Spiel_Des_Tages(QDateTime(tag, QTime(0, 0, 1)));
    const TSpielstand morgens = Regeln().Spielstand();
    EXPECT_EQ(Regeln().Ausgabe().Farbanzahl, 5);
    Gruppe_Entfernen();
    Steuerung.Spiel_Des_Tages(QDateTime(tag, QTime(23, 59, 59)));
    EXPECT_EQ(Regeln().Spielstand(), morgens);
    EXPECT_EQ(Regeln().Stufen().Anzahl(), 0);
    Gruppe_Entfernen();
    Steuerung.Spielfeld_Wiederholen();
    EXPECT_EQ(Regeln().Spielstand(), morgens);
    Steuerung.Spiel_Des_Tages(QDateTime(tag.addDays(1), QTime(0, 0, 1)));
    EXPECT_NE(Regeln().Spielstand(), morgens);
    EXPECT_EQ(Regeln().Ausgabe().Farbanzahl, 5);
    Steuerung.Neues_Spielfeld();
    EXPECT_EQ(Regeln().Ausgabe().Farbanzahl, 1);
}

// After a game's end the computer plays its board; its line is then shown on the board dealt again,
// each group highlighted with its points before a click or Space removes it, without touching the
// kept game or letting anything be taken back; Escape puts the ended game back, and a new board
// ends the showing.
TEST_F(SpielsteuerungTest, AfterTheEndTheComputersLineIsShownStepByStepAndEscapeGivesTheGameBack)
{
    QSignalSpy bekannt(&Steuerung, &TSpielsteuerung::Rechnerspiel_Bekannt);
    Steuerung.Loesung_Zeigen();
    EXPECT_FALSE(Steuerung.Zeigt_Loesung());
    while (Regeln().Zug_Moeglich())
        Gruppe_Entfernen();
    ASSERT_TRUE(Steuerung.Spielende());
    const TSpielstand ende = Regeln().Spielstand();
    ASSERT_TRUE(bekannt.wait(30000));
    const auto linie = Steuerung.Rechnerlinie();
    ASSERT_TRUE(linie);
    EXPECT_EQ(bekannt[0][0].value<TAusgabe>(), Regeln().Ausgabe());
    EXPECT_EQ(bekannt[0][1].value<quint32>(), linie->Punkte);

    QSignalSpy geaendert(&Steuerung, &TSpielsteuerung::Partie_Geaendert);
    QSignalSpy rueck(&Steuerung, &TSpielsteuerung::Rueck_Freigegeben);
    Steuerung.Loesung_Zeigen();
    ASSERT_TRUE(Steuerung.Zeigt_Loesung());
    for (const auto& [spalte, zeile] : linie->Zuege) {
        EXPECT_TRUE(Ist_Markiert(Regeln().Code(spalte, zeile))) << spalte << "," << zeile;
        EXPECT_GT(Regeln().Auswahl(), 0u);
        Steuerung.Zelle_Klicken(Spaltenanzahl - 1, 0);
    }
    EXPECT_EQ(Regeln().Spielstand().Gesamt, linie->Punkte);
    EXPECT_FALSE(Regeln().Zug_Moeglich());
    EXPECT_EQ(geaendert.count(), 0);
    for (const QList<QVariant>& freigabe : rueck)
        EXPECT_FALSE(freigabe[0].toBool());

    Steuerung.Auswahl_Abbrechen();
    EXPECT_FALSE(Steuerung.Zeigt_Loesung());
    EXPECT_TRUE(Steuerung.Spielende());
    EXPECT_EQ(Regeln().Spielstand(), ende);
    ASSERT_FALSE(rueck.isEmpty());
    EXPECT_FALSE(rueck.last()[0].toBool());
    Steuerung.Zug_Zuruecknehmen();
    EXPECT_EQ(Regeln().Spielstand(), ende);

    Steuerung.Loesung_Zeigen();
    ASSERT_TRUE(Steuerung.Zeigt_Loesung());
    Steuerung.Neues_Spielfeld();
    EXPECT_FALSE(Steuerung.Zeigt_Loesung());
    EXPECT_FALSE(Steuerung.Spielende());
    EXPECT_FALSE(Steuerung.Rechnerlinie());
}

TEST_F(SpielsteuerungTest, TakingBackAndRedoingShowTheBoardAndTheCountsAndSayWhatIsLeft)
{
    const TSpielstand gegeben = Regeln().Spielstand();
    QSignalSpy rueck(&Steuerung, &TSpielsteuerung::Rueck_Freigegeben);
    QSignalSpy wieder(&Steuerung, &TSpielsteuerung::Wieder_Freigegeben);
    Gruppe_Entfernen();
    const TSpielstand entfernt = Regeln().Spielstand();
    ASSERT_EQ(rueck.count(), 1);
    EXPECT_TRUE(rueck[0][0].toBool());

    QSignalSpy ausgaben(&Steuerung, &TSpielsteuerung::Brett_Geaendert);
    QSignalSpy anzeige(&Steuerung, &TSpielsteuerung::Anzeige_Geaendert);
    Steuerung.Zug_Zuruecknehmen();
    EXPECT_EQ(Regeln().Spielstand(), gegeben);
    EXPECT_FALSE(rueck.last()[0].toBool());
    EXPECT_TRUE(wieder.last()[0].toBool());
    Steuerung.Zug_Wiederherstellen();
    EXPECT_EQ(Regeln().Spielstand(), entfernt);
    EXPECT_TRUE(rueck.last()[0].toBool());
    EXPECT_FALSE(wieder.last()[0].toBool());
    EXPECT_EQ(ausgaben.count(), 2);
    EXPECT_GE(anzeige.count(), 2);

    // With nothing left to redo, the command changes and shows nothing.
    ausgaben.clear();
    Steuerung.Zug_Wiederherstellen();
    EXPECT_EQ(ausgaben.count(), 0);
    EXPECT_EQ(Regeln().Spielstand(), entfernt);
}

TEST_F(SpielsteuerungTest, ANewRemovalOrANewBoardForgetsWhatCouldBeRedone)
{
    QSignalSpy wieder(&Steuerung, &TSpielsteuerung::Wieder_Freigegeben);
    const std::function<void()> vergessen[] = {[this] { Gruppe_Entfernen(); }, [this] { Steuerung.Neues_Spielfeld(); }};
    for (const auto& vergessen_durch : vergessen) {
        Gruppe_Entfernen();
        Steuerung.Zug_Zuruecknehmen();
        ASSERT_TRUE(wieder.last()[0].toBool());
        vergessen_durch();
        EXPECT_FALSE(wieder.last()[0].toBool());
        const TSpielstand danach = Regeln().Spielstand();
        Steuerung.Zug_Wiederherstellen();
        EXPECT_EQ(Regeln().Spielstand(), danach);
    }
}

TEST_F(SpielsteuerungTest, EscapeDropsTheHighlightAndShowsIt)
{
    const TZiel z = *Gruppenstein<TZiel>(Regeln());
    Steuerung.Zelle_Klicken(z.Spalte, z.Zeile);
    ASSERT_GT(Markierte(Regeln().Spielstand()), 0);
    QSignalSpy ausgaben(&Steuerung, &TSpielsteuerung::Brett_Geaendert);
    Steuerung.Auswahl_Abbrechen();
    EXPECT_EQ(Markierte(Regeln().Spielstand()), 0);
    EXPECT_EQ(Regeln().Auswahl(), 0);
    EXPECT_EQ(ausgaben.count(), 1);
}

TEST_F(SpielsteuerungTest, TheHiddenCodeActsOnTheNextBoardOnly)
{
    Tippen("xxplomb2");
    EXPECT_EQ(Regeln().Farbanzahl(), 2);
    EXPECT_GT(Regeln().Spielstand().Anzahl[4], 0); // the board in play keeps its five colours
    Steuerung.Neues_Spielfeld();
    for (int farbe = 2; farbe < Farbenanzahl; ++farbe)
        EXPECT_EQ(Regeln().Spielstand().Anzahl[farbe], 0) << farbe;
    Tippen("plomb7");
    EXPECT_EQ(Regeln().Farbanzahl(), 2);
}

TEST_F(SpielsteuerungTest, AHintHighlightsAGroupUnlessTheBoardChangedMeanwhile)
{
    QSignalSpy antworten(Tippgeber(), &TTippgeber::Gefunden);
    QSignalSpy ausgaben(&Steuerung, &TSpielsteuerung::Brett_Geaendert);
    Steuerung.Tipp_Anfordern();
    ASSERT_TRUE(ausgaben.wait(5000));
    EXPECT_GE(Markierte(Regeln().Spielstand()), 2);
    EXPECT_GT(Regeln().Auswahl(), 0);
    EXPECT_EQ(Steuerung.Zaehlung().Tipps, 1);

    Steuerung.Auswahl_Abbrechen();
    Steuerung.Tipp_Anfordern();
    Gruppe_Entfernen();
    const TSpielstand danach = Regeln().Spielstand();
    ausgaben.clear();
    antworten.clear();
    // The answer for the board before the removal comes, and the controller has let it pass.
    ASSERT_TRUE(antworten.wait(5000));
    EXPECT_EQ(ausgaben.count(), 0);
    EXPECT_EQ(Regeln().Spielstand(), danach);
    // Only a hint shown counts.
    EXPECT_EQ(Steuerung.Zaehlung(), (TZaehlung{1, 0, 1}));
}

TEST_F(SpielsteuerungTest, AHintAskedAgainOnANewBoardAnswersForTheNewBoardOnly)
{
    QSignalSpy antworten(Tippgeber(), &TTippgeber::Gefunden);
    QSignalSpy gezeigt(&Steuerung, &TSpielsteuerung::Tipp_Gezeigt);
    Steuerung.Tipp_Anfordern();
    Steuerung.Neues_Spielfeld();
    const TSpielstand neu = Regeln().Spielstand();
    Steuerung.Tipp_Anfordern();
    ASSERT_TRUE(gezeigt.wait(20000));
    // The second search starts only after the first came back, so an answer for the first board
    // would have come before, and with it shown the second search would still run.
    EXPECT_EQ(antworten.count(), 1);
    EXPECT_FALSE(Tippgeber()->Sucht());
    ASSERT_EQ(gezeigt.count(), 1);
    const int spalte = gezeigt[0][0].toInt(), zeile = gezeigt[0][1].toInt();
    // A stone of the new board, highlighted with its group; nothing removed.
    EXPECT_TRUE(Ist_Stein(neu.Feld[spalte][zeile])) << spalte << "," << zeile;
    EXPECT_TRUE(Ist_Markiert(Regeln().Code(spalte, zeile)));
    EXPECT_GE(Markierte(Regeln().Spielstand()), 2);
    EXPECT_EQ(Regeln().Spielstand().Gesamt, neu.Gesamt);
    EXPECT_EQ(Regeln().Spielstand().Anzahl, neu.Anzahl);
}

} // namespace

// The game is to be kept after every change for good, and only then: not after a highlight, an
// Escape, or the removal that ends the game (whose file goes).
TEST_F(SpielsteuerungTest, EveryChangeForGoodSaysTheGameChangedAndNothingElseDoes)
{
    QSignalSpy geaendert(&Steuerung, &TSpielsteuerung::Partie_Geaendert);
    const struct {
        const char* Name;
        std::function<void()> Tun;
        int Erwartet;
    } faelle[] = {
        {"highlight",
         [this] {
             const TZiel z = *Gruppenstein<TZiel>(Regeln());
             Steuerung.Zelle_Klicken(z.Spalte, z.Zeile);
         },
         0},
        {"escape", [this] { Steuerung.Auswahl_Abbrechen(); }, 0},
        {"removal", [this] { Gruppe_Entfernen(); }, 1},
        {"take-back", [this] { Steuerung.Zug_Zuruecknehmen(); }, 1},
        {"redo", [this] { Steuerung.Zug_Wiederherstellen(); }, 1},
        {"new board", [this] { Steuerung.Neues_Spielfeld(); }, 1},
        {"same board", [this] { Steuerung.Spielfeld_Wiederholen(); }, 1},
        {"board of the day", [this] { Steuerung.Spiel_Des_Tages(QDateTime(QDate(2026, 12, 20), QTime(12, 0))); }, 1},
    };
    for (const auto& fall : faelle) {
        geaendert.clear();
        fall.Tun();
        EXPECT_EQ(geaendert.count(), fall.Erwartet) << fall.Name;
    }
    Tippen("plomb1");
    Steuerung.Neues_Spielfeld();
    geaendert.clear();
    Ein_Farben_Spiel_Beenden();
    EXPECT_TRUE(Steuerung.Spielende());
    EXPECT_EQ(geaendert.count(), 0);
}

// A kept game put back into a controller that has shown nothing yet, as at the start: every cell
// is drawn, both histories work as before, and the same board again deals the kept game's board.
TEST_F(SpielsteuerungTest, AKeptGameGoesOnWhereItWas)
{
    Gruppe_Entfernen();
    Gruppe_Entfernen();
    Steuerung.Zug_Zuruecknehmen();
    TSpielsteuerung andere;
    QSignalSpy steine(&andere, &TSpielsteuerung::Stein_Gezeichnet);
    QSignalSpy rueck(&andere, &TSpielsteuerung::Rueck_Freigegeben);
    QSignalSpy wieder(&andere, &TSpielsteuerung::Wieder_Freigegeben);
    andere.Partie_Fortsetzen(Steuerung.Partie());
    EXPECT_EQ(andere.Regeln().Spielstand(), Regeln().Spielstand());
    EXPECT_EQ(andere.Zaehlung(), (TZaehlung{2, 1, 0}));
    EXPECT_EQ(steine.count(), Spaltenanzahl * Zeilenanzahl);
    ASSERT_FALSE(rueck.isEmpty());
    ASSERT_FALSE(wieder.isEmpty());
    EXPECT_TRUE(rueck.last()[0].toBool());
    EXPECT_TRUE(wieder.last()[0].toBool());
    EXPECT_FALSE(andere.Spielende());

    for (auto* steuerung : {&Steuerung, &andere})
        steuerung->Zug_Wiederherstellen();
    EXPECT_EQ(andere.Regeln().Spielstand(), Regeln().Spielstand());
    EXPECT_EQ(andere.Partie().Zaehlung, (TZaehlung{3, 1, 0}));
    for (auto* steuerung : {&Steuerung, &andere})
        steuerung->Spielfeld_Wiederholen();
    EXPECT_EQ(andere.Regeln().Spielstand(), Regeln().Spielstand());
    EXPECT_EQ(andere.Zaehlung(), TZaehlung{});
}

// A game kept at the moment it ended, before its file went, cannot go on: a new board instead.
TEST_F(SpielsteuerungTest, AKeptGameWithNoMoveLeftGivesANewBoard)
{
    Tippen("plomb1");
    Steuerung.Neues_Spielfeld();
    Ein_Farben_Spiel_Beenden();
    TSpielsteuerung andere;
    andere.Zufall_Setzen(Startwert);
    andere.Partie_Fortsetzen(Regeln().Partie());
    EXPECT_TRUE(andere.Regeln().Zug_Moeglich());
    EXPECT_EQ(andere.Regeln().Spielstand().Gesamt, 0);
    EXPECT_FALSE(andere.Spielende());
}

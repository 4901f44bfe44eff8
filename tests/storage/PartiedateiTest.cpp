// The game kept for the next start: written and read back whole, both histories included; every
// damaged or foreign form read as no game and put aside; a failed save leaves the kept game as it was.
#include "Partiedatei.h"

#include "../engine/Steinwahl.h"
#include "Fehlerdateisystem.h"
#include "Testdateien.h"

#include <QtEndian>

#include <optional>

namespace {

// A column and row pair that Gruppenstein fills with the place of a stone in a group.
struct TOrt {
    int Spalte;
    int Zeile;
};

// Highlights the first group the board has, as a player's click does.
std::optional<TOrt> Gruppe_Markieren(TSpielregeln& regeln)
{
    const auto ort = Gruppenstein<TOrt>(regeln);
    // An empty result means the board has no group, and nothing is clicked.
    if (ort)
        regeln.Auswahl_Treffen(ort->Spalte, ort->Zeile);
    return ort;
}

// Highlights and removes the first group the board has, as a player's two clicks do.
void Gruppe_Entfernen(TSpielregeln& regeln)
{
    // Removal needs the group highlighted first, so this runs Gruppe_Markieren before
    // Gruppe_Entfernen on the same place.
    if (const auto ort = Gruppe_Markieren(regeln))
        regeln.Gruppe_Entfernen(ort->Spalte, ort->Zeile);
}

// A game with removals, two of them taken back, a highlighted group, and colours of the next board
// other than the board's own.
TSpielregeln Gespielt()
{
    TSpielregeln regeln;
    // The fixed seed gives the same board on every call, so tests can compare one call of Gespielt
    // against another.
    regeln.Zufall_Setzen(4711);
    regeln.Farbanzahl_Setzen(4);
    regeln.Spiel_Zuruecksetzen();
    regeln.Spielfeld_Fuellen();
    // Twelve tries; once no group is left, the remaining ones do nothing.
    for (int i = 0; i < 12; ++i)
        Gruppe_Entfernen(regeln);
    // Two take-backs leave two steps to redo, which the round-trip test asserts.
    regeln.Zug_Zuruecknehmen();
    regeln.Zug_Zuruecknehmen();
    // Set after the board was filled with four colours, so the next board's colour count (3)
    // differs from the board's own.
    regeln.Farbanzahl_Setzen(3);
    // The highlight is left on, so encoding must cope with it; the round trip compares against the
    // position without it.
    Gruppe_Markieren(regeln);
    return regeln;
}

// Slots are numbered from 1; the ASSERT stops before indexing when the counts differ.
void Gleiche_Stufen(const TStufen& a, const TStufen& b)
{
    ASSERT_EQ(a.Anzahl(), b.Anzahl());
    for (std::uint16_t nummer = 1; nummer <= a.Anzahl(); ++nummer)
        EXPECT_EQ(a.Stufe(nummer), b.Stufe(nummer)) << "slot " << nummer;
}

// The game played, with its counts.
TPartie Gespielte_Partie()
{
    TPartie partie = Gespielt().Partie();
    // Nonzero values in all three counts, so the round trip can tell each one apart from an empty
    // count.
    partie.Zaehlung = {12, 2, 1};
    return partie;
}

QByteArray Pruefsumme_Richten(QByteArray bytes)
{
    // The last two bytes hold a CRC (ISO 3309) of everything before them, little-endian;
    // recomputing it lets a changed byte get past the checksum to the decoder's other checks.
    qToLittleEndian(qChecksum(QByteArrayView(bytes).chopped(2), Qt::ChecksumIso3309), bytes.data() + bytes.size() - 2);
    return bytes;
}

// The bytes of a game changed at one place, with the check sum made right again.
QByteArray Geaendert(qsizetype stelle, char wert)
{
    QByteArray bytes = Partiedatei::Kodieren(Gespielte_Partie());
    bytes[stelle] = wert;
    return Pruefsumme_Richten(bytes);
}

// Per the tests below, the version byte sits at Kopflaenge and the colour counts at Kopflaenge + 6
// and + 7; the six bytes from here hold the counts.
constexpr qsizetype Zaehlungsstelle = Partiedatei::Kopflaenge + 2 + 6;
constexpr qsizetype Stellung = Zaehlungsstelle + 6; // where the position starts
// Cells are stored column by column, Zeilenanzahl bytes each; for example, Zelle(1, 0) is Stellung
// + Zeilenanzahl.
constexpr qsizetype Zelle(int spalte, int zeile) { return Stellung + spalte * Zeilenanzahl + zeile; }

} // namespace

TEST(Partiedatei, AGameComesBackWholeAndPlaysOnAsBefore)
{
    TSpielregeln vorher = Gespielt();
    const auto partie = Partiedatei::Dekodieren(Partiedatei::Kodieren(Gespielte_Partie()));
    ASSERT_TRUE(partie);
    EXPECT_EQ(partie->Zaehlung, (TZaehlung{12, 2, 1}));
    EXPECT_EQ(partie->Stand, Ohne_Markierung(vorher.Spielstand()));
    EXPECT_EQ(partie->Ausgabe, vorher.Ausgabe());
    EXPECT_EQ(partie->Farbanzahl, 3);
    ASSERT_GT(vorher.Stufen().Anzahl(), 0);
    ASSERT_EQ(vorher.Wiederholbare().Anzahl(), 2);
    Gleiche_Stufen(partie->Verlauf, vorher.Stufen());
    Gleiche_Stufen(partie->Vorwaerts, vorher.Wiederholbare());

    TSpielregeln nachher;
    nachher.Partie_Setzen(*partie);
    // The decoded game has no highlight, so the highlight is cleared here to make both sides redo
    // and take back alike.
    vorher.Auswahl_Aufheben();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(nachher.Zug_Wiederherstellen());
        ASSERT_TRUE(vorher.Zug_Wiederherstellen());
        EXPECT_EQ(nachher.Spielstand(), vorher.Spielstand());
    }
    // Both sides take back equally far, and afterwards the decoded one has nothing left to take
    // back.
    while (vorher.Zug_Zuruecknehmen())
        ASSERT_TRUE(nachher.Zug_Zuruecknehmen());
    EXPECT_FALSE(nachher.Zug_Zuruecknehmen());
    EXPECT_EQ(nachher.Spielstand(), vorher.Spielstand());
}

// A file of the first version has no counts: its game comes back, counted from nothing.
TEST(Partiedatei, AGameOfTheFirstVersionComesBackWithoutCounts)
{
    // Removes the six count bytes and marks the file as version 1.
    QByteArray alt = Partiedatei::Kodieren(Gespielte_Partie()).remove(Zaehlungsstelle, 6);
    alt[Partiedatei::Kopflaenge] = 1;
    const auto partie = Partiedatei::Dekodieren(Pruefsumme_Richten(alt));
    ASSERT_TRUE(partie);
    EXPECT_EQ(partie->Stand, Gespielte_Partie().Stand);
    EXPECT_EQ(partie->Farbanzahl, 3);
    EXPECT_EQ(partie->Zaehlung, TZaehlung{});
}

TEST(Partiedatei, FullHistoriesFitTheLargestFile)
{
    TPartie partie = Gespielt().Partie();
    // Twice the maximum saves go into each history, yet the count stays at Maximum; full histories
    // then give exactly Hoechstlaenge bytes.
    for (int i = 0; i < 2 * TStufen::Maximum; ++i) {
        partie.Verlauf.Stufe_Speichern(partie.Stand);
        partie.Vorwaerts.Stufe_Speichern(partie.Stand);
    }
    const QByteArray bytes = Partiedatei::Kodieren(partie);
    EXPECT_EQ(bytes.size(), Partiedatei::Hoechstlaenge);
    ASSERT_TRUE(Partiedatei::Dekodieren(bytes));
    EXPECT_EQ(Partiedatei::Dekodieren(bytes)->Verlauf.Anzahl(), TStufen::Maximum);
}

struct TSchaden {
    const char* Name;
    QByteArray Bytes;
};

void PrintTo(const TSchaden& schaden, std::ostream* aus) { *aus << schaden.Name; }

class Beschaedigt : public ::testing::TestWithParam<TSchaden> {};

TEST_P(Beschaedigt, IsNoGame) { EXPECT_FALSE(Partiedatei::Dekodieren(GetParam().Bytes)); }

// gekippt flips one bit without fixing the checksum, so the checksum must catch it; every
// Geaendert case fixes the checksum, so the decoder's own checks must reject it.
std::vector<TSchaden> Schaeden()
{
    const QByteArray gut = Partiedatei::Kodieren(Gespielt().Partie());
    QByteArray gekippt = gut;
    gekippt[Zelle(11, 7)] = char(gekippt[Zelle(11, 7)] ^ 1);
    // The two bytes before this point are compared with Mittelspalte as the first and last column
    // in play, and the byte right after it is changed in the history case.
    constexpr qsizetype ende_der_stellung = Stellung + Partiedatei::Stellungslaenge;
    return {
        {"Empty", {}},
        {"OnlyTheHeader", gut.left(Partiedatei::Kopflaenge)},
        {"CutShortByOneByte", gut.chopped(1)},
        {"OneByteMore", gut + 'x'},
        {"ABitFlipped", gekippt},
        {"AnotherHeader", Geaendert(0, 'X')},
        {"ANewerVersion", Geaendert(Partiedatei::Kopflaenge, 3)},
        {"VersionZero", Geaendert(Partiedatei::Kopflaenge, 0)},
        {"BoardOfNoColours", Geaendert(Partiedatei::Kopflaenge + 6, 0)},
        {"BoardOfSixColours", Geaendert(Partiedatei::Kopflaenge + 6, 6)},
        {"NextBoardOfNoColours", Geaendert(Partiedatei::Kopflaenge + 7, 0)},
        {"CellCodeZero", Geaendert(Zelle(0, Letzte_Zeile), 0)},
        {"CellCodeTwelve", Geaendert(Zelle(0, Letzte_Zeile), 12)},
        {"EmptyCellUnderAStone", Geaendert(Zelle(11, Letzte_Zeile), Leer)},
        {"FirstColumnRightOfTheMiddle", Geaendert(ende_der_stellung - 2, Mittelspalte + 1)},
        {"LastColumnLeftOfTheMiddle", Geaendert(ende_der_stellung - 1, Mittelspalte - 1)},
        {"LastColumnOffTheBoard", Geaendert(ende_der_stellung - 1, Spaltenanzahl)},
        {"HistoryOfMoreThanAHundred", Geaendert(ende_der_stellung + 1, 1)},
    };
}

// Test names are taken from each case's Name.
INSTANTIATE_TEST_SUITE_P(Partiedatei, Beschaedigt, ::testing::ValuesIn(Schaeden()),
                         [](const auto& fall) { return std::string(fall.param.Name); });

// A stone outside the columns in play: the columns outside hold no stones once closed up.
TEST(Partiedatei, AStoneOutsideTheColumnsInPlayIsNoGame)
{
    TPartie partie = Gespielt().Partie();
    int spalte = partie.Stand.Erste_Spalte;
    // Finds the first column in play with a stone in the bottom row.
    while (partie.Stand.Feld[spalte][Letzte_Zeile] == Leer)
        ++spalte;
    // The column must lie left of the middle, so that moving Erste_Spalte past it stays a legal
    // first column.
    ASSERT_LT(spalte, Mittelspalte);
    partie.Stand.Erste_Spalte = spalte + 1;
    EXPECT_FALSE(Partiedatei::Dekodieren(Partiedatei::Kodieren(partie)));
    // Emptying the column left outside makes the same game valid again.
    partie.Stand.Feld[spalte].fill(Leer);
    EXPECT_TRUE(Partiedatei::Dekodieren(Partiedatei::Kodieren(partie)));
}

class Partiedateiordner : public ::testing::Test {
protected:
    QTemporaryDir Ordner;
    QString Pfad() const { return Partiedatei_Pfad(Ordner.path()); }
};

TEST_F(Partiedateiordner, WithoutAFileThereIsNoGameAndNothingIsMade)
{
    // Reading with no file must create nothing in the folder.
    EXPECT_FALSE(Partie_Lesen(Ordner.path()));
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList());
}

TEST_F(Partiedateiordner, ASavedGameIsReadBackAndForgottenAtItsEnd)
{
    const TPartie partie = Gespielt().Partie();
    Partie_Speichern(Ordner.path(), partie);
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"tavelin.spiel"});
    const auto gelesen = Partie_Lesen(Ordner.path());
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Stand, partie.Stand);
    // Forgetting deletes the file, after which reading finds no game.
    Partie_Vergessen(Ordner.path());
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList());
    EXPECT_FALSE(Partie_Lesen(Ordner.path()));
}

TEST_F(Partiedateiordner, ADamagedFileIsPutAsideWithItsBytes)
{
    const QByteArray fremd = "MORVANEK und andere Bytes";
    // An older set-aside file exists, so the test also shows it is replaced by the new damaged
    // bytes.
    Datei_Schreiben(Ordner.filePath("tavelin.spiel.defekt"), "ein älterer");
    Datei_Schreiben(Pfad(), fremd);
    EXPECT_FALSE(Partie_Lesen(Ordner.path()));
    // The damaged file no longer sits in its own place.
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"tavelin.spiel.defekt"});
    EXPECT_EQ(Datei_Inhalt(Ordner.filePath("tavelin.spiel.defekt")), fremd);
}

TEST_F(Partiedateiordner, AFailedSaveKeepsTheGameBeforeAndSaysSo)
{
    Partie_Speichern(Ordner.path(), Gespielt().Partie());
    const QByteArray vorher = Datei_Inhalt(Pfad());
    TFehlerdateisystem system;
    // The save goes through this file system set with Kurz_Schreiben(1), and the test expects it
    // to raise.
    system.Kurz_Schreiben(1);
    TPartie neu = Gespielt().Partie();
    // A different total makes the new bytes differ from the kept ones, so unchanged file bytes
    // prove the old game stayed.
    neu.Stand.Gesamt = 1;
    try {
        Partie_Speichern(Ordner.path(), neu, system);
        ADD_FAILURE() << "no error";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.Text(), QStringLiteral("Datei %1 kann nicht erstellt werden").arg(Pfad()));
    }
    EXPECT_EQ(Datei_Inhalt(Pfad()), vorher);
    // No temporary file may remain after the failure.
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"tavelin.spiel"});
}

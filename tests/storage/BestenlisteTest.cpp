/*
 * Tests TBestenliste and its high-score file morvanek.dat. The file is an eight-byte "MORVANEK"
 * header followed by 31-byte records, which the test fixes by checking sizes such as 8 + 2 * 31.
 * The tests cover several cases: creation on the first save, and conversion of an older headerless
 * file whose records lack a date. They also cover writing through a link, clearing leftover
 * temporary files, and damaged, locked and non-regular files. Beyond those come the fallback to
 * the player's own folder, two concurrent writers, and the sort orders. Each test runs in its own
 * temporary folder with a German default locale, which is reset to C afterwards.
 */
#include "Bestenliste.h"

#include "Testdateien.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace Punktedatei;

// These are the eight bytes the conversion puts after each old record in place of a date.
const QByteArray Ohne_Datum = QByteArray::fromHex("00000000B42A25C1"); // -693594.0

// An old record is the name padded with NULs to Namenslaenge, then the points low byte first. For
// example, 50 gives 0x32 0x00. Adding the eight date bytes makes a current record. With the sizes
// checked below (101 = 8 + 2 × (Namenslaenge + 10) + 31), Namenslaenge works out to 21.
QByteArray Alter_Satz(const QByteArray& name, std::uint16_t punkte)
{
    return name.leftJustified(Namenslaenge, '\0') + char(punkte & 0xFF) + char(punkte >> 8);
}

QStringList Namen(const TPunkteListe& liste)
{
    QStringList namen;
    for (const TPunkte& punkte : liste)
        namen << punkte.Name();
    return namen;
}

class BestenlisteTest : public ::testing::Test {
protected:
    // Sorting by name follows the default locale, so the expected name orders hold only with the
    // German one.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QTemporaryDir Ordner;
    TBestenliste Liste{Ordner.path()};
    QString Pfad = Ordner.filePath(QStringLiteral("morvanek.dat"));
};

// Reading when there is no file leaves the list empty and creates nothing. The first save writes
// the header with one record, and the second save appends. Reading then sorts by points, which is
// the default, so Bernd's 40 comes before Anna's 12.
TEST_F(BestenlisteTest, WithoutAFileTheListIsEmptyAndTheFirstGameCreatesIt)
{
    Liste.Bestenliste_Lesen();
    EXPECT_TRUE(Liste.PunkteListe().empty());
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList());

    const TPunkte erstes{QStringLiteral("Anna"), 12, 45313.0};
    Liste.Punkte_Speichern(erstes);
    EXPECT_EQ(Datei_Inhalt(Pfad), QByteArray("MORVANEK") + Satz_Kodieren(erstes));
    Liste.Punkte_Speichern({QStringLiteral("Bernd"), 40, 45314.0});
    EXPECT_EQ(QFileInfo(Pfad).size(), 8 + 2 * 31);
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"morvanek.dat"});

    Liste.Bestenliste_Lesen();
    EXPECT_EQ(Namen(Liste.PunkteListe()), (QStringList{"Bernd", "Anna"}));
}

// Runs the conversion once for each sort column.
class Umwandlung : public BestenlisteTest, public ::testing::WithParamInterface<int> {};

TEST_P(Umwandlung, AnOlderFileBecomesACurrentOneInTheOrderOfTheSortColumn)
{
    // The empty record in the middle (no name, 0 points) is dropped by the conversion, which
    // leaves 8 + 2 × 31 + 31 = 101 bytes.
    Datei_Schreiben(Pfad, Alter_Satz("Zora", 50) + Alter_Satz("", 0) + Alter_Satz("Anton", 10));
    Liste.SortSpalte_Setzen(GetParam());
    Liste.Bestenliste_Lesen(); // the list is to be emptied by the conversion
    const TPunkte neu{QStringLiteral("Neu"), 30, 45313.0};
    Liste.Punkte_Speichern(neu);

    const QByteArray zora = Alter_Satz("Zora", 50) + Ohne_Datum;
    const QByteArray anton = Alter_Satz("Anton", 10) + Ohne_Datum;
    // By name, Anton comes before Zora. By date, both are undated, and by points 50 beats 10, so
    // Zora comes first for both of those orders. The new record is appended after the converted
    // ones.
    const QByteArray alte = GetParam() == TBestenliste::Nach_Name ? anton + zora : zora + anton;
    EXPECT_EQ(Datei_Inhalt(Pfad), QByteArray("MORVANEK") + alte + Satz_Kodieren(neu));
    EXPECT_EQ(QFileInfo(Pfad).size(), 101);
    EXPECT_TRUE(Liste.PunkteListe().empty());
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"morvanek.dat"});
}

INSTANTIATE_TEST_SUITE_P(Spalten, Umwandlung,
                         ::testing::Values(TBestenliste::Nach_Datum, TBestenliste::Nach_Name,
                                           TBestenliste::Nach_Punkten));

// A player may keep the file elsewhere and leave a link in the program's folder.
TEST_F(BestenlisteTest, AConversionThroughALinkConvertsTheFileItLeadsTo)
{
    ASSERT_TRUE(QDir(Ordner.path()).mkdir("woanders"));
    const QString ziel = Ordner.filePath("woanders/punkte.dat");
    Datei_Schreiben(ziel, Alter_Satz("Alt", 5));
    ASSERT_TRUE(QFile::link(ziel, Pfad));
    const TPunkte neu{QStringLiteral("Neu"), 30, 45313.0};
    // The first save converts the old file and the second appends to it. The link stays a link,
    // and only the file it leads to changes, without leftovers beside it.
    Liste.Punkte_Speichern(neu);
    Liste.Punkte_Speichern(neu);

    EXPECT_EQ(QFileInfo(Pfad).symLinkTarget(), ziel);
    EXPECT_EQ(Datei_Inhalt(ziel),
              "MORVANEK" + Alter_Satz("Alt", 5) + Ohne_Datum + Satz_Kodieren(neu) + Satz_Kodieren(neu));
    EXPECT_EQ(Ordnerinhalt(Ordner.filePath("woanders")), QStringList{"punkte.dat"});
}

// A writer killed between writing its temporary file and removing it leaves it behind; the next
// write clears such leftovers, but not the temporary file of a writer at work.
TEST_F(BestenlisteTest, AWriteRemovesTheTemporaryFilesOfAKilledWriter)
{
    Liste.Punkte_Speichern({"Erst", 1, 1.0});
    const QString zweiter_name = Ordner.filePath("morvanek.dat.k1LLed");
    // A hard link to the data file under a temporary-looking name, an older temporary file and a
    // fresh one are set up.
    ASSERT_EQ(::link(QFile::encodeName(Pfad).constData(), QFile::encodeName(zweiter_name).constData()), 0);
    Datei_Schreiben(Ordner.filePath("morvanek.dat.Umw4nd"), "MORVANEK");
    Zuruecksetzen(Ordner.filePath("morvanek.dat.Umw4nd"), 3600);
    Datei_Schreiben(Ordner.filePath("morvanek.dat.jetzt1"), "MORVANEK");

    // After this save, the hard link and Umw4nd (passed to Zuruecksetzen with 3600) are gone,
    // while jetzt1, written just now, stays. The data file still holds exactly its two records.
    Liste.Punkte_Speichern({"Dann", 2, 2.0});
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), (QStringList{"morvanek.dat", "morvanek.dat.jetzt1"}));
    EXPECT_EQ(QFileInfo(Pfad).size(), 8 + 2 * 31);
}

TEST_F(BestenlisteTest, ADamagedFileRaisesStreamReadErrorAndKeepsWhatWasRead)
{
    // The third record is cut to 30 of its 31 bytes. Reading raises the error but keeps the two
    // whole records in file order, without sorting.
    const QByteArray abgeschnitten = QByteArray("MORVANEK") + Satz_Kodieren({"Wenig", 1, 1.0})
                                     + Satz_Kodieren({"Viel", 9, 2.0}) + Satz_Kodieren({"Rest", 5, 3.0}).left(30);
    Datei_Schreiben(Pfad, abgeschnitten);
    EXPECT_EQ(Fehlertext([&] { Liste.Bestenliste_Lesen(); }), "Stream-Read-Fehler");
    EXPECT_EQ(Namen(Liste.PunkteListe()), (QStringList{"Wenig", "Viel"})); // unsorted
}

// A file that cannot be read whole blocks no save: it stays as it is for mending, and each game
// goes into morvanek.dat.neu beside it, which the error box names.
TEST_F(BestenlisteTest, ADamagedFileStaysAndTheGameGoesBesideIt)
{
    const QString daneben = Pfad + ".neu";
    const QString gespeichert = QStringLiteral("Stream-Read-Fehler\nDatei %1 ist beschädigt und bleibt unverändert. "
                                               "Ihr Ergebnis wurde in Datei %2 gespeichert.")
                                    .arg(Pfad, daneben);
    const TPunkte erstes{"Erstes", 1, 1.0};
    const TPunkte zweites{"Zweites", 2, 2.0};
    // Too short for a header, empty, or an older file cut short.
    for (const QByteArray& inhalt : {QByteArray("MORV"), QByteArray(), Alter_Satz("Alt", 3) + "kurz"}) {
        SCOPED_TRACE(inhalt.toStdString());
        Datei_Schreiben(Pfad, inhalt);
        QFile::remove(daneben);
        EXPECT_EQ(Fehlertext([&] { Liste.Bestenliste_Lesen(); }), "Stream-Read-Fehler");
        EXPECT_EQ(Fehlertext([&] { Liste.Punkte_Speichern(erstes); }), gespeichert);
        EXPECT_EQ(Fehlertext([&] { Liste.Punkte_Speichern(zweites); }), gespeichert);
        EXPECT_EQ(Datei_Inhalt(Pfad), inhalt);
        EXPECT_EQ(Datei_Inhalt(daneben), "MORVANEK" + Satz_Kodieren(erstes) + Satz_Kodieren(zweites));
        EXPECT_TRUE(Liste.PunkteListe().empty());
    }

    // When that one is damaged as well, both stay and the game cannot be stored.
    Datei_Schreiben(daneben, "MORV");
    EXPECT_EQ(Fehlertext([&] { Liste.Punkte_Speichern(erstes); }),
              QStringLiteral("Stream-Read-Fehler\nDateien %1 und %2 sind beschädigt und bleiben unverändert. "
                             "Ihr Ergebnis konnte nicht gespeichert werden.")
                  .arg(Pfad, daneben));
    EXPECT_EQ(Datei_Inhalt(daneben), "MORV");
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), (QStringList{"morvanek.dat", "morvanek.dat.neu"}));
}

// Unlike reading a cut file, which raises an error, appending trims the trailing partial bytes
// back to the last whole record before adding the new one.
TEST_F(BestenlisteTest, AnAppendCutsOffARecordLeftHalfWritten)
{
    const QByteArray ganz = QByteArray("MORVANEK") + Satz_Kodieren({"Ganz", 4, 1.0});
    Datei_Schreiben(Pfad, ganz + "halb");
    Liste.Punkte_Speichern({"Neu", 3, 2.0});
    EXPECT_EQ(Datei_Inhalt(Pfad), ganz + Satz_Kodieren({"Neu", 3, 2.0}));
}

// Umlauts come back unchanged. A name of exactly 21 characters is kept whole, and a longer one is
// cut to its first 21 characters. The points 10, 9 and 8 keep the saved order when sorted by
// points.
TEST_F(BestenlisteTest, NamesComeBackAsTheyFitTheField)
{
    const QStringList namen = {QStringLiteral("Jürgen Größe"), QStringLiteral("Einundzwanzig Zeichen"),
                               QStringLiteral("Ein viel zu langer Spielername")};
    for (int i = 0; i < namen.size(); ++i)
        Liste.Punkte_Speichern({namen[i], std::uint16_t(10 - i), 1.0});
    EXPECT_EQ(QFileInfo(Pfad).size(), 8 + 3 * 31);
    Liste.Bestenliste_Lesen();
    EXPECT_EQ(Namen(Liste.PunkteListe()), (QStringList{namen[0], namen[1], QStringLiteral("Ein viel zu langer Sp")}));
}

TEST_F(BestenlisteTest, PlacesThatCannotHoldTheFileRaiseTheirErrors)
{
    // Reading from the unwritable place gives an empty list without an error. Only saving fails.
    TBestenliste ohne_ordner(Unbeschreibbarer_Ordner(Ordner));
    ohne_ordner.Bestenliste_Lesen();
    EXPECT_TRUE(ohne_ordner.PunkteListe().empty());
    EXPECT_EQ(Fehlertext([&] {
                  ohne_ordner.Punkte_Speichern({"A", 1, 1.0});
              }),
              QStringLiteral("Datei %1 kann nicht erstellt werden").arg(ohne_ordner.Pfad()));
}

// A game that its folder cannot take (nothing can be made there, something else in the file's
// place) goes to the player's own folder, which is made when missing, and the error says where it
// went; the folder's own place stays as it was. Where the player's folder fails too, or is the
// same folder, the errors say so and nothing is stored.
TEST_F(BestenlisteTest, AGameItsFolderCannotTakeGoesToThePlayersOwnFolder)
{
    const QString kein_ordner = Unbeschreibbarer_Ordner(Ordner);
    const QString belegt = Ordner.filePath("belegt");
    ASSERT_TRUE(QDir().mkpath(belegt + "/morvanek.dat"));
    const QString eigen = Ordner.filePath("daheim/tavelin");
    const auto datei = [](const QString& ordner) { return QDir(ordner).filePath("morvanek.dat"); };
    const auto nicht_erstellbar = [&](const QString& ordner) {
        return QStringLiteral("Datei %1 kann nicht erstellt werden").arg(datei(ordner));
    };
    const QString dort = QStringLiteral("\nIhr Ergebnis wurde in Datei %1 gespeichert.").arg(datei(eigen));
    const TPunkte neu{QStringLiteral("Anna"), 12, 45313.0};
    const QByteArray alt = "MORVANEK" + Satz_Kodieren({"Alt", 1, 1.0});
    const struct {
        const char* Art;
        QString Ordner, Ausweichordner;
        QByteArray Vorher; // the file in the player's folder, null for none
        QString Meldung;
        QByteArray Nachher;
        // clang-format off
    } faelle[] = {
        {"no folder, the player's made",
         kein_ordner, eigen, {}, nicht_erstellbar(kein_ordner) + dort, "MORVANEK" + Satz_Kodieren(neu)},
        {"a folder in the file's place, the player's file appended to",
         belegt, eigen, alt, nicht_erstellbar(belegt) + dort, alt + Satz_Kodieren(neu)},
        {"the player's folder cannot be made either",
         belegt, kein_ordner + "/tavelin", {},
         nicht_erstellbar(belegt) + "\n" + nicht_erstellbar(kein_ordner + "/tavelin"), "<fehlt>"},
        {"the player's folder is the folder",
         belegt, belegt + "/", {}, nicht_erstellbar(belegt), "<fehlt>"},
        // clang-format on
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Art);
        // Each case starts without the player's folder unless it writes an earlier file there.
        ASSERT_TRUE(QDir(Ordner.filePath("daheim")).removeRecursively());
        if (!fall.Vorher.isNull()) {
            ASSERT_TRUE(QDir().mkpath(eigen));
            Datei_Schreiben(datei(eigen), fall.Vorher);
        }
        // The second argument is the player's own folder, used when the first folder cannot take
        // the file.
        TBestenliste liste(fall.Ordner, fall.Ausweichordner);
        EXPECT_EQ(Fehlertext([&] { liste.Punkte_Speichern(neu); }), fall.Meldung);
        // "<fehlt>" is what the cases expect from Datei_Inhalt when no file was written in the
        // player's folder.
        EXPECT_EQ(Datei_Inhalt(datei(eigen)), fall.Nachher);
        // Neither the unwritable place nor the folder in the file's place is changed by any case.
        EXPECT_EQ(Datei_Inhalt(kein_ordner), "x");
        EXPECT_TRUE(QFileInfo(datei(belegt)).isDir());
    }
}

// A file that another program keeps locked takes nothing, and the game does not go elsewhere
// either: the error says the file is locked, so that trying again keeps the list in one file.
TEST_F(BestenlisteTest, AFileLockedLongerThanTheWaitTakesNothing)
{
    const QByteArray alt = "MORVANEK" + Satz_Kodieren({"Alt", 1, 1.0});
    Datei_Schreiben(Pfad, alt);
    // The file is held under an exclusive lock while the list waits only 50 ms for it.
    const TSperrhalter halter(Pfad, LOCK_EX);
    const QString eigen = Ordner.filePath("daheim");
    TBestenliste liste(Ordner.path(), eigen, std::chrono::milliseconds(50));
    const QString gesperrt = QStringLiteral("Datei %1 ist von einem anderen Programm gesperrt").arg(Pfad);
    EXPECT_EQ(Sperrfehlertext([&] { liste.Punkte_Speichern({"Neu", 2, 2.0}); }), gesperrt);
    EXPECT_EQ(Datei_Inhalt(Pfad), alt);
    // The player's folder is not even created, so a later retry writes to the same file.
    EXPECT_FALSE(QFileInfo::exists(eigen));
    EXPECT_EQ(Sperrfehlertext([&] { liste.Bestenliste_Lesen(); }), gesperrt);
}

// A folder, a pipe or a device in the file's place is no file: reading it says so, without
// blocking on the pipe and without keeping the records of an earlier read, and storing says that
// no file can be made there. What is there stays.
TEST_F(BestenlisteTest, WhatIsNoRegularFileCannotBeOpened)
{
    const struct {
        const char* Art;
        std::function<bool(const QString&)> Anlegen;
    } faelle[] = {
        {"Ordner", [](const QString& pfad) { return QDir().mkdir(pfad); }},
        {"Pipe", [](const QString& pfad) { return ::mkfifo(QFile::encodeName(pfad).constData(), 0644) == 0; }},
        {"Geraet", [](const QString& pfad) { return QFile::link(QStringLiteral("/dev/zero"), pfad); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Art);
        // A record is read first, so that the failed read below must clear it rather than keep it.
        Datei_Schreiben(Pfad, "MORVANEK" + Satz_Kodieren({"Alt", 1, 1.0}));
        Liste.Bestenliste_Lesen();
        ASSERT_EQ(Liste.PunkteListe().size(), 1u);
        ASSERT_TRUE(QFile::remove(Pfad));
        ASSERT_TRUE(fall.Anlegen(Pfad));

        EXPECT_EQ(Fehlertext([&] { Liste.Bestenliste_Lesen(); }),
                  QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(Pfad));
        EXPECT_TRUE(Liste.PunkteListe().empty());
        EXPECT_EQ(Fehlertext([&] {
                      Liste.Punkte_Speichern({"A", 1, 1.0});
                  }),
                  QStringLiteral("Datei %1 kann nicht erstellt werden").arg(Pfad));
        EXPECT_FALSE(QFileInfo(Pfad).isFile());
        EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"morvanek.dat"});
        // A folder needs rmdir, while the pipe and the link are removed as files.
        ASSERT_TRUE(QDir().rmdir(Pfad) || QFile::remove(Pfad));
    }
}

TEST_F(BestenlisteTest, TwoWritersNeitherInterleaveNorLoseRecords)
{
    constexpr int je_schreiber = 50;
    // Each thread uses its own TBestenliste on the same folder. Any interleaved or lost write
    // would show up as a wrong count or a read error below.
    auto schreiben = [this](const QString& name) {
        TBestenliste liste(Ordner.path());
        for (int i = 0; i < je_schreiber; ++i)
            liste.Punkte_Speichern({name, std::uint16_t(i + 1), 1.0});
    };
    std::thread erster(schreiben, QStringLiteral("Erster"));
    std::thread zweiter(schreiben, QStringLiteral("Zweiter"));
    erster.join();
    zweiter.join();
    Liste.Bestenliste_Lesen();
    // All 100 records are present, exactly 50 of them from each writer, and no temporary file is
    // left.
    EXPECT_EQ(Liste.PunkteListe().size(), 2u * je_schreiber);
    EXPECT_EQ(Namen(Liste.PunkteListe()).count("Erster"), je_schreiber);
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"morvanek.dat"});
}

class Sortierung : public BestenlisteTest {
protected:
    void SetUp() override
    {
        BestenlisteTest::SetUp();
        QByteArray inhalt("MORVANEK");
        // The records include ties in date and points, two names differing only in case, an
        // umlaut, a record with Kein_Datum, and one whose date is NaN.
        for (const TPunkte& punkte : std::initializer_list<TPunkte>{{"Bernd", 10, 45000.5},
                                                                    {"Anna", 30, 45000.5},
                                                                    {"anna", 5, 44000.0},
                                                                    {QStringLiteral("Ärger"), 30, 46000.0},
                                                                    {"", 7, TPunkte::Kein_Datum},
                                                                    {"Zoe", 20, std::nan("")}})
            inhalt += Satz_Kodieren(punkte);
        Datei_Schreiben(Pfad, inhalt);
    }

    // Every neighbouring pair in order under the comparison, which is antisymmetric.
    void Folgt_Dem_Vergleich() const
    {
        const TPunkteListe& liste = Liste.PunkteListe();
        for (std::size_t i = 0; i + 1 < liste.size(); ++i) {
            // Each pair must compare as not greater, and a strict "less" one way must be a strict
            // "greater" the other way.
            const int vorwaerts = Liste.Bestenliste_Vergleich(liste[i], liste[i + 1]);
            EXPECT_LE(vorwaerts, 0) << "at " << i;
            EXPECT_EQ((vorwaerts < 0), Liste.Bestenliste_Vergleich(liste[i + 1], liste[i]) > 0) << "at " << i;
        }
    }
};

TEST_F(Sortierung, ByDateNewestFirstThenMorePoints)
{
    Liste.SortSpalte_Setzen(TBestenliste::Nach_Datum);
    Liste.Bestenliste_Lesen();
    // A date that is no number (a damaged file) sorts as the oldest.
    EXPECT_EQ(Namen(Liste.PunkteListe()), (QStringList{QStringLiteral("Ärger"), "Anna", "Bernd", "anna", "", "Zoe"}));
    Folgt_Dem_Vergleich();
}

TEST_F(Sortierung, ByNameInTheLocaleCaseSensitiveThenMorePoints)
{
    Liste.SortSpalte_Setzen(TBestenliste::Nach_Name);
    Liste.Bestenliste_Lesen();
    // "anna" and "Anna" differ, so the points do not decide between them.
    EXPECT_EQ(Namen(Liste.PunkteListe()), (QStringList{"", "anna", "Anna", QStringLiteral("Ärger"), "Bernd", "Zoe"}));
    Folgt_Dem_Vergleich();
    // For equal names, the record with more points comes first, so the one with 1 point compares
    // as greater.
    EXPECT_EQ(Liste.Bestenliste_Vergleich({"Bea", 1, 1.0}, {"Bea", 2, 3.0}), 1);
}

// The same name many times, beside others: each name's records stay together, most points first.
TEST_F(BestenlisteTest, ByNameTheRecordsOfOneNameGoByPoints)
{
    QByteArray inhalt("MORVANEK");
    for (const TPunkte& punkte : std::initializer_list<TPunkte>{{"Bea", 1, 1.0},
                                                                {"bea", 5, 2.0},
                                                                {"Bea", 9, 3.0},
                                                                {QStringLiteral("\u00C4rger"), 2, 4.0},
                                                                {"Bea", 4, 5.0},
                                                                {"Arzt", 3, 6.0}})
        inhalt += Satz_Kodieren(punkte);
    Datei_Schreiben(Pfad, inhalt);
    Liste.SortSpalte_Setzen(TBestenliste::Nach_Name);
    Liste.Bestenliste_Lesen();
    std::vector<int> punkte;
    for (const TPunkte& satz : Liste.PunkteListe())
        punkte.push_back(satz.Punkte);
    EXPECT_EQ(Namen(Liste.PunkteListe()),
              (QStringList{QStringLiteral("\u00C4rger"), "Arzt", "bea", "Bea", "Bea", "Bea"}));
    EXPECT_EQ(punkte, (std::vector<int>{2, 3, 5, 9, 4, 1}));
}

TEST_F(Sortierung, ByPointsMostFirstWithTiesInEitherOrder)
{
    // No column is set, so the default order by points applies.
    Liste.Bestenliste_Lesen();
    std::vector<int> punkte;
    for (const TPunkte& satz : Liste.PunkteListe())
        punkte.push_back(satz.Punkte);
    EXPECT_EQ(punkte, (std::vector<int>{30, 30, 20, 10, 7, 5}));
    Folgt_Dem_Vergleich();
    EXPECT_EQ(Liste.Bestenliste_Vergleich({"A", 30, 1.0}, {"B", 30, 2.0}), 0);
}

TEST_F(Sortierung, AnyOtherColumnTakesAllRecordsAsEqual)
{
    // Column 3 is none of the named ones. All six records are still read, and every pair compares
    // equal.
    Liste.SortSpalte_Setzen(3);
    Liste.Bestenliste_Lesen();
    EXPECT_EQ(Liste.PunkteListe().size(), 6u);
    EXPECT_EQ(Liste.Bestenliste_Vergleich({"A", 1, 1.0}, {"B", 2, 2.0}), 0);
}

} // namespace

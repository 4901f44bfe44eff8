#include "Bestenliste.h"

#include "Testdateien.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <thread>

namespace {

using namespace Punktedatei;

const QByteArray Ohne_Datum = QByteArray::fromHex("00000000B42A25C1"); // -693594.0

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
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QTemporaryDir Ordner;
    TBestenliste Liste{Ordner.path()};
    QString Pfad = Ordner.filePath(QStringLiteral("morvanek.dat"));
};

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

class Umwandlung : public BestenlisteTest, public ::testing::WithParamInterface<int> {};

TEST_P(Umwandlung, AnOlderFileBecomesACurrentOneInTheOrderOfTheSortColumn)
{
    Datei_Schreiben(Pfad, Alter_Satz("Zora", 50) + Alter_Satz("", 0) + Alter_Satz("Anton", 10));
    Liste.SortSpalte_Setzen(GetParam());
    Liste.Bestenliste_Lesen(); // the list is to be emptied by the conversion
    const TPunkte neu{QStringLiteral("Neu"), 30, 45313.0};
    Liste.Punkte_Speichern(neu);

    const QByteArray zora = Alter_Satz("Zora", 50) + Ohne_Datum;
    const QByteArray anton = Alter_Satz("Anton", 10) + Ohne_Datum;
    const QByteArray alte = GetParam() == TBestenliste::Nach_Name ? anton + zora : zora + anton;
    EXPECT_EQ(Datei_Inhalt(Pfad), QByteArray("MORVANEK") + alte + Satz_Kodieren(neu));
    EXPECT_EQ(QFileInfo(Pfad).size(), 101);
    EXPECT_TRUE(Liste.PunkteListe().empty());
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"morvanek.dat"});
}

INSTANTIATE_TEST_SUITE_P(Spalten, Umwandlung,
                         ::testing::Values(TBestenliste::Nach_Datum, TBestenliste::Nach_Name, TBestenliste::Nach_Punkten));

TEST_F(BestenlisteTest, ADamagedFileRaisesStreamReadErrorAndKeepsWhatWasRead)
{
    const QByteArray abgeschnitten = QByteArray("MORVANEK") + Satz_Kodieren({"Wenig", 1, 1.0})
                                     + Satz_Kodieren({"Viel", 9, 2.0}) + Satz_Kodieren({"Rest", 5, 3.0}).left(30);
    Datei_Schreiben(Pfad, abgeschnitten);
    EXPECT_EQ(Fehlertext([&] { Liste.Bestenliste_Lesen(); }), "Stream-Read-Fehler");
    EXPECT_EQ(Namen(Liste.PunkteListe()), (QStringList{"Wenig", "Viel"})); // unsorted

    // Too short for a header, or an older file cut short: nothing is written.
    for (const QByteArray& inhalt : {QByteArray("MORV"), Alter_Satz("Alt", 3) + "kurz"}) {
        Datei_Schreiben(Pfad, inhalt);
        EXPECT_EQ(Fehlertext([&] { Liste.Punkte_Speichern({"Neu", 1, 1.0}); }), "Stream-Read-Fehler");
        EXPECT_EQ(Datei_Inhalt(Pfad), inhalt);
    }
}

TEST_F(BestenlisteTest, AnAppendCutsOffARecordLeftHalfWritten)
{
    const QByteArray ganz = QByteArray("MORVANEK") + Satz_Kodieren({"Ganz", 4, 1.0});
    Datei_Schreiben(Pfad, ganz + "halb");
    Liste.Punkte_Speichern({"Neu", 3, 2.0});
    EXPECT_EQ(Datei_Inhalt(Pfad), ganz + Satz_Kodieren({"Neu", 3, 2.0}));
}

TEST_F(BestenlisteTest, NamesComeBackAsTheyFitTheField)
{
    const QStringList namen = {QStringLiteral("Jürgen Größe"), QStringLiteral("Einundzwanzig Zeichen"),
                               QStringLiteral("Ein viel zu langer Spielername")};
    for (int i = 0; i < namen.size(); ++i)
        Liste.Punkte_Speichern({namen[i], std::uint16_t(10 - i), 1.0});
    EXPECT_EQ(QFileInfo(Pfad).size(), 8 + 3 * 31);
    Liste.Bestenliste_Lesen();
    EXPECT_EQ(Namen(Liste.PunkteListe()),
              (QStringList{namen[0], namen[1], QStringLiteral("Ein viel zu langer Sp")}));
}

TEST_F(BestenlisteTest, PlacesThatCannotHoldTheFileRaiseTheirErrors)
{
    TBestenliste ohne_ordner(Unbeschreibbarer_Ordner(Ordner));
    ohne_ordner.Bestenliste_Lesen();
    EXPECT_TRUE(ohne_ordner.PunkteListe().empty());
    EXPECT_EQ(Fehlertext([&] { ohne_ordner.Punkte_Speichern({"A", 1, 1.0}); }),
              QStringLiteral("Datei %1 kann nicht erstellt werden").arg(ohne_ordner.Pfad()));

    // A folder of the file's name is no file: there is nothing to read, and no file can be made.
    ASSERT_TRUE(QDir().mkdir(Pfad));
    Liste.Bestenliste_Lesen();
    EXPECT_TRUE(Liste.PunkteListe().empty());
    EXPECT_EQ(Fehlertext([&] { Liste.Punkte_Speichern({"A", 1, 1.0}); }),
              QStringLiteral("Datei %1 kann nicht erstellt werden").arg(Pfad));
}

TEST_F(BestenlisteTest, TwoWritersNeitherInterleaveNorLoseRecords)
{
    constexpr int je_schreiber = 50;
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
        for (const TPunkte& punkte : std::initializer_list<TPunkte>{
                 {"Bernd", 10, 45000.5},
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
            const int vorwaerts = Liste.Bestenliste_Vergleich(liste[i], liste[i + 1]);
            EXPECT_LE(vorwaerts, 0) << "at " << i;
            EXPECT_EQ(vorwaerts < 0, Liste.Bestenliste_Vergleich(liste[i + 1], liste[i]) > 0) << "at " << i;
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
    EXPECT_EQ(Liste.Bestenliste_Vergleich({"Bea", 1, 1.0}, {"Bea", 2, 3.0}), 1);
}

// The same name many times, beside others: each name's records stay together, most points first.
TEST_F(BestenlisteTest, ByNameTheRecordsOfOneNameGoByPoints)
{
    QByteArray inhalt("MORVANEK");
    for (const TPunkte& punkte : std::initializer_list<TPunkte>{
             {"Bea", 1, 1.0}, {"bea", 5, 2.0}, {"Bea", 9, 3.0}, {QStringLiteral("\u00C4rger"), 2, 4.0}, {"Bea", 4, 5.0}, {"Arzt", 3, 6.0}})
        inhalt += Satz_Kodieren(punkte);
    Datei_Schreiben(Pfad, inhalt);
    Liste.SortSpalte_Setzen(TBestenliste::Nach_Name);
    Liste.Bestenliste_Lesen();
    std::vector<int> punkte;
    for (const TPunkte& satz : Liste.PunkteListe())
        punkte.push_back(satz.Punkte);
    EXPECT_EQ(Namen(Liste.PunkteListe()), (QStringList{QStringLiteral("\u00C4rger"), "Arzt", "bea", "Bea", "Bea", "Bea"}));
    EXPECT_EQ(punkte, (std::vector<int>{2, 3, 5, 9, 4, 1}));
}

TEST_F(Sortierung, ByPointsMostFirstWithTiesInEitherOrder)
{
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
    Liste.SortSpalte_Setzen(3);
    Liste.Bestenliste_Lesen();
    EXPECT_EQ(Liste.PunkteListe().size(), 6u);
    EXPECT_EQ(Liste.Bestenliste_Vergleich({"A", 1, 1.0}, {"B", 2, 2.0}), 0);
}

} // namespace

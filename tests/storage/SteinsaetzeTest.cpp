// The stone sets: which folders count as sets and in what order, which set SetNr selects, loading
// the ten images and their larger pictures with their progress positions, missing and broken stone
// files, and stepping through the sets either way.
#include "BmpKopf.h"
#include "Fehler.h"
#include "Sonderdateien.h"
#include "Steinsaetze.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A stone of one flat colour that names its set and its number.
QRgb Steinfarbe(int set, int n) { return qRgb(set * 40, n * 20, 90); }

class Steinsaetze : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override
    {
        QLocale::setDefault(Gebietsschema);
        QDir::setCurrent(Arbeitsordner);
    }

    QString Ordnerpfad(const QString& name) const { return QDir(Programmordner.path()).filePath(name); }

    // Writes Steine<von> to Steine<bis> of the set folder (the program folder itself for "").
    void Set_Anlegen(const QString& name, int set, int von = 1, int bis = 10) const
    {
        QDir(Programmordner.path()).mkpath(name.isEmpty() ? "." : name);
        for (int n = von; n <= bis; ++n) {
            QImage stein(32, 32, QImage::Format_RGB32);
            stein.fill(Steinfarbe(set, n));
            ASSERT_TRUE(stein.save(QDir(Ordnerpfad(name)).filePath(QString("Steine%1.bmp").arg(n)), "BMP"));
        }
    }

    QStringList Namen(const QStringList& SetListe) const
    {
        QStringList namen;
        for (const QString& pfad : SetListe) {
            EXPECT_EQ(QFileInfo(pfad).path(), Programmordner.path()) << pfad.toStdString();
            namen.append(QFileInfo(pfad).fileName());
        }
        return namen;
    }

    // For each of Steinbilder[1..10] the set it came from; -1 for an empty image.
    static std::vector<int> Herkunft(const TSteinbilder& bilder)
    {
        std::vector<int> sets;
        for (int n = 1; n <= 10; ++n) {
            int set = bilder[n].isNull() ? -1 : -2;
            for (int s = 0; s < 5; ++s)
                if (!bilder[n].isNull() && bilder[n].pixel(31, 31) == Steinfarbe(s, n))
                    set = s;
            sets.push_back(set);
        }
        return sets;
    }

    static std::vector<int> Alle(int set) { return std::vector<int>(10, set); }

    const QLocale Gebietsschema;
    const QString Arbeitsordner = QDir::currentPath();
    QTemporaryDir Programmordner;
    TSteinbilder Steinbilder;
    TBildbudget Budget;
};

TEST_F(Steinsaetze, OnlyVisibleFoldersNamedSetWithoutExtensionAreSetsSortedIgnoringCase)
{
    // "ſET1" begins with a long s, which Unicode case folding would take for an s.
    for (const char* ordner : {"set_blau", "Set2", "SETS", "MySet", ".SET9", "SET.alt", "Steine", "ſET1"})
        QDir(Programmordner.path()).mkdir(ordner);
    QFile(Ordnerpfad("SETUP")).open(QIODevice::WriteOnly);
    QFile(Ordnerpfad("SETUP.bmp")).open(QIODevice::WriteOnly);

    EXPECT_EQ(Namen(Sets_Finden(Programmordner.path())), QStringList({"set_blau", "Set2", "SETS"}));
    EXPECT_EQ(Namen(Sets_Finden(Programmordner.path() + "/")), QStringList({"set_blau", "Set2", "SETS"}));
}

TEST_F(Steinsaetze, SetNrSelectsTheSetInCaseInsensitiveOrder)
{
    Set_Anlegen("SetB", 1);
    Set_Anlegen("seta", 2);
    Set_Anlegen("SETC", 3);
    const QStringList SetListe = Sets_Finden(Programmordner.path());
    ASSERT_EQ(Namen(SetListe), QStringList({"seta", "SetB", "SETC"}));

    const struct {
        int SetNr;
        int set;
        int SetNr_danach;
    } faelle[] = {
        // clang-format off
        {0, 2, 0}, {1, 1, 1}, {2, 3, 2},
        // a number from a run with more sets, or from one that found none, falls back to set 0
        {3, 2, 0}, {17, 2, 0}, {-1, 2, 0},
        // clang-format on
    };
    for (const auto& fall : faelle) {
        int SetNr = fall.SetNr;
        Steine_Laden(Steinbilder, SetListe, SetNr, Budget);
        EXPECT_EQ(Herkunft(Steinbilder), Alle(fall.set)) << "SetNr " << fall.SetNr;
        EXPECT_EQ(SetNr, fall.SetNr_danach) << "SetNr " << fall.SetNr;
    }
}

TEST_F(Steinsaetze, WithoutSetFoldersTheStonesComeFromTheWorkingFolder)
{
    Set_Anlegen("", 4);
    ASSERT_TRUE(QDir::setCurrent(Programmordner.path()));
    const QStringList SetListe = Sets_Finden(Programmordner.path());
    EXPECT_TRUE(SetListe.isEmpty());
    for (int SetNr : {0, -1, 1, 7}) {
        const int vorgabe = SetNr;
        Steinbilder = {};
        Steine_Laden(Steinbilder, SetListe, SetNr, Budget);
        EXPECT_EQ(Herkunft(Steinbilder), Alle(4)) << "SetNr " << vorgabe;
        EXPECT_EQ(SetNr, vorgabe) << "without sets the number is left as it is";
    }
}

TEST_F(Steinsaetze, MissingStoneFilesLeaveTheirImagesEmpty)
{
    Set_Anlegen("SET_voll", 1);
    Set_Anlegen("SET_halb", 2, 1, 5);
    const QStringList SetListe = Sets_Finden(Programmordner.path());
    ASSERT_EQ(Namen(SetListe), QStringList({"SET_halb", "SET_voll"}));

    int SetNr = 1;
    Steine_Laden(Steinbilder, SetListe, SetNr, Budget);
    ASSERT_EQ(Herkunft(Steinbilder), Alle(1));
    SetNr = 0;
    Steine_Laden(Steinbilder, SetListe, SetNr, Budget);
    // The previous set's highlighted stones are gone.
    EXPECT_EQ(Herkunft(Steinbilder), (std::vector<int>{2, 2, 2, 2, 2, -1, -1, -1, -1, -1}));
}

TEST_F(Steinsaetze, ReportsProgressPositions37To46InOrder)
{
    Set_Anlegen("SET1", 1);
    int SetNr = 0;
    std::vector<int> positionen;
    Steine_Laden(Steinbilder, Sets_Finden(Programmordner.path()), SetNr, Budget,
                 [&positionen](int Position) { positionen.push_back(Position); });
    EXPECT_EQ(positionen, (std::vector<int>{37, 38, 39, 40, 41, 42, 43, 44, 45, 46}));
}

TEST_F(Steinsaetze, BrokenStoneFileRaisesAndKeepsWhatWasLoaded)
{
    Set_Anlegen("SET_a", 1);
    Set_Anlegen("SET_b", 2);
    // Steine4 of the second set is cut short inside its pixel data.
    QFile kaputt(QDir(Ordnerpfad("SET_b")).filePath("Steine4.bmp"));
    ASSERT_TRUE(kaputt.open(QIODevice::ReadWrite));
    kaputt.resize(kaputt.size() - 100);
    kaputt.close();
    const QStringList SetListe = Sets_Finden(Programmordner.path());

    int SetNr = 0;
    Steine_Laden(Steinbilder, SetListe, SetNr, Budget);
    SetNr = 1;
    std::vector<int> positionen;
    try {
        Steine_Laden(Steinbilder, SetListe, SetNr, Budget,
                     [&positionen](int Position) { positionen.push_back(Position); });
        ADD_FAILURE() << "the broken file was accepted";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.Text(), QString::fromUtf8("Bitmap ist ungültig\n") + Ordnerpfad("SET_b") + "/Steine4.bmp");
    }
    EXPECT_EQ(Herkunft(Steinbilder), (std::vector<int>{2, 2, 2, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(positionen, (std::vector<int>{37, 38, 39}));
}

// The budget counts the images held: a switch gives back each image it replaces, so sets can be
// switched for ever, and a set that does not fit stops at the image that does not.
TEST_F(Steinsaetze, TheStoneImagesHeldStayWithinTheBudget)
{
    Set_Anlegen("SET_a", 1);
    Set_Anlegen("SET_b", 2);
    const QStringList SetListe = Sets_Finden(Programmordner.path());
    const qint64 stein = Bildbytes(32, 32);
    // Ten images held, and while one is replaced the new one beside them.
    Budget = TBildbudget(11 * stein);
    for (int i = 0; i < 6; ++i) {
        int SetNr = i % 2;
        Steine_Laden(Steinbilder, SetListe, SetNr, Budget);
        EXPECT_EQ(Herkunft(Steinbilder), Alle(1 + i % 2)) << i;
    }
    EXPECT_TRUE(Budget.Passt(stein));
    EXPECT_FALSE(Budget.Passt(stein + 1));

    Steinbilder = {};
    Budget = TBildbudget(10 * stein - 1);
    int SetNr = 0;
    try {
        Steine_Laden(Steinbilder, SetListe, SetNr, Budget);
        ADD_FAILURE() << "the tenth image was accepted";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.Text(),
                  QString::fromUtf8("Bitmap ist zu groß (32 × 32 Pixel)\n") + Ordnerpfad("SET_a") + "/Steine10.bmp");
    }
    EXPECT_EQ(Herkunft(Steinbilder), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, -1}));
}

// Steine<n>@4x.bmp beside a stone file is its larger picture, read whatever its size; a set without
// them (as every set made before them) loads as always, with no larger pictures.
TEST_F(Steinsaetze, LoadsTheLargerPictureBesideEachStoneFile)
{
    Set_Anlegen("SET_alt", 1);
    Set_Anlegen("SET_neu", 2, 1, 8);
    const auto Gross_Anlegen = [this](int n, int groesse) {
        QImage stein(groesse, groesse, QImage::Format_RGB32);
        stein.fill(Steinfarbe(3, n));
        ASSERT_TRUE(stein.save(QDir(Ordnerpfad("SET_neu")).filePath(QString("Steine%1@4x.bmp").arg(n)), "BMP"));
    };
    for (int n = 1; n <= 6; ++n)
        Gross_Anlegen(n, n == 2 ? 64 : 128);
    Gross_Anlegen(9, 128); // beside no stone file
    const QStringList SetListe = Sets_Finden(Programmordner.path());
    ASSERT_EQ(Namen(SetListe), QStringList({"SET_alt", "SET_neu"}));

    const auto Grosse = [this] {
        std::vector<QSize> groessen;
        for (int n = 1; n <= 10; ++n) {
            const QImage& bild = Steinbilder.Gross[n];
            EXPECT_TRUE(bild.isNull() || bild.pixel(0, 0) == Steinfarbe(3, n)) << "picture " << n;
            groessen.push_back(bild.size());
        }
        return groessen;
    };
    const QSize keins(0, 0);
    int SetNr = 1;
    Steine_Laden(Steinbilder, SetListe, SetNr, Budget);
    EXPECT_EQ(Herkunft(Steinbilder), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, -1, -1}));
    EXPECT_EQ(Grosse(),
              (std::vector<QSize>{
                  {128, 128}, {64, 64}, {128, 128}, {128, 128}, {128, 128}, {128, 128}, keins, keins, keins, keins}));
    EXPECT_EQ(Steinbilder.Gross[1].format(), QImage::Format_RGB32);

    SetNr = 0; // the old set drops the larger pictures of the one before
    Steine_Laden(Steinbilder, SetListe, SetNr, Budget);
    EXPECT_EQ(Herkunft(Steinbilder), Alle(1));
    EXPECT_EQ(Grosse(), std::vector<QSize>(10, keins));

    // A broken larger picture is a broken stone file: stone 3 keeps the old set's images.
    QFile kaputt(QDir(Ordnerpfad("SET_neu")).filePath("Steine3@4x.bmp"));
    ASSERT_TRUE(kaputt.open(QIODevice::ReadWrite));
    kaputt.resize(kaputt.size() - 100);
    kaputt.close();
    SetNr = 1;
    EXPECT_THROW(Steine_Laden(Steinbilder, SetListe, SetNr, Budget), TFehler);
    EXPECT_EQ(Herkunft(Steinbilder), (std::vector<int>{2, 2, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Steinbilder.Gross[2].size(), QSize(64, 64));
    EXPECT_TRUE(Steinbilder.Gross[3].isNull());
}

// The choice the player steps through, with the name the window shows and the stones it loads.
TEST_F(Steinsaetze, TheChoiceStepsThroughTheSetsFoundAndNamesTheCurrentOne)
{
    Set_Anlegen("SetB", 1);
    Set_Anlegen("seta", 2);
    TSteinsatzwahl wahl(Programmordner.path());
    EXPECT_EQ(Namen(wahl.SetListe()), QStringList({"seta", "SetB"}));
    EXPECT_EQ(wahl.SetNr(), 0);
    EXPECT_EQ(wahl.Name(), "seta");

    wahl.Schalten(TRichtung::Zurueck);
    EXPECT_EQ(wahl.SetNr(), 1);
    EXPECT_EQ(wahl.Name(), "SetB");
    wahl.Steine_Laden(Steinbilder, Budget);
    EXPECT_EQ(Herkunft(Steinbilder), Alle(1));
    wahl.Schalten(TRichtung::Vor);
    EXPECT_EQ(wahl.Name(), "seta");

    // A number from the settings beyond the list names no set until loading takes set 0.
    wahl.SetNr_Setzen(5);
    EXPECT_EQ(wahl.Name(), "");
    wahl.Steine_Laden(Steinbilder, Budget);
    EXPECT_EQ(wahl.SetNr(), 0);
    EXPECT_EQ(Herkunft(Steinbilder), Alle(2));
}

// What goes wrong with a stone file of a set: the file, what is put there, and the first line of
// the error.
struct TBruch {
    const char* Datei;
    std::function<void(const QString& Pfad)> Anlegen;
    const char* Meldung;
};

void Kein_Bild(const QString& pfad)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write("kein Bild");
}

void Abschneiden(const QString& pfad)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    datei.resize(datei.size() - 100);
}

void Zu_Breit(const QString& pfad)
{
    QImage bild(Hoechste_Seitenlaenge + 1, 1, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(pfad, "BMP"));
}

const TBruch Brueche[] = {
    {"Steine1.bmp", Kein_Bild, "Bitmap ist ungültig"},
    {"Steine4.bmp", Abschneiden, "Bitmap ist ungültig"},
    {"Steine2.bmp", [](const QString& pfad) { Sonderdatei_Anlegen(pfad, TSonderart::Pipe); }, "Bitmap ist ungültig"},
    {"Steine1@4x.bmp", Kein_Bild, "Bitmap ist ungültig"},
    {"Steine1.bmp", Zu_Breit, "Bitmap ist zu groß (4097 × 1 Pixel)"},
};

// A switch onto a set that does not load leaves the number written back at that of the set whose
// stones are shown, so that the next start does not fail on it; the steps go on from the set
// they reached, so the set behind it can be chosen with the next click.
TEST_F(Steinsaetze, ASetThatDoesNotLoadNeverBecomesTheNumberWrittenBack)
{
    Set_Anlegen("SET_a", 1);
    Set_Anlegen("SET_b", 2);
    Set_Anlegen("SET_c", 3);
    for (const TBruch& bruch : Brueche) {
        const QString kaputt = QDir(Ordnerpfad("SET_b")).filePath(bruch.Datei);
        bruch.Anlegen(kaputt);
        TSteinsatzwahl wahl(Programmordner.path());
        wahl.Steine_Laden(Steinbilder, Budget);
        ASSERT_EQ(wahl.Gezeigte_SetNr(), 0);

        wahl.Schalten(TRichtung::Vor);
        const QString meldung = Ohne_Warten(
            [&]() -> QString {
                try {
                    wahl.Steine_Laden(Steinbilder, Budget);
                    return "<geladen>";
                } catch (const TFehler& fehler) {
                    return fehler.Text();
                }
            },
            Ordnerpfad("SET_b"));
        EXPECT_EQ(meldung, QString::fromUtf8(bruch.Meldung) + '\n' + kaputt) << bruch.Datei;
        EXPECT_EQ(wahl.SetNr(), 1) << bruch.Datei;
        EXPECT_EQ(wahl.Gezeigte_SetNr(), 0) << bruch.Datei;

        wahl.Schalten(TRichtung::Vor);
        wahl.Steine_Laden(Steinbilder, Budget);
        EXPECT_EQ(Herkunft(Steinbilder), Alle(3)) << bruch.Datei;
        EXPECT_EQ(wahl.Gezeigte_SetNr(), 2) << bruch.Datei;
        wahl.Schalten(TRichtung::Zurueck);
        EXPECT_THROW(wahl.Steine_Laden(Steinbilder, Budget), TFehler) << bruch.Datei;
        EXPECT_EQ(wahl.Gezeigte_SetNr(), 2) << bruch.Datei;

        // A larger picture is removed; a stone file is written anew.
        Sonderdatei_Entfernen(kaputt);
        Set_Anlegen("SET_b", 2);
    }
}

// Until a set has loaded, the number written back is the one from the settings: a start that
// fails on anything, the skin or a stone, does not change the player's choice. A number beyond
// the list becomes set 0 once that has loaded.
TEST_F(Steinsaetze, TheNumberFromTheSettingsStandsUntilASetHasLoaded)
{
    Set_Anlegen("SET_a", 1);
    Set_Anlegen("SET_b", 2);
    Kein_Bild(QDir(Ordnerpfad("SET_b")).filePath("Steine7.bmp"));
    const struct {
        int SetNr;
        bool geladen;
        int geschrieben;
    } faelle[] = {{1, false, 1}, {0, true, 0}, {5, true, 0}, {-3, true, 0}};
    for (const auto& fall : faelle) {
        TSteinsatzwahl wahl(Programmordner.path());
        wahl.SetNr_Setzen(fall.SetNr);
        EXPECT_EQ(wahl.Gezeigte_SetNr(), fall.SetNr);
        bool geladen = true;
        try {
            wahl.Steine_Laden(Steinbilder, Budget);
        } catch (const TFehler&) {
            geladen = false;
        }
        EXPECT_EQ(geladen, fall.geladen) << "SetNr " << fall.SetNr;
        EXPECT_EQ(wahl.Gezeigte_SetNr(), fall.geschrieben) << "SetNr " << fall.SetNr;
    }
}

// Without any set a step back takes the number below 0: there is no set to name.
TEST_F(Steinsaetze, WithoutSetsTheChoiceNamesNoSetOnEitherSide)
{
    TSteinsatzwahl wahl(Programmordner.path());
    for (const TRichtung richtung : {TRichtung::Zurueck, TRichtung::Vor, TRichtung::Vor}) {
        wahl.Schalten(richtung);
        EXPECT_EQ(wahl.Name(), "") << "SetNr " << wahl.SetNr();
    }
}

TEST(SetNrSchalten, StepsAndWrapsRoundInEitherDirection)
{
    constexpr TRichtung Zurueck = TRichtung::Zurueck;
    constexpr TRichtung Vor = TRichtung::Vor;
    const struct {
        int SetNr, Setanzahl;
        TRichtung Richtung;
        int erwartet;
    } faelle[] = {
        // clang-format off
        // no set at all: the number still moves
        {0, 0, Zurueck, -1}, {0, 0, Vor, 1},
        // a single set: both directions stay on it
        {0, 1, Zurueck, 0}, {0, 1, Vor, 0},
        // three sets
        {0, 3, Zurueck, 2}, {1, 3, Zurueck, 0}, {2, 3, Zurueck, 1},
        {0, 3, Vor, 1}, {1, 3, Vor, 2}, {2, 3, Vor, 0},
        // clang-format on
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(SetNr_Schalten(fall.SetNr, fall.Setanzahl, fall.Richtung), fall.erwartet)
            << fall.SetNr << " of " << fall.Setanzahl << (fall.Richtung == Zurueck ? ", back" : ", on");
}

} // namespace

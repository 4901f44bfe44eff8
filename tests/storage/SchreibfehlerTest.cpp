// Failed writes of the two files the program writes, the settings and the high-score file: a full
// disk (a file size limit), a folder in the file's place, a folder that takes no new files. Each
// save runs in a child process, under the limit and without the rights of root where the case
// asks; it must give the German error and leave the old file as it was, byte for byte, with no
// temporary file beside it, or, where the case can be written, write it.
#include "Bestenliste.h"
#include "Einstellungen.h"

#include "Kindprozess.h"
#include "Testdateien.h"

#include <QFileInfo>

namespace {

// What the place of the file holds before the save.
enum class TVorher { Datei, Altes_Format, Ordner, Nichts };

struct TSchreibfall {
    const char* Name;
    const char* Datei; // "tavelin.ini" or "morvanek.dat"
    TVorher Vorher;
    bool Ordner_Schreibgeschuetzt;
    bool Datei_Schreibgeschuetzt;
    rlim_t Groessengrenze;
    // The error with %1 for the file's path; empty where the save succeeds.
    const char* Fehler;
};

void PrintTo(const TSchreibfall& fall, std::ostream* aus) { *aus << fall.Name; }

// Its first key changes within the first bytes, so that a write cut short changes the file.
const QByteArray Alte_Einstellungen = "[Size]\r\n"
                                      "Full=0\r\n"
                                      "Left=100\r\n"
                                      "Top=50\r\n"
                                      "\r\n"
                                      "; Farben von Hand\r\n"
                                      "[Colors]\r\n"
                                      "LabelTextColor=00FF00\r\n";

QByteArray Alte_Bestenliste(TVorher vorher)
{
    const QByteArray name = QByteArray("Alt").leftJustified(Punktedatei::Namenslaenge, '\0');
    return vorher == TVorher::Altes_Format ? name + QByteArray("\x07\x00", 2)
                                           : "MORVANEK" + Punktedatei::Satz_Kodieren({"Alt", 7, 45000.0});
}

bool Ist_Einstellungsdatei(const TSchreibfall& fall) { return QByteArrayView(fall.Datei) == "tavelin.ini"; }

class Schreibfehler : public ::testing::TestWithParam<TSchreibfall> {
protected:
    void SetUp() override
    {
        const TSchreibfall& fall = GetParam();
        if (fall.Vorher == TVorher::Ordner) {
            ASSERT_TRUE(QDir().mkdir(Pfad));
        } else if (fall.Vorher != TVorher::Nichts) {
            Datei_Schreiben(Pfad, Ist_Einstellungsdatei(fall) ? Alte_Einstellungen : Alte_Bestenliste(fall.Vorher));
        }
        if (fall.Datei_Schreibgeschuetzt) {
            ASSERT_TRUE(QFile::setPermissions(Pfad, QFile::ReadOwner));
        }
        if (fall.Ordner_Schreibgeschuetzt) {
            ASSERT_TRUE(QFile::setPermissions(Ordner.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
    }

    void TearDown() override
    {
        QFile::setPermissions(Ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The save as the program makes it at the end of a run or of a game; the error it raises.
    QString Speichern() const
    {
        if (Ist_Einstellungsdatei(GetParam()))
            return Fehlertext([&] { Einstellungen_Speichern(Ordner.path(), {true, 1, 2, 3}); });
        TBestenliste liste(Ordner.path());
        return Fehlertext([&] { liste.Punkte_Speichern({"Neu", 5, 45001.0}); });
    }

    // Whether the file holds what the save put into it.
    bool Gespeichert() const
    {
        if (Ist_Einstellungsdatei(GetParam())) {
            const TEinstellungen gelesen = Einstellungen_Lesen(Ordner.path());
            return Datei_Inhalt(Pfad).contains("; Farben von Hand\r\n[Colors]\r\nLabelTextColor=00FF00\r\n")
                   && gelesen.Full && gelesen.Left == 1 && gelesen.SetNr == 3;
        }
        TBestenliste liste(Ordner.path());
        liste.Bestenliste_Lesen();
        return liste.PunkteListe().size() == 2;
    }

    QTemporaryDir Ordner;
    QString Pfad = Ordner.filePath(QString::fromUtf8(GetParam().Datei));
};

TEST_P(Schreibfehler, GivesTheErrorAndKeepsTheOldFileUnlessItCanWrite)
{
    const TSchreibfall& fall = GetParam();
    const QByteArray vorher = Datei_Inhalt(Pfad);
    const QStringList namen = Ordnerinhalt(Ordner.path());
    const QString fehler =
        Im_Kind([&] { return Speichern(); },
                {fall.Groessengrenze, fall.Ordner_Schreibgeschuetzt || fall.Datei_Schreibgeschuetzt});
    if (*fall.Fehler == '\0') {
        EXPECT_EQ(fehler.toStdString(), "<kein Fehler>");
        EXPECT_TRUE(Gespeichert());
    } else {
        EXPECT_EQ(fehler.toStdString(), QString::fromUtf8(fall.Fehler).arg(Pfad).toStdString());
        EXPECT_EQ(Datei_Inhalt(Pfad), vorher);
    }
    EXPECT_EQ(QFileInfo(Pfad).isDir(), fall.Vorher == TVorher::Ordner);
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), namen); // no temporary file left beside it
}

constexpr rlim_t Ohne_Grenze = RLIM_INFINITY;
// A disk that is full after a few bytes: room for part of any new file, none for any old one to grow.
constexpr rlim_t Voll = 16;

constexpr char Nicht_Schreibbar[] = "nach %1 kann nicht geschrieben werden";
constexpr char Nicht_Erstellbar[] = "Datei %1 kann nicht erstellt werden";
constexpr char Nicht_Oeffenbar[] = "Datei %1 kann nicht geöffnet werden";
constexpr char Stream_Schreibfehler[] = "Stream-Write-Fehler";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faelle, Schreibfehler,
    ::testing::Values(
        TSchreibfall{"EinstellungenVolleDisk", "tavelin.ini", TVorher::Datei, false, false, Voll, Nicht_Schreibbar},
        TSchreibfall{"EinstellungenNeuVolleDisk", "tavelin.ini", TVorher::Nichts, false, false, Voll, Nicht_Schreibbar},
        TSchreibfall{"EinstellungenOrdnerAnIhrerStelle", "tavelin.ini", TVorher::Ordner, false, false, Ohne_Grenze, Nicht_Schreibbar},
        TSchreibfall{"EinstellungenNeuImSchreibgeschuetztenOrdner", "tavelin.ini", TVorher::Nichts, true, false, Ohne_Grenze, Nicht_Schreibbar},
        TSchreibfall{"EinstellungenSchreibgeschuetzt", "tavelin.ini", TVorher::Datei, true, true, Ohne_Grenze, Nicht_Schreibbar},
        // a writable file in a folder that takes no new files is written where it lies ...
        TSchreibfall{"EinstellungenImSchreibgeschuetztenOrdner", "tavelin.ini", TVorher::Datei, true, false, Ohne_Grenze, ""},
        // ... and only when the disk has room for it
        TSchreibfall{"EinstellungenImSchreibgeschuetztenOrdnerVolleDisk", "tavelin.ini", TVorher::Datei, true, false, Voll, Nicht_Schreibbar},
        TSchreibfall{"BestenlisteVolleDisk", "morvanek.dat", TVorher::Datei, false, false, Voll, Stream_Schreibfehler},
        TSchreibfall{"BestenlisteNeuVolleDisk", "morvanek.dat", TVorher::Nichts, false, false, Voll, Nicht_Erstellbar},
        TSchreibfall{"BestenlisteAltesFormatVolleDisk", "morvanek.dat", TVorher::Altes_Format, false, false, Voll, Nicht_Erstellbar},
        TSchreibfall{"BestenlisteOrdnerAnIhrerStelle", "morvanek.dat", TVorher::Ordner, false, false, Ohne_Grenze, Nicht_Erstellbar},
        TSchreibfall{"BestenlisteNeuImSchreibgeschuetztenOrdner", "morvanek.dat", TVorher::Nichts, true, false, Ohne_Grenze, Nicht_Erstellbar},
        TSchreibfall{"BestenlisteSchreibgeschuetzt", "morvanek.dat", TVorher::Datei, true, true, Ohne_Grenze, Nicht_Oeffenbar},
        TSchreibfall{"BestenlisteImSchreibgeschuetztenOrdner", "morvanek.dat", TVorher::Datei, true, false, Ohne_Grenze, ""},
        TSchreibfall{"BestenlisteImSchreibgeschuetztenOrdnerVolleDisk", "morvanek.dat", TVorher::Datei, true, false, Voll, Stream_Schreibfehler}),
    [](const auto& fall) { return std::string(fall.param.Name); });
// clang-format on

} // namespace

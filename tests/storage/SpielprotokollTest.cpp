// The game log: lines appended and read back whole; a damaged line skipped and counted; a log of an
// older program read by its column names and written anew in this program's columns, its old bytes
// kept; a line cut short by a crash isolated from the next; a failed append leaves the log as it was.
#include "Spielprotokoll.h"

#include "Fehlerdateisystem.h"
#include "Testdateien.h"

namespace {

TProtokollzeile Zeile(int punkte, std::optional<int> rechner, const QString& name = QStringLiteral("Jörg"))
{
    return {QDateTime(QDate(2026, 12, 20), QTime(21, 5, 9)), name, punkte, 4000000000u, 5, true, 41, 3, 2, 7, rechner};
}

const QByteArray Kopf = Spielprotokoll::Kopfzeile();

class Spielprotokollordner : public ::testing::Test {
protected:
    QString Pfad() const { return Spielprotokoll_Pfad(Ordner.path()); }
    QTemporaryDir Ordner;
};

TEST_F(Spielprotokollordner, LinesAreAppendedAndReadBackWhole)
{
    EXPECT_TRUE(Protokoll_Lesen(Ordner.path()).Zeilen.empty());
    const TProtokollzeile erste = Zeile(2431, 3512);
    // A tab or a line break in a name would split the line: it becomes a blank.
    const TProtokollzeile zweite = Zeile(0, std::nullopt, QStringLiteral("Ann\tMa\nrie"));
    Protokoll_Anhaengen(Ordner.path(), erste);
    Protokoll_Anhaengen(Ordner.path(), zweite);
    const TProtokoll gelesen = Protokoll_Lesen(Ordner.path());
    TProtokollzeile zweite_gelesen = zweite;
    zweite_gelesen.Name = QStringLiteral("Ann Ma rie");
    EXPECT_EQ(gelesen.Zeilen, (std::vector<TProtokollzeile>{erste, zweite_gelesen}));
    EXPECT_EQ(gelesen.Beschaedigt, 0);
    // What a spreadsheet shows: the column names, then one line per game, tab-separated UTF-8.
    EXPECT_EQ(Datei_Inhalt(Pfad()),
              Kopf
                  + "2026-12-20\t21:05:09\tJ\xC3\xB6rg\t2431\t4000000000\t5\tja\t41\t3\t2\t7\t3512\n"
                    "2026-12-20\t21:05:09\tAnn Ma rie\t0\t4000000000\t5\tja\t41\t3\t2\t7\t\n");
    EXPECT_TRUE(Kopf.startsWith("Datum\tUhrzeit\tName\tPunkte\t"));
}

TEST(Spielprotokoll, ADamagedLineIsSkippedAndCountedAndTheOthersRead)
{
    const QByteArray gut = Spielprotokoll::Kodieren(Zeile(10, 20));
    const QByteArray ohne_ende = gut.chopped(1);
    // clang-format off
    const struct {
        const char* Name;
        QByteArray Zeile;
    } faelle[] = {
        {"cut short",        ohne_ende.left(ohne_ende.lastIndexOf('\t'))},
        {"a field too many", ohne_ende + "\t1"},
        {"no such date",     QByteArray(ohne_ende).replace("2026-12-20", "2026-13-01")},
        {"no such time",     QByteArray(ohne_ende).replace("21:05:09", "25:05:09")},
        {"points no number", QByteArray(ohne_ende).replace("\t10\t", "\tzehn\t")},
        {"points too many",  QByteArray(ohne_ende).replace("\t10\t", "\t65536\t")},
        {"points negative",  QByteArray(ohne_ende).replace("\t10\t", "\t-1\t")},
        {"six colours",      QByteArray(ohne_ende).replace("\t5\t", "\t6\t")},
        {"day neither",      QByteArray(ohne_ende).replace("\tja\t", "\tvielleicht\t")},
        {"computer 1.5",     QByteArray(ohne_ende).replace("\t20", "\t1.5")},
        {"empty points",     QByteArray(ohne_ende).replace("\t10\t", "\t\t")},
    };
    // clang-format on
    for (const auto& fall : faelle) {
        const TProtokoll gelesen = Spielprotokoll::Dekodieren(Kopf + gut + fall.Zeile + "\n" + gut + "\n\r\n");
        EXPECT_EQ(gelesen.Zeilen.size(), 2u) << fall.Name;
        EXPECT_EQ(gelesen.Beschaedigt, 1) << fall.Name;
    }
    // Saved again by a spreadsheet with CR LF line ends, it still reads.
    EXPECT_EQ(Spielprotokoll::Dekodieren(QByteArray(Kopf + gut).replace("\n", "\r\n")).Zeilen,
              std::vector<TProtokollzeile>{Zeile(10, 20)});
}

// An older program's log: other columns, in another order. What it has is read, what it lacks is
// unknown; the next game writes it anew in this program's columns and keeps the old bytes beside.
TEST_F(Spielprotokollordner, AnOlderProgramsLogIsReadAndWrittenAnewWithItsBytesKept)
{
    const QByteArray alt = "Punkte\tName\tDatum\tUhrzeit\tFarben\n"
                           "812\tOle\t2025-01-02\t08:00:00\t4\n"
                           "kaputt\n";
    Datei_Schreiben(Pfad(), alt);
    const TProtokoll gelesen = Protokoll_Lesen(Ordner.path());
    ASSERT_EQ(gelesen.Zeilen.size(), 1u);
    const TProtokollzeile& ole = gelesen.Zeilen[0];
    EXPECT_EQ(ole.Punkte, 812);
    EXPECT_EQ(ole.Name, "Ole");
    EXPECT_EQ(ole.Zeitpunkt, QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    EXPECT_EQ(ole.Farben, 4);
    EXPECT_FALSE(ole.Rechner || ole.Tipps || ole.Zuege);
    EXPECT_EQ(gelesen.Beschaedigt, 1);

    Protokoll_Anhaengen(Ordner.path(), Zeile(5, 6));
    EXPECT_EQ(Datei_Inhalt(Pfad()), Kopf + Spielprotokoll::Kodieren(ole) + Spielprotokoll::Kodieren(Zeile(5, 6)));
    EXPECT_EQ(Datei_Inhalt(Pfad() + ".alt"), alt);
    // A file that is no log at all is kept the same way, and a new log begins.
    Datei_Schreiben(Pfad(), "MORVANEK\x01\x02");
    EXPECT_EQ(Protokoll_Lesen(Ordner.path()).Beschaedigt, 1);
    Protokoll_Anhaengen(Ordner.path(), Zeile(5, 6));
    EXPECT_EQ(Datei_Inhalt(Pfad()), Kopf + Spielprotokoll::Kodieren(Zeile(5, 6)));
    EXPECT_EQ(Datei_Inhalt(Pfad() + ".alt"), "MORVANEK\x01\x02");
}

// A crash in the middle of an append leaves half a line without its line break; the next game's
// line starts on a line of its own, so only the broken one is lost.
TEST_F(Spielprotokollordner, ALineCutShortByACrashStaysTheOnlyDamagedOne)
{
    const QByteArray gut = Spielprotokoll::Kodieren(Zeile(10, 20));
    Datei_Schreiben(Pfad(), Kopf + gut + gut.left(15));
    Protokoll_Anhaengen(Ordner.path(), Zeile(30, std::nullopt));
    const TProtokoll gelesen = Protokoll_Lesen(Ordner.path());
    EXPECT_EQ(gelesen.Zeilen, (std::vector<TProtokollzeile>{Zeile(10, 20), Zeile(30, std::nullopt)}));
    EXPECT_EQ(gelesen.Beschaedigt, 1);
}

TEST_F(Spielprotokollordner, AFailedAppendLeavesTheLogAsItWasAndSaysSo)
{
    Protokoll_Anhaengen(Ordner.path(), Zeile(10, 20));
    const QByteArray vorher = Datei_Inhalt(Pfad());
    const struct {
        const char* Name;
        std::function<void(TFehlerdateisystem&)> Fehler;
    } faelle[] = {
        {"short write", [](TFehlerdateisystem& s) { s.Kurz_Schreiben(1); }},
        {"disk full", [](TFehlerdateisystem& s) { s.Fehlschlagen(TSchritt::Schreiben, 1, ENOSPC); }},
        {"sync fails", [](TFehlerdateisystem& s) { s.Fehlschlagen(TSchritt::Sichern, 1, EIO); }},
    };
    for (const auto& fall : faelle) {
        TFehlerdateisystem system;
        fall.Fehler(system);
        EXPECT_EQ(Fehlertext([&] { Protokoll_Anhaengen(Ordner.path(), Zeile(30, 40), system); }).toStdString(),
                  "Stream-Write-Fehler")
            << fall.Name;
        EXPECT_EQ(Datei_Inhalt(Pfad()), vorher) << fall.Name;
        EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"tavelin-spiele.tsv"}) << fall.Name;
    }
    // A new log that cannot be written leaves nothing behind.
    QTemporaryDir leer;
    TFehlerdateisystem system;
    system.Kurz_Schreiben(1);
    EXPECT_EQ(
        Fehlertext([&] { Protokoll_Anhaengen(leer.path(), Zeile(30, 40), system); }).toStdString(),
        QStringLiteral("Datei %1 kann nicht erstellt werden").arg(Spielprotokoll_Pfad(leer.path())).toStdString());
    EXPECT_EQ(Ordnerinhalt(leer.path()), QStringList());
}

} // namespace

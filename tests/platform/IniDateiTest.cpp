#include "IniDatei.h"

#include "Testdateien.h"

#include <QFileInfo>

namespace {

class IniDateiTest : public ::testing::Test {
protected:
    QTemporaryDir Ordner;
    QString Pfad = Ordner.filePath(QStringLiteral("tavelin.ini"));
};

TEST_F(IniDateiTest, ReadsIntegersAndBooleansOrTheirDefaults)
{
    Datei_Schreiben(Pfad, "[A]\nZahl=$10\nJa=2\nNein=0\nText=ja\nLeer=\n");
    const TIniDatei ini(Pfad);
    EXPECT_EQ(ini.Zahl_Lesen("a", "zahl", 5), 16);
    EXPECT_EQ(ini.Zahl_Lesen("A", "Text", 5), 5);
    EXPECT_EQ(ini.Zahl_Lesen("A", "Leer", 5), 5);
    EXPECT_EQ(ini.Zahl_Lesen("A", "Fehlt", -3), -3);
    EXPECT_TRUE(ini.Bool_Lesen("A", "Ja", false));
    EXPECT_FALSE(ini.Bool_Lesen("A", "Nein", true));
    EXPECT_TRUE(ini.Bool_Lesen("A", "Text", true));
    EXPECT_FALSE(ini.Bool_Lesen("A", "Text", false));
}

TEST_F(IniDateiTest, MissingFileReadsAsEmptyAndIsCreatedByTheFirstWrite)
{
    TIniDatei ini(Pfad);
    EXPECT_EQ(ini.Text_Lesen("Size", "Full"), std::nullopt);
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList());
    ini.Schreiben({{"Size", "Full", false}});
    ini.Schreiben({{"Size", "Left", -20}});
    EXPECT_EQ(Datei_Inhalt(Pfad), "[Size]\r\nFull=0\r\nLeft=-20\r\n");
    EXPECT_EQ(ini.Zahl_Lesen("Size", "Left", 0), -20);
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"tavelin.ini"}); // no temporary file left behind
}

TEST_F(IniDateiTest, KeepsChangesMadeOnDiskSinceItWasRead)
{
    Datei_Schreiben(Pfad, "[Size]\nLeft=1\n");
    TIniDatei ini(Pfad);
    Datei_Schreiben(Pfad, "[Size]\nLeft=1\n[Colors]\nTitelColor=FF0000\n");
    ini.Schreiben({{"Size", "Left", 2}});
    EXPECT_EQ(Datei_Inhalt(Pfad), "[Size]\nLeft=2\n[Colors]\nTitelColor=FF0000\n");
}

// A write replaces the file with its permissions; a link at the path stays a link, and the file it
// leads to is written, made there when it is missing.
TEST_F(IniDateiTest, AWriteKeepsThePermissionsAndTheLinkToTheFile)
{
    ASSERT_TRUE(QDir(Ordner.path()).mkdir("woanders"));
    const QString ziel = Ordner.filePath("woanders/eigene.ini");
    ASSERT_TRUE(QFile::link(ziel, Pfad));
    TIniDatei(Pfad).Schreiben({{"Size", "Left", 1}});
    ASSERT_TRUE(QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner));
    TIniDatei(Pfad).Schreiben({{"Size", "Top", 2}});
    EXPECT_EQ(QFileInfo(Pfad).symLinkTarget(), ziel);
    EXPECT_EQ(Datei_Inhalt(ziel), "[Size]\r\nLeft=1\r\nTop=2\r\n");
    EXPECT_EQ(QFileInfo(ziel).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Ordnerinhalt(Ordner.filePath("woanders")), QStringList{"eigene.ini"});
}

// A writer killed between writing its temporary file and putting it in place leaves it behind;
// the next write clears it, but not the temporary file of a writer at work.
TEST_F(IniDateiTest, AWriteRemovesTheTemporaryFilesOfAKilledWriter)
{
    Datei_Schreiben(Ordner.filePath("tavelin.ini.k1LLed"), "[Size]\r\n");
    Zuruecksetzen(Ordner.filePath("tavelin.ini.k1LLed"), 3600);
    Datei_Schreiben(Ordner.filePath("tavelin.ini.jetzt1"), "[Size]\r\n");
    TIniDatei(Pfad).Schreiben({{"Size", "Left", 1}});
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), (QStringList{"tavelin.ini", "tavelin.ini.jetzt1"}));
}

TEST_F(IniDateiTest, UnwritablePlaceRaisesTheErrorAndLosesNothing)
{
    const QString nicht_anlegbar = QDir(Unbeschreibbarer_Ordner(Ordner)).filePath("tavelin.ini");
    ASSERT_TRUE(QDir().mkdir(Pfad)); // a folder in the file's place cannot be read nor replaced
    for (const QString& pfad : {nicht_anlegbar, Pfad})
        EXPECT_EQ(Fehlertext([&] {
                      TIniDatei(pfad).Schreiben({{"Size", "Left", 1}});
                  }),
                  QStringLiteral("nach %1 kann nicht geschrieben werden").arg(pfad));
    EXPECT_TRUE(QFileInfo(Pfad).isDir());
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), (QStringList{"keinordner", "tavelin.ini"}));
}

} // namespace

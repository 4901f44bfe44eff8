#include "Dateistrom.h"

#include "Testdateien.h"

#include <QFileInfo>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

class DateistromTest : public ::testing::Test {
protected:
    QTemporaryDir Ordner;
    QString Pfad = Ordner.filePath(QStringLiteral("daten.bin"));

    // Whether another open of the file could take the lock now.
    bool Sperrbar(int art) const
    {
        const int handle = ::open(QFile::encodeName(Pfad).constData(), O_RDONLY);
        const bool frei = ::flock(handle, art | LOCK_NB) == 0;
        ::close(handle);
        return frei;
    }
};

TEST_F(DateistromTest, AppendsAtTheEndAndReads)
{
    Datei_Schreiben(Pfad, "Kopf");
    TDateistrom strom(Pfad, TDateistrom::TZugriff::Anhaengen);
    strom.Anhaengen("+eins");
    strom.Anhaengen("+zwei");
    EXPECT_EQ(strom.Anfang_Lesen(2), "Ko");
    EXPECT_EQ(strom.Anfang_Lesen(100), "Kopf+eins+zwei");
    EXPECT_EQ(strom.Alles_Lesen(), "Kopf+eins+zwei");
}

TEST_F(DateistromTest, HoldsASharedLockForReadingAndAnExclusiveOneForAppending)
{
    Datei_Schreiben(Pfad, "x");
    {
        TDateistrom leser(Pfad, TDateistrom::TZugriff::Lesen);
        EXPECT_TRUE(Sperrbar(LOCK_SH));
        EXPECT_FALSE(Sperrbar(LOCK_EX));
    }
    {
        TDateistrom schreiber(Pfad, TDateistrom::TZugriff::Anhaengen);
        EXPECT_FALSE(Sperrbar(LOCK_SH));
    }
    EXPECT_TRUE(Sperrbar(LOCK_EX));
}

TEST_F(DateistromTest, AWriterWaitingForAReplacedFileAppendsToTheNewOne)
{
    Datei_Schreiben(Pfad, "alt");
    std::thread zweiter;
    {
        TDateistrom erster(Pfad, TDateistrom::TZugriff::Anhaengen);
        zweiter = std::thread([this] { TDateistrom(Pfad, TDateistrom::TZugriff::Anhaengen).Anhaengen("+zwei"); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // let it block on the old file's lock
        Datei_Ersetzen(Pfad, "neu");
    }
    zweiter.join();
    EXPECT_EQ(Datei_Inhalt(Pfad), "neu+zwei");
}

TEST_F(DateistromTest, OpeningWhatIsNoFileFails)
{
    ASSERT_TRUE(QDir().mkdir(Ordner.filePath("ordner")));
    for (const QString& pfad : {Pfad, Ordner.filePath("ordner")})
        for (const auto zugriff : {TDateistrom::TZugriff::Lesen, TDateistrom::TZugriff::Anhaengen})
            EXPECT_EQ(Fehlertext([&] { TDateistrom strom(pfad, zugriff); }),
                      QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(pfad));
}

TEST_F(DateistromTest, AnlegenNeverReplacesAnExistingFile)
{
    EXPECT_TRUE(Datei_Anlegen(Pfad, "erst"));
    EXPECT_FALSE(Datei_Anlegen(Pfad, "zweit"));
    EXPECT_EQ(Datei_Inhalt(Pfad), "erst");
    EXPECT_EQ(QFileInfo(Pfad).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"daten.bin"});
}

TEST_F(DateistromTest, ErsetzenKeepsTheModeAndLeavesNoTemporaryFile)
{
    Datei_Schreiben(Pfad, "alt");
    ASSERT_TRUE(QFile::setPermissions(Pfad, QFile::ReadOwner | QFile::WriteOwner));
    Datei_Ersetzen(Pfad, "neu");
    EXPECT_EQ(Datei_Inhalt(Pfad), "neu");
    EXPECT_EQ(QFileInfo(Pfad).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList{"daten.bin"});
}

TEST_F(DateistromTest, CreatingInAnUnwritablePlaceFails)
{
    const QString pfad = QDir(Unbeschreibbarer_Ordner(Ordner)).filePath("daten.bin");
    const QString erwartet = QStringLiteral("Datei %1 kann nicht erstellt werden").arg(pfad);
    EXPECT_EQ(Fehlertext([&] { Datei_Anlegen(pfad, "x"); }), erwartet);
    EXPECT_EQ(Fehlertext([&] { Datei_Ersetzen(pfad, "x"); }), erwartet);
}

} // namespace

#include "Dateistrom.h"

#include "Testdateien.h"

#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// A file system whose first lock attempt is held, before it reaches the kernel or after the kernel
// refused it, until the test lets it go; meanwhile the test changes the file.
class TSperrversuch : public TPosixdateisystem {
public:
    explicit TSperrversuch(bool danach) : Danach(danach) {}

    // Waits until the attempt is held; false when it is not within a minute.
    bool Erreicht()
    {
        std::unique_lock schutz(Schutz);
        return Wechsel.wait_for(schutz, std::chrono::minutes(1), [this] { return Gehalten; });
    }

    void Freigeben()
    {
        const std::lock_guard schutz(Schutz);
        Weiter = true;
        Wechsel.notify_all();
    }

    int Sperren(int handle, int art) override
    {
        const bool halten = !std::exchange(Versucht, true);
        if (halten && !Danach)
            Halten();
        const int ergebnis = TPosixdateisystem::Sperren(handle, art);
        const int fehler = errno;
        if (halten && Danach)
            Halten();
        errno = fehler;
        return ergebnis;
    }

private:
    void Halten()
    {
        std::unique_lock schutz(Schutz);
        Gehalten = true;
        Wechsel.notify_all();
        Wechsel.wait(schutz, [this] { return Weiter; });
    }

    const bool Danach;
    // Only the writer's thread tries the lock through this file system.
    bool Versucht = false;
    std::mutex Schutz;
    std::condition_variable Wechsel;
    bool Gehalten = false;
    bool Weiter = false;
};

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

// A second writer waits while another holds the file; meanwhile the file is replaced and the lock
// let go. Its bytes go to the new file whether the lock came free just before its attempt (it then
// holds the old file, which the path no longer names) or just after the kernel refused it.
TEST_F(DateistromTest, AWriterWaitingForAReplacedFileAppendsToTheNewOne)
{
    for (const bool abgewiesen : {false, true}) {
        SCOPED_TRACE(abgewiesen ? "refused first" : "free at its attempt");
        Datei_Schreiben(Pfad, "alt");
        TSperrversuch versuch(abgewiesen);
        TSperrhalter halter(Pfad, LOCK_EX);
        std::thread zweiter([this, &versuch] {
            TDateistrom(Pfad, TDateistrom::TZugriff::Anhaengen, TDateistrom::Sperrfrist, versuch).Anhaengen("+zwei");
        });
        EXPECT_TRUE(versuch.Erreicht()) << "the writer never tried the lock";
        Datei_Ersetzen(Pfad, "neu");
        halter.Freigeben();
        versuch.Freigeben();
        zweiter.join();
        EXPECT_EQ(Datei_Inhalt(Pfad), "neu+zwei");
    }
}

// A reader waits for a writer's lock, a writer for any lock; when it stays held the open gives up
// after its wait with the error naming the file, and the file stays as it was.
TEST_F(DateistromTest, ALockHeldLongerThanTheWaitGivesTheErrorAndLeavesTheFile)
{
    using enum TDateistrom::TZugriff;
    const struct {
        int Halter;
        TDateistrom::TZugriff Zugriff;
        bool Wartet;
    } faelle[] = {
        {LOCK_EX, Lesen, true}, {LOCK_EX, Anhaengen, true}, {LOCK_SH, Anhaengen, true}, {LOCK_SH, Lesen, false}};
    Datei_Schreiben(Pfad, "alt");
    const QString gesperrt = QStringLiteral("Datei %1 ist von einem anderen Programm gesperrt").arg(Pfad);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "lock " << fall.Halter << ", access " << int(fall.Zugriff));
        const TSperrhalter halter(Pfad, fall.Halter);
        const QString fehler = Sperrfehlertext([&] {
            TDateistrom strom(Pfad, fall.Zugriff, std::chrono::milliseconds(50));
            if (fall.Zugriff == Anhaengen)
                strom.Anhaengen("+neu");
        });
        EXPECT_EQ(fehler, fall.Wartet ? gesperrt : QStringLiteral("<kein Fehler>"));
        EXPECT_EQ(Datei_Inhalt(Pfad), "alt");
    }
}

// The lock released while the writer waits lets the append through. The writer closes the file
// after each try that found the lock held: that close says it waits.
TEST_F(DateistromTest, ALockReleasedDuringTheWaitLetsTheAppendThrough)
{
    Datei_Schreiben(Pfad, "alt");
    TSperrhalter halter(Pfad, LOCK_EX);
    const int wache = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(wache, QFile::encodeName(Pfad).constData(), IN_CLOSE), 0);
    auto schreiber = std::async(std::launch::async, [this] {
        TDateistrom(Pfad, TDateistrom::TZugriff::Anhaengen, std::chrono::minutes(10)).Anhaengen("+neu");
    });
    pollfd warten{wache, POLLIN, 0};
    EXPECT_EQ(::poll(&warten, 1, 60000), 1) << "the writer never tried";
    halter.Freigeben();
    EXPECT_NO_THROW(schreiber.get());
    ::close(wache);
    EXPECT_EQ(Datei_Inhalt(Pfad), "alt+neu");
}

// A pipe among them must not wait for a writer.
TEST_F(DateistromTest, OpeningWhatIsNoFileFails)
{
    ASSERT_TRUE(QDir().mkdir(Ordner.filePath("ordner")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Ordner.filePath("pipe")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Ordner.filePath("geraet")));
    for (const QString& pfad : {Pfad, Ordner.filePath("ordner"), Ordner.filePath("pipe"), Ordner.filePath("geraet")})
        for (const auto zugriff : {TDateistrom::TZugriff::Lesen, TDateistrom::TZugriff::Anhaengen})
            EXPECT_EQ(Fehlertext([&] { TDateistrom strom(pfad, zugriff); }),
                      QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(pfad));
}

TEST_F(DateistromTest, AnlegenNeverReplacesAnExistingFile)
{
    EXPECT_TRUE(Datei_Anlegen(Pfad, "erst"));
    EXPECT_FALSE(Datei_Anlegen(Pfad, "zweit"));
    EXPECT_EQ(Datei_Inhalt(Pfad), "erst");
    EXPECT_EQ(QFileInfo(Pfad).permissions() & 0x7077,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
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

TEST_F(DateistromTest, ErsetzenThroughALinkReplacesTheFileItLeadsTo)
{
    ASSERT_TRUE(QDir(Ordner.path()).mkdir("woanders"));
    const QString ziel = Ordner.filePath("woanders/ziel.bin");
    Datei_Schreiben(ziel, "alt");
    ASSERT_TRUE(QFile::link(ziel, Pfad));
    Datei_Ersetzen(Pfad, "neu");
    EXPECT_EQ(QFileInfo(Pfad).symLinkTarget(), ziel);
    EXPECT_EQ(Datei_Inhalt(ziel), "neu");
    EXPECT_EQ(Ordnerinhalt(Ordner.filePath("woanders")), QStringList{"ziel.bin"});
}

// A link to a file not made yet: the file is made where the link leads, and the link stays.
TEST_F(DateistromTest, ErsetzenThroughALinkToAMissingFileMakesThatFile)
{
    const QString ziel = Ordner.filePath("ziel.bin");
    ASSERT_TRUE(QFile::link(ziel, Pfad));
    Datei_Ersetzen(Pfad, "neu");
    EXPECT_EQ(QFileInfo(Pfad).symLinkTarget(), ziel);
    EXPECT_EQ(Datei_Inhalt(ziel), "neu");
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), (QStringList{"daten.bin", "ziel.bin"}));
}

// A pipe, or a link to one, is no file to replace: it stays, and the error names it.
TEST_F(DateistromTest, ErsetzenLeavesWhatIsNoRegularFile)
{
    const QString pipe = Ordner.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(pipe, Pfad));
    for (const QString& pfad : {pipe, Pfad})
        EXPECT_EQ(Fehlertext([&] { Datei_Ersetzen(pfad, "neu", TErsetzen::Notfalls_Vor_Ort); }),
                  QStringLiteral("Datei %1 kann nicht erstellt werden").arg(pipe));
    EXPECT_TRUE(QFileInfo(Pfad).isSymLink());
    struct stat da {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &da), 0);
    EXPECT_TRUE(S_ISFIFO(da.st_mode));
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), (QStringList{"daten.bin", "pipe"}));
}

// Temporary files are named like their file, a dot and six letters or digits. Only those of a
// killed writer go: untouched for ten minutes, or a second name of the file itself.
TEST_F(DateistromTest, RestentfernenTakesOnlyWhatKilledWritersLeft)
{
    constexpr int Alt = 11 * 60;
    constexpr int Frisch = 60;
    Datei_Schreiben(Pfad, "daten");
    const struct {
        const char* Name;
        int Alter;
        bool Bleibt;
        // clang-format off
    } faelle[] = {
        {"daten.bin.a1B2c3", Alt, false},   // a killed writer's
        {"daten.bin.Z9y8X7", Frisch, true}, // a writer's at work now
        {"daten.bin.neu", Alt, true},
        {"daten.bin.a1B2c3d", Alt, true},
        {"daten.bin.a1-2c3", Alt, true},
        {"andere.bin.a1B2c3", Alt, true},
        {".daten.bin.a1B2c3", Alt, true},
        // clang-format on
    };
    for (const auto& fall : faelle) {
        Datei_Schreiben(Ordner.filePath(fall.Name), "rest");
        Zuruecksetzen(Ordner.filePath(fall.Name), fall.Alter);
    }
    ASSERT_TRUE(QDir(Ordner.path()).mkdir("daten.bin.Ordnr1"));
    Zuruecksetzen(Ordner.filePath("daten.bin.Ordnr1"), Alt);
    // Left between link and removal by a writer that made the file: removed however fresh.
    ASSERT_EQ(
        ::link(QFile::encodeName(Pfad).constData(), QFile::encodeName(Ordner.filePath("daten.bin.L1nk00")).constData()),
        0);

    Reste_Entfernen(Pfad);
    QStringList bleiben{"daten.bin", "daten.bin.Ordnr1"};
    for (const auto& fall : faelle)
        if (fall.Bleibt)
            bleiben << fall.Name;
    bleiben.sort();
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), bleiben);
    EXPECT_EQ(Datei_Inhalt(Pfad), "daten");
}

TEST_F(DateistromTest, CreatingInAnUnwritablePlaceFails)
{
    const QString pfad = QDir(Unbeschreibbarer_Ordner(Ordner)).filePath("daten.bin");
    const QString erwartet = QStringLiteral("Datei %1 kann nicht erstellt werden").arg(pfad);
    EXPECT_EQ(Fehlertext([&] { Datei_Anlegen(pfad, "x"); }), erwartet);
    EXPECT_EQ(Fehlertext([&] { Datei_Ersetzen(pfad, "x"); }), erwartet);
}

} // namespace

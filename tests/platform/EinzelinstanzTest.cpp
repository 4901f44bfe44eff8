// The single-instance lock: one per program folder, taken once, refused while held, free again
// when its holder ends, also when the holder is killed; and a safe place for it when the system
// gives no runtime folder.
#include "Einzelinstanz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each test gets a fresh root for program folders and a separate folder for the lock files, so the
// locks of one test never meet those of another.
class Einzelinstanz : public ::testing::Test {
protected:
    // Makes the named program folder inside Ordner, if it is not there yet, and returns its path.
    QString Programm(const char* name) const
    {
        QDir(Ordner.path()).mkpath(name);
        return Ordner.filePath(name);
    }

    QTemporaryDir Ordner;
    QTemporaryDir Sperren;
};

TEST_F(Einzelinstanz, TheSameFolderIsRefusedUntilItsHolderEndsOtherFoldersRunBeside)
{
    const QString a = Programm("a");
    ASSERT_TRUE(QFile::link(a, Ordner.filePath("verweis")));
    auto erste = std::make_unique<TEinzelinstanz>(a, Sperren.path());
    EXPECT_FALSE(erste->Andere_Instanz());
    // The plain path, the path with "/." and the symbolic link all lead to the same folder, so
    // each must be refused while erste holds the lock: the lock goes by the folder, not by how its
    // path is spelled.
    for (const QString& gleich : {a, a + "/.", Ordner.filePath("verweis")})
        EXPECT_TRUE(TEinzelinstanz(gleich, Sperren.path()).Andere_Instanz()) << gleich.toStdString();
    const TEinzelinstanz andere(Programm("b"), Sperren.path());
    EXPECT_FALSE(andere.Andere_Instanz());
    // Destroying the first holder gives the lock up, so a new instance for the same folder is no
    // longer refused.
    erste.reset();
    EXPECT_FALSE(TEinzelinstanz(a, Sperren.path()).Andere_Instanz());
}

TEST_F(Einzelinstanz, AKilledHolderReleasesTheLock)
{
    const QString a = Programm("a");
    int bereit[2];
    ASSERT_EQ(::pipe(bereit), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    // The child takes the lock, reports 'j' if it got it or 'n' if not, and then sleeps in pause,
    // so the only way it can let go is by being killed.
    if (kind == 0) {
        TEinzelinstanz halter(a, Sperren.path());
        const char zeichen = halter.Andere_Instanz() ? 'n' : 'j';
        (void)!::write(bereit[1], &zeichen, 1);
        ::pause();
        ::_exit(0);
    }
    char zeichen = 0;
    // This read blocks until the child has tried for the lock, so the checks after it never run
    // before the child holds it.
    ASSERT_EQ(::read(bereit[0], &zeichen, 1), 1);
    ASSERT_EQ(zeichen, 'j');
    EXPECT_TRUE(TEinzelinstanz(a, Sperren.path()).Andere_Instanz());
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    EXPECT_FALSE(TEinzelinstanz(a, Sperren.path()).Andere_Instanz());
}

TEST_F(Einzelinstanz, AFolderWithoutALockFileDoesNotStopTheProgram)
{
    // No lock file can be made under /proc, and Andere_Instanz then answers false, so the program
    // still starts.
    EXPECT_FALSE(TEinzelinstanz(Programm("a"), "/proc/keine/solche/stelle").Andere_Instanz());
}

// Without XDG_RUNTIME_DIR Qt takes runtime-<user> in the shared temporary folder, which anyone may
// have made first; the lock then goes to a folder of the user's own, never to the working folder.
class OhneLaufzeitordner : public Einzelinstanz {
protected:
    // With XDG_RUNTIME_DIR unset and TMPDIR set to Temp, Qt's fallback folder lands in Temp. The
    // working folder is moved to Arbeit, so that a lock written there by mistake shows up in the
    // checks.
    void SetUp() override
    {
        ASSERT_TRUE(Temp.isValid() && Arbeit.isValid());
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(Temp.path()));
        ASSERT_TRUE(QDir::setCurrent(Arbeit.path()));
        // Qt's stand-in is taken: here by a file, elsewhere by another user's folder.
        QFile besetzt(
            Temp.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name)));
        ASSERT_TRUE(besetzt.open(QIODevice::WriteOnly));
    }

    void TearDown() override
    {
        QDir::setCurrent(Vorher_Arbeit);
        Zuruecksetzen("XDG_RUNTIME_DIR", Vorher_Laufzeit);
        Zuruecksetzen("TMPDIR", Vorher_Temp);
    }

    static void Zuruecksetzen(const char* name, const std::optional<QByteArray>& wert)
    {
        if (wert)
            qputenv(name, *wert);
        else
            qunsetenv(name);
    }

    // Keeps "unset" apart from "set", so that TearDown can restore the variable exactly as it
    // found it.
    static std::optional<QByteArray> Umgebung(const char* name)
    {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }

    // For example, uid 1000 gives tavelin-1000 inside Temp.
    QString Eigener() const { return Temp.filePath(QStringLiteral("tavelin-%1").arg(::geteuid())); }

    // These members are set before SetUp runs, so they hold the environment and working folder
    // from before the fixture changed them.
    const std::optional<QByteArray> Vorher_Laufzeit = Umgebung("XDG_RUNTIME_DIR");
    const std::optional<QByteArray> Vorher_Temp = Umgebung("TMPDIR");
    const QString Vorher_Arbeit = QDir::currentPath();
    QTemporaryDir Temp;
    QTemporaryDir Arbeit;
};

TEST_F(OhneLaufzeitordner, TheLockLivesInAFolderOfTheUsersOwn)
{
    ASSERT_EQ(Sperrordner(), Eigener());
    struct stat info {};
    // lstat is used rather than stat, so a symbolic link in place of the folder would not pass as
    // the folder itself.
    ASSERT_EQ(::lstat(QFile::encodeName(Eigener()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const QString a = Programm("a");
    const TEinzelinstanz erste(a);
    EXPECT_FALSE(erste.Andere_Instanz());
    EXPECT_TRUE(TEinzelinstanz(a).Andere_Instanz());
    EXPECT_TRUE(QFile::exists(QDir(Eigener()).filePath(TEinzelinstanz::Dateiname(a))));
    EXPECT_TRUE(QDir(Arbeit.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(OhneLaufzeitordner, AFolderOfTheUsersOwnThatOthersCanEnterIsNotUsed)
{
    // Because others can enter the user's folder, Sperrordner returns nothing, no lock is taken,
    // and a second instance for the same folder is not refused.
    ASSERT_TRUE(QDir().mkdir(Eigener()));
    ASSERT_EQ(::chmod(QFile::encodeName(Eigener()).constData(), 0777), 0);
    EXPECT_EQ(Sperrordner(), QString());
    const QString a = Programm("a");
    const TEinzelinstanz erste(a);
    EXPECT_FALSE(erste.Andere_Instanz());
    EXPECT_FALSE(TEinzelinstanz(a).Andere_Instanz()) << "without a safe place there is no lock, and the game starts";
    EXPECT_TRUE(QDir(Arbeit.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QDir(Eigener()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

} // namespace

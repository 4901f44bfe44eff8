// Where the high-score and settings files go: beside the program while the player may write
// there, else into the player's data folder, made when missing, ~/.local/share/tavelin by default.
// The choice is made as an ordinary user: root may write everywhere.
#include "Datenordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// nobody and nogroup: a user without rights beyond a folder's modes.
constexpr uid_t Niemand = 65534;

// The data folder as a user without special rights chooses it: in a child process that gives up
// root first when the test runs as root.
QString Als_Spieler(const QString& programmordner, const QString& eigener)
{
    int leitung[2];
    if (::pipe(leitung) != 0)
        return QStringLiteral("<keine Leitung>");
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (::geteuid() == 0 && (::setgid(Niemand) != 0 || ::setuid(Niemand) != 0))
            ::_exit(1);
        const QByteArray ordner = QFile::encodeName(Datenordner(programmordner, eigener));
        (void)!::write(leitung[1], ordner.constData(), ordner.size());
        ::_exit(0);
    }
    ::close(leitung[1]);
    QByteArray ordner;
    char puffer[256];
    for (ssize_t n; (n = ::read(leitung[0], puffer, sizeof puffer)) > 0;)
        ordner.append(puffer, n);
    ::close(leitung[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QFile::decodeName(ordner)
                                                         : QStringLiteral("<Kind gescheitert>");
}

TEST(Datenordner, TheFilesStayBesideAWritableProgramElseGoToTheMadeDataFolder)
{
    QTemporaryDir temp;
    // Open to the unprivileged child: the test's folder, a data home it may write into.
    ASSERT_EQ(::chmod(QFile::encodeName(temp.path()).constData(), 0755), 0);
    const QString daheim = temp.filePath("daheim");
    ASSERT_TRUE(QDir().mkpath(daheim));
    ASSERT_EQ(::chmod(QFile::encodeName(daheim).constData(), 0777), 0);

    struct Fall {
        const char* name;
        mode_t rechte;
        bool daneben;
    };
    for (const Fall& fall :
         {Fall{"portabel", 0777, true}, Fall{"lesbar", 0555, false}, Fall{"nurlesen", 0444, false}}) {
        const QString programm = temp.filePath(fall.name);
        ASSERT_TRUE(QDir().mkpath(programm));
        ASSERT_EQ(::chmod(QFile::encodeName(programm).constData(), fall.rechte), 0);
        const QString eigener = daheim + "/" + fall.name + "/tavelin";
        EXPECT_EQ(Als_Spieler(programm, eigener), fall.daneben ? programm : eigener) << fall.name;
        // The data folder is made only when it is used.
        EXPECT_EQ(QFileInfo(eigener).isDir(), !fall.daneben) << fall.name;
    }
    // A program folder that is gone is not written either.
    EXPECT_EQ(Als_Spieler(temp.filePath("fehlt"), daheim + "/x"), daheim + "/x");
}

TEST(Datenordner, ThePlayersOwnFolderIsTavelinInTheDataHome)
{
    QTemporaryDir temp;
    const QByteArray heim = qgetenv("HOME"), daten = qgetenv("XDG_DATA_HOME");
    ::setenv("XDG_DATA_HOME", QFile::encodeName(temp.filePath("daten")).constData(), 1);
    EXPECT_EQ(Eigener_Datenordner(), temp.filePath("daten/tavelin"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", QFile::encodeName(temp.path()).constData(), 1);
    EXPECT_EQ(Eigener_Datenordner(), temp.filePath(".local/share/tavelin"));
    ::setenv("HOME", heim.constData(), 1);
    if (!daten.isNull())
        ::setenv("XDG_DATA_HOME", daten.constData(), 1);
}

} // namespace

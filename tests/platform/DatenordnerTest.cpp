// Where the high-score and settings files go: beside the program while the player may write
// there, else into the player's data folder, made when missing, ~/.local/share/tavelin by default.
// The choice is made as an ordinary user: root may write everywhere.
#include "Datenordner.h"

#include "Testdateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <pwd.h>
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

// One variable of the environment set, or unset for a null value, for as long as it lives.
class TUmgebung {
public:
    TUmgebung(const char* name, const QByteArray& wert) : Name(name), Vorher(qgetenv(name)) { Setzen(wert); }
    ~TUmgebung() { Setzen(Vorher); }
    TUmgebung(const TUmgebung&) = delete;
    TUmgebung& operator=(const TUmgebung&) = delete;

private:
    void Setzen(const QByteArray& wert)
    {
        if (wert.isNull())
            ::unsetenv(Name);
        else
            ::setenv(Name, wert.constData(), 1);
    }

    const char* Name;
    QByteArray Vorher;
};

// The data home is XDG_DATA_HOME when it is set, else .local/share in the home: the one HOME
// names, or without it the account's home that the system keeps, never the root folder.
TEST(Datenordner, ThePlayersOwnFolderIsTavelinInTheDataHome)
{
    QTemporaryDir temp;
    const QByteArray heim = QFile::encodeName(temp.path());
    const QByteArray daten = QFile::encodeName(temp.filePath("daten"));
    const QString konto = QFile::decodeName(::getpwuid(::geteuid())->pw_dir);
    const struct {
        QByteArray Home, Data_Home;
        QString Ordner;
        // clang-format off
    } faelle[] = {
        {heim,            {},     temp.filePath(".local/share/tavelin")},
        {{},              {},     konto + "/.local/share/tavelin"},
        {QByteArray(""),  {},     konto + "/.local/share/tavelin"},
        {heim,            daten,  temp.filePath("daten/tavelin")},
        {{},              daten,  temp.filePath("daten/tavelin")},
        // clang-format on
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "HOME=" << (fall.Home.isNull() ? "(unset)" : fall.Home.constData())
                                        << " XDG_DATA_HOME=" << fall.Data_Home.constData());
        const TUmgebung home("HOME", fall.Home);
        const TUmgebung data_home("XDG_DATA_HOME", fall.Data_Home);
        EXPECT_EQ(Eigener_Datenordner(), QDir::cleanPath(fall.Ordner));
    }
}

// A folder's name that Qt cannot hold as text is refused with its bad bytes written out; a valid
// name, umlauts and all, comes back as the text of those bytes.
TEST(Datenordner, AFolderNameThatIsNoUtf8IsRefusedWithItsBytesShown)
{
    const QString erklaerung = QStringLiteral(" ist kein gültiges UTF-8.\nBitte verschieben Sie das Spiel in einen "
                                              "Ordner, dessen Name gültiges UTF-8 ist.");
    const struct {
        QByteArray Pfad;
        const char* Gezeigt;
        // clang-format off
    } faelle[] = {
        {"/opt/spiel",                   nullptr},
        {"/home/m\xC3\xBCller/\xE2\x82\xAC", nullptr},               // ü and €
        {"/home/m\xFCller/spiel",        "/home/m\\xFCller/spiel"},     // Latin-1 ü
        {"/a\xC3",                       "/a\\xC3"},                   // cut short at the end
        {"/a\xC3/b",                     "/a\\xC3/b"},                 // cut short before a slash
        {"/a\xC0\xAF",                   "/a\\xC0\\xAF"},              // an overlong slash
        {"/a\xED\xA0\x80/\xC3\xBC",      "/a\\xED\\xA0\\x80/\u00fc"},  // a surrogate, then a valid ü
        // clang-format on
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Pfad.toHex().constData());
        if (fall.Gezeigt == nullptr)
            EXPECT_EQ(Ordnername(fall.Pfad), QString::fromUtf8(fall.Pfad));
        else
            EXPECT_EQ(Fehlertext([&] { Ordnername(fall.Pfad); }),
                      QStringLiteral("Der Name des Ordners ") + QString::fromUtf8(fall.Gezeigt) + erklaerung);
    }
}

} // namespace

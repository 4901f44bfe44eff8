/*
 * Tests reading and saving the settings file tavelin.ini in a folder. They cover the defaults when
 * no file exists and the hexadecimal colour parser. They check that a save rewrites only Full,
 * Left, Top, SetNr and Animation, keeping hand-edited lines and a byte order mark, and that the
 * stored name lives in the Game section. They also check that anything other than a regular file
 * is neither trusted when read nor replaced. An inotify watch counts how often the file is written
 * or moved into place, and each fixture works in its own temporary folder.
 */
#include "Einstellungen.h"

#include "Kindprozess.h"
#include "Testdateien.h"

#include <QFileInfo>

#include <functional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often the folder saw a file of this name written or put in place, counted by the kernel.
class TSchreibzaehler {
public:
    // The watch is on the folder, not the file, so both a file closed after writing and one
    // renamed into place are seen; a test creates it after its own setup writes so those are not
    // counted.
    TSchreibzaehler(const QString& ordner, QByteArray name) : Name(std::move(name))
    {
        // IN_NONBLOCK makes read return -1 once the queue is empty, which ends the loop in Anzahl
        // instead of waiting for the next event.
        Wache = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(Wache, QFile::encodeName(ordner).constData(), IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~TSchreibzaehler() { ::close(Wache); }

    // Drains every queued event, so a second call counts only events that arrived after the first.
    int Anzahl() const
    {
        int anzahl = 0;
        // The buffer is aligned for inotify_event because the events are read in place through a
        // cast; one read may return several events.
        alignas(inotify_event) char puffer[4096];
        for (ssize_t n; (n = ::read(Wache, puffer, sizeof puffer)) > 0;) {
            for (ssize_t i = 0; i < n;) {
                const auto* ereignis = reinterpret_cast<const inotify_event*>(puffer + i);
                // Only events carrying a file name have len > 0; the name is zero-padded to len,
                // and QByteArray compares up to that first zero, so a write to another file in the
                // folder adds nothing.
                anzahl += ereignis->len > 0 && Name == ereignis->name;
                // Each record is the fixed header followed by len bytes of name, so this steps to
                // the next event.
                i += ssize_t(sizeof(inotify_event) + ereignis->len);
            }
        }
        return anzahl;
    }

private:
    int Wache;
    QByteArray Name;
};

// Pins the parser's results for exact input, mixed case, a leading "#", too many, too few, none
// and non-hexadecimal characters.
TEST(FarbeAusText, ReadsSixHexadecimalCharactersAsRedGreenBlue)
{
    const struct {
        const char* Text;
        TColor Farbe;
    } faelle[] = {
        {"FF8000", RGB_Farbe(255, 128, 0)},
        {"ff8000", RGB_Farbe(255, 128, 0)},
        {"0a0B0c", RGB_Farbe(10, 11, 12)},
        {"00FFFF", RGB_Farbe(0, 255, 255)},
        {"#FF8000", RGB_Farbe(15, 248, 0)}, // read from the "#" on
        {"12345678", RGB_Farbe(0x12, 0x34, 0x56)},
        {"F", RGB_Farbe(0xF0, 0, 0)}, // missing characters read as 0
        {"", clBlack},
        {"GHZ-9ä", RGB_Farbe(0, 0, 0x90)},
    };
    // The streamed text names the failing case in the test output.
    for (const auto& fall : faelle)
        EXPECT_EQ(Farbe_Aus_Text(QString::fromUtf8(fall.Text)), fall.Farbe) << fall.Text;
}

class EinstellungenTest : public ::testing::Test {
protected:
    QTemporaryDir Ordner;
    // Declared after Ordner, so the folder exists when its path is built; swapping the two members
    // would break this.
    QString Pfad = Ordner.filePath(QStringLiteral("tavelin.ini"));
};

// Every field of TEinstellungen is checked against its default.
TEST_F(EinstellungenTest, WithoutAFileEveryKeyHasItsDefault)
{
    const TEinstellungen e = Einstellungen_Lesen(Ordner.path());
    EXPECT_EQ(e.BackgroundColor, clBlack);
    EXPECT_EQ(e.TitelColor, clBlack);
    EXPECT_EQ(e.TitelShadowColor, clSilver);
    EXPECT_EQ(e.ButtonTextColor, clBlack);
    EXPECT_EQ(e.ButtonTextGedruecktColor, clBlack);
    EXPECT_EQ(e.ButtonTextMarkiertColor, RGB_Farbe(0, 255, 255));
    EXPECT_EQ(e.ButtonTextShadowColor, clSilver);
    EXPECT_EQ(e.ButtonTextGedruecktShadowColor, clSilver);
    EXPECT_EQ(e.ButtonTextMarkiertShadowColor, clBlack);
    EXPECT_EQ(e.LabelTextColor, RGB_Farbe(255, 128, 0));
    EXPECT_EQ(e.LabelTextShadowColor, clSilver);
    EXPECT_TRUE(e.Titel);
    EXPECT_TRUE(e.Buttons);
    EXPECT_FALSE(e.Summen);
    EXPECT_TRUE(e.ShowButtonCaption);
    EXPECT_EQ(e.Left, 0);
    EXPECT_EQ(e.Top, 0);
    EXPECT_TRUE(e.Full);
    EXPECT_EQ(e.SetNr, 0);
    EXPECT_TRUE(e.Animation);
    // Reading must not create the file or anything else in the folder.
    EXPECT_EQ(Ordnerinhalt(Ordner.path()), QStringList());
}

TEST_F(EinstellungenTest, SavingWithoutAFileCreatesTheFiveKeys)
{
    // Only four values are given; the fifth, Animation, takes its default, which is written as 1.
    Einstellungen_Speichern(Ordner.path(), {true, 0, 0, 0});
    EXPECT_EQ(Datei_Inhalt(Pfad),
              "[Size]\r\nFull=1\r\nLeft=0\r\nTop=0\r\n[Sets]\r\nSetNr=0\r\n[Game]\r\nAnimation=1\r\n");
}

// Each write reads and replaces the whole file, so the keys go in one write.
TEST_F(EinstellungenTest, SavingReplacesTheFileOnce)
{
    // Written before the counter exists, so this write is not counted.
    Datei_Schreiben(Pfad, "[Size]\r\nFull=1\r\n");
    const TSchreibzaehler zaehler(Ordner.path(), "tavelin.ini");
    Einstellungen_Speichern(Ordner.path(), {false, 3, 4, 5, false});
    // A close after writing and a rename both count, so a direct write or a temporary file renamed
    // into place each yield 1.
    EXPECT_EQ(zaehler.Anzahl(), 1);
    // The existing Full line is rewritten, and the missing keys and sections are added after it.
    EXPECT_EQ(Datei_Inhalt(Pfad),
              "[Size]\r\nFull=0\r\nLeft=3\r\nTop=4\r\n[Sets]\r\nSetNr=5\r\n[Game]\r\nAnimation=0\r\n");
}

// The animation is on unless the file says 0; what is saved is read back.
TEST_F(EinstellungenTest, TheAnimationIsOffOnlyForZeroAndGoesRoundTheFile)
{
    // The cases show that section and key names match without regard to case, that spaces around
    // "=" are ignored, and that a key in another section does not count.
    const struct {
        const char* Text;
        bool An;
    } faelle[] = {
        {"[Game]\nAnimation=0\n", false},
        {"[game]\nanimation = 0\n", false},
        {"[Game]\nAnimation=1\n", true},
        {"[Game]\nAnimation=2\n", true},
        {"[Game]\nAnimation=aus\n", true},
        {"[Game]\nAnimation=\n", true},
        {"[Game]\n", true},
        {"[Sets]\nAnimation=0\n", true},
    };
    for (const auto& fall : faelle) {
        Datei_Schreiben(Pfad, fall.Text);
        EXPECT_EQ(Einstellungen_Lesen(Ordner.path()).Animation, fall.An) << fall.Text;
    }
    // Each saved value must come back unchanged on the next read.
    for (const bool an : {false, true}) {
        Einstellungen_Speichern(Ordner.path(), {true, 0, 0, 0, an});
        EXPECT_EQ(Einstellungen_Lesen(Ordner.path()).Animation, an);
    }
}

TEST_F(EinstellungenTest, TheNameLastStoredComesBackAsItWasAroundTheOtherKeys)
{
    // With no file, the name reads as an empty string.
    EXPECT_EQ(Name_Lesen(Ordner.path()), QString());
    Einstellungen_Speichern(Ordner.path(), {false, 3, 4, 5});
    // Leading and trailing spaces, quotes, "=" and ";" must survive; the file below shows the
    // value stored in quotes.
    const QString namen[] = {QStringLiteral("Anna"), QStringLiteral("  Jürgen Größe "), QStringLiteral("\"x\""),
                             QStringLiteral("a=b;c")};
    for (const QString& name : namen) {
        Name_Speichern(Ordner.path(), name);
        EXPECT_EQ(Name_Lesen(Ordner.path()), name);
    }
    // The name shares its section with the animation switch, which the end of the program writes.
    const QByteArray erwartet =
        "[Size]\r\nFull=0\r\nLeft=3\r\nTop=4\r\n[Sets]\r\nSetNr=5\r\n[Game]\r\nAnimation=1\r\nName=\"a=b;c\"\r\n";
    // Name follows Animation inside [Game], since the settings save created that section first.
    EXPECT_EQ(Datei_Inhalt(Pfad), erwartet);
    EXPECT_EQ(Einstellungen_Lesen(Ordner.path()).SetNr, 5);
    // Saving the same settings again keeps the Name line, so the bytes do not change.
    Einstellungen_Speichern(Ordner.path(), {false, 3, 4, 5});
    EXPECT_EQ(Datei_Inhalt(Pfad), erwartet);
}

TEST_F(EinstellungenTest, AFileEditedByHandIsReadAndKeptAroundTheSavedKeys)
{
    const QByteArray vorher = "; Tavelin, von Hand\r\n"
                              "[colors]\r\n"
                              "labeltextcolor = #FF8000\r\n"
                              "BACKGROUNDCOLOR=ff8000\r\n"
                              "TitelColor=\r\n"
                              "Unbekannt=1\r\n"
                              "\r\n"
                              "[SHADOWS]\r\n"
                              "Summen=1\r\n"
                              "Titel=0\r\n"
                              "Buttons=ja\r\n"
                              "[size]\r\n"
                              "left=100\r\n"
                              "Full=0\r\n"
                              "Top=$32\r\n"
                              "[Sets]\r\n"
                              "SetNr=0x2\r\n";
    Datei_Schreiben(Pfad, vorher);
    const TEinstellungen e = Einstellungen_Lesen(Ordner.path());
    // "#FF8000" is parsed by the same rule as in the Farbe_Aus_Text table.
    EXPECT_EQ(e.LabelTextColor, RGB_Farbe(15, 248, 0));
    EXPECT_EQ(e.BackgroundColor, RGB_Farbe(255, 128, 0));
    EXPECT_EQ(e.TitelColor, clBlack); // present but empty
    EXPECT_EQ(e.ButtonTextMarkiertColor, RGB_Farbe(0, 255, 255));
    EXPECT_TRUE(e.Summen);
    EXPECT_FALSE(e.Titel);
    EXPECT_TRUE(e.Buttons); // not an integer: the default
    EXPECT_EQ(e.Left, 100);
    // "$32" reads as 50 and "0x2" below as 2, so both prefixes are taken as hexadecimal.
    EXPECT_EQ(e.Top, 50);
    EXPECT_FALSE(e.Full);
    EXPECT_EQ(e.SetNr, 2);

    // Values are rewritten in their existing lines, keeping the key's case ("left") and the file's
    // order; only the missing [Game] section is appended.
    Einstellungen_Speichern(Ordner.path(), {true, -8, 20, 3});
    QByteArray nachher = vorher;
    nachher.replace("left=100", "left=-8").replace("Full=0", "Full=1").replace("Top=$32", "Top=20");
    nachher.replace("SetNr=0x2", "SetNr=3");
    nachher += "[Game]\r\nAnimation=1\r\n";
    EXPECT_EQ(Datei_Inhalt(Pfad), nachher);
}

TEST_F(EinstellungenTest, AFileWithAByteOrderMarkKeepsItsFirstSectionAndItsMark)
{
    // The byte order mark sits directly before the first section header, which must still be
    // recognised.
    Datei_Schreiben(Pfad, "\xEF\xBB\xBF[Size]\r\nFull=0\r\nLeft=100\r\nTop=50\r\n[Sets]\r\nSetNr=1\r\n");
    const TEinstellungen e = Einstellungen_Lesen(Ordner.path());
    EXPECT_FALSE(e.Full);
    EXPECT_EQ(e.Left, 100);
    EXPECT_EQ(e.Top, 50);
    Einstellungen_Speichern(Ordner.path(), {false, 120, 60, 1});
    EXPECT_EQ(Datei_Inhalt(Pfad), "\xEF\xBB\xBF[Size]\r\nFull=0\r\nLeft=120\r\nTop=60\r\n[Sets]\r\nSetNr=1\r\n"
                                  "[Game]\r\nAnimation=1\r\n");
}

// A pipe, a folder or a device in the file's place is no settings file: reading gives every default
// without waiting for a writer or reading for ever, and saving gives the error and leaves what is
// there. Each runs in a child process, so that a read that blocks fails the test instead of hanging.
TEST_F(EinstellungenTest, WhatIsNoRegularFileReadsAsTheDefaultsAndIsNeverReplaced)
{
    // This second pipe is the target for the link case.
    const QString pipe = Ordner.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const struct {
        const char* Art;
        std::function<bool()> Anlegen;
    } faelle[] = {
        {"Pipe", [&] { return ::mkfifo(QFile::encodeName(Pfad).constData(), 0644) == 0; }},
        {"Ordner", [&] { return QDir().mkdir(Pfad); }},
        {"Geraet", [&] { return QFile::link(QStringLiteral("/dev/zero"), Pfad); }},
        {"Verweis auf eine Pipe", [&] { return QFile::link(pipe, Pfad); }},
    };
    // A failed save raises this text, naming the file.
    const QString fehler = QStringLiteral("nach %1 kann nicht geschrieben werden").arg(Pfad);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Art);
        ASSERT_TRUE(fall.Anlegen());
        // lstat describes the entry itself, not a link's target, so an unchanged inode shows the
        // entry was not replaced, as a rename would do.
        struct stat vorher {};
        ASSERT_EQ(::lstat(QFile::encodeName(Pfad).constData(), &vorher), 0);

        // Im_Kind runs the lambda in a child process and returns its text, so a blocked open fails
        // the test instead of hanging it.
        EXPECT_EQ(Im_Kind([&] {
                      return Einstellungen_Lesen(Ordner.path()) == TEinstellungen() ? QStringLiteral("Vorgaben")
                                                                                    : QStringLiteral("anders");
                  }).toStdString(),
                  "Vorgaben");
        EXPECT_EQ(Im_Kind([&] {
                      return Fehlertext([&] { Einstellungen_Speichern(Ordner.path(), {false, 1, 2, 3}); });
                  }).toStdString(),
                  fehler.toStdString());
        struct stat nachher {};
        ASSERT_EQ(::lstat(QFile::encodeName(Pfad).constData(), &nachher), 0);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        // No temporary file may be left behind.
        EXPECT_EQ(Ordnerinhalt(Ordner.path()), (QStringList{"pipe", "tavelin.ini"}));
        // rmdir handles the folder case and remove handles the others, so the next case starts
        // with no entry at Pfad.
        ASSERT_TRUE(QDir().rmdir(Pfad) || QFile::remove(Pfad));
    }
}

TEST_F(EinstellungenTest, AnUnwritableFolderRaisesTheError)
{
    // The error names the file inside the unwritable folder.
    const QString ordner = Unbeschreibbarer_Ordner(Ordner);
    EXPECT_EQ(Fehlertext([&] {
                  Einstellungen_Speichern(ordner, {true, 0, 0, 0});
              }),
              QStringLiteral("nach %1 kann nicht geschrieben werden").arg(QDir(ordner).filePath("tavelin.ini")));
}

} // namespace

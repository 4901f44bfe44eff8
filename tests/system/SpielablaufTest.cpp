// A whole game played through a real X server as a player would: xdotool moves the pointer and
// types, screenshots show what the program drew, and the files beside the program show what it
// stored. Every step waits for its outcome within a bound.

#include "XProgramm.h"

#include <QFile>
#include <QSettings>

namespace {

class SpielablaufTest : public TXTest {
protected:
    QByteArray Einstellungen() const override { return "[Size]\nFull=0\nLeft=100\nTop=50\n"; }

    // The window at (100, 50): one pixel of edge, then the side panel and the title strip.
    const QPoint Ecke{100, 50};
    const QRect Brett{Ecke + QPoint(1 + 154, 1 + 100), QSize(736, 480)};

    QString Hauptfenster() const
    {
        const QStringList ids = Fenster("^Tavelin$");
        return ids.size() == 1 ? ids.first() : QString();
    }

    // Highlights a group with a click and removes it with a second one; `anfang` is the board
    // before the first.
    void Gruppe_Entfernen(QImage& anfang) const
    {
        anfang = Ruhig(Brett);
        ASSERT_FALSE(anfang.isNull());
        const QPoint zelle = Gruppe_Anklicken(Brett, anfang);
        ASSERT_NE(zelle, QPoint(-1, -1));
        const QImage markiert = Ruhig(Brett);
        Klicken(zelle);
        ASSERT_TRUE(Geaendert(Brett, markiert));
    }

    void Tasten(const QString& fenster, const QStringList& tasten) const
    {
        Aktivieren(fenster);
        Werkzeug("xdotool", QStringList{"key", "--clearmodifiers"} + tasten);
    }
};

TEST_F(SpielablaufTest, AGameFromTheFirstClickToTheHighScoreTable)
{
    TKindprozess spiel(Programm(), {}, Umgebung_X);
    QString fenster;
    ASSERT_TRUE(Warten_Bis([&] { return !(fenster = Hauptfenster()).isEmpty(); }, 20000));

    // Frameless at the place of the settings file: no window manager runs, so the window's own
    // top-left corner is where the settings put it.
    const QString geometrie = QString::fromUtf8(Werkzeug("xwininfo", {"-id", fenster}));
    EXPECT_TRUE(geometrie.contains("Absolute upper-left X:  100")) << geometrie.toStdString();
    EXPECT_TRUE(geometrie.contains("Absolute upper-left Y:  50")) << geometrie.toStdString();
    // The window asks for no decoration: the flag for decorations set, and none of them wanted.
    const QString hinweise = QString::fromUtf8(Werkzeug("xprop", {"-id", fenster, "_MOTIF_WM_HINTS"}));
    const QStringList werte = hinweise.section('=', 1).split(',', Qt::SkipEmptyParts);
    ASSERT_GE(werte.size(), 3) << hinweise.toStdString();
    EXPECT_TRUE(werte[0].trimmed().toUInt(nullptr, 16) & 2) << hinweise.toStdString();
    EXPECT_EQ(werte[2].trimmed().toUInt(nullptr, 16), 0u) << hinweise.toStdString();

    // The right stone-set arrow switches the set at each click, also when the pointer comes from
    // outside the window straight back to the point of the last click: X then reports the
    // entering and no move.
    const QPoint pfeil = Ecke + QPoint(122, 563);
    for (int i = 0; i < 2; ++i) {
        const QImage vorher = Ruhig(Brett);
        ASSERT_FALSE(vorher.isNull());
        Werkzeug("xdotool", {"mousemove", "1200", "750"});
        Klicken(pfeil);
        EXPECT_TRUE(Geaendert(Brett, vorher)) << i;
    }

    // A first click on a group highlights it, a second one removes it.
    QImage anfang;
    ASSERT_NO_FATAL_FAILURE(Gruppe_Entfernen(anfang));
    const QImage entfernt = Ruhig(Brett);
    EXPECT_NE(entfernt, anfang);

    // The right button opens the menu over the board, Escape closes it again.
    const QRect schirm(0, 0, 1280, 800);
    const QImage ohneMenue = Ruhig(schirm);
    Klicken(Brett.center(), 3);
    ASSERT_TRUE(Geaendert(schirm, ohneMenue));
    Werkzeug("xdotool", {"key", "Escape"});
    EXPECT_TRUE(Warten_Bis([&] { return Bildschirm() == ohneMenue; }, 3000));

    // Ctrl+Z takes the removal back.
    Tasten(fenster, {"ctrl+z"});
    EXPECT_TRUE(Warten_Bis([&] { return Bildschirm().copy(Brett) == anfang; }, 3000));

    // The hidden code and a new board: one colour only, so the first group is the whole board.
    Tasten(fenster, {"p", "l", "o", "m", "b", "1", "ctrl+n"});
    ASSERT_TRUE(Warten_Bis([&] { return Einfarbig(Bildschirm().copy(Brett)); }, 3000));
    const QImage voll = Ruhig(Brett);
    Klicken(Brett.center());
    ASSERT_TRUE(Geaendert(Brett, voll));
    Klicken(Brett.center());

    // The game is over: the name typed into the dialog is stored as a record of 31 bytes.
    QString name;
    ASSERT_TRUE(Warten_Bis([&] { return !(name = Fenster("^Name$").value(0)).isEmpty(); }, 5000));
    // The caption a window manager shows is the dialog's own, with nothing appended.
    EXPECT_EQ(Werkzeug("xprop", {"-id", name, "_NET_WM_NAME"}).trimmed(), "_NET_WM_NAME(UTF8_STRING) = \"Name\"");
    Tasten(name, {"T", "e", "s", "t", "a", "Return"});
    QFile punkte(Ordner.filePath("morvanek.dat"));
    ASSERT_TRUE(Warten_Bis([&] { return punkte.size() == 39; }, 5000)) << punkte.size();
    ASSERT_TRUE(punkte.open(QIODevice::ReadOnly));
    const QByteArray inhalt = punkte.readAll();
    EXPECT_EQ(inhalt.left(8), "MORVANEK");
    EXPECT_EQ(inhalt.mid(8, 6), QByteArray("Testa\0", 6));

    // The table follows; Escape closes it.
    QString tabelle;
    ASSERT_TRUE(Warten_Bis([&] { return !(tabelle = Fenster("^HighScore - Table$").value(0)).isEmpty(); }, 5000));
    Tasten(tabelle, {"Escape"});
    ASSERT_TRUE(Warten_Bis([&] { return Fenster("^HighScore - Table$").isEmpty(); }, 5000));

    // A second start while this one runs shows nothing and ends at once.
    {
        TKindprozess zweite(Programm(), {}, Umgebung_X);
        ASSERT_TRUE(zweite.Prozess.waitForFinished(10000));
        EXPECT_EQ(zweite.Prozess.exitCode(), 0);
        EXPECT_EQ(Fenster("^Tavelin$").size(), 1);
    }

    // "Beenden" in the side panel ends the program, which writes its settings: one click, though
    // no window manager has made the window active again after the dialogs.
    Klicken(Ecke + QPoint(1 + 77, 1 + 100 + 190 + 15));
    ASSERT_TRUE(spiel.Prozess.waitForFinished(10000));
    QSettings ini(Ordner.filePath("tavelin.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Size/Left").toInt(), 100);
    EXPECT_EQ(ini.value("Size/Top").toInt(), 50);
    EXPECT_FALSE(ini.value("Size/Full").toBool());
    EXPECT_TRUE(ini.contains("Sets/SetNr"));
    // The game has ended: nothing is kept for the next start.
    EXPECT_FALSE(QFile::exists(Ordner.filePath("tavelin.spiel")));
}

// A game in progress ended by SIGTERM, as a logout ends it, comes back at the next start: the
// window shows it pixel for pixel as it was, and its removal can still be taken back.
TEST_F(SpielablaufTest, AGameEndedByASignalComesBackAtTheNextStart)
{
    const QString spieldatei = Ordner.filePath("tavelin.spiel");
    const auto inhalt = [&spieldatei] {
        QFile datei(spieldatei);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    };
    QImage anfang;
    QImage vorher;
    QRect fensterbereich;
    {
        TKindprozess spiel(Programm(), {}, Umgebung_X);
        QString fenster;
        ASSERT_TRUE(Warten_Bis([&] { return !(fenster = Hauptfenster()).isEmpty(); }, 20000));
        ASSERT_TRUE(Warten_Bis([&] { return !inhalt().isEmpty(); }, 10000));
        const QByteArray neu = inhalt();
        ASSERT_NO_FATAL_FAILURE(Gruppe_Entfernen(anfang));
        ASSERT_TRUE(Warten_Bis([&] { return inhalt() != neu; }, 10000));
        fensterbereich = Innen(fenster);
        vorher = Ruhig(fensterbereich);
        ASSERT_FALSE(vorher.isNull());
        spiel.Prozess.terminate();
        ASSERT_TRUE(spiel.Prozess.waitForFinished(10000));
        EXPECT_EQ(spiel.Prozess.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(spiel.Prozess.exitCode(), 0);
    }
    // Ended as by its own close: the settings are written, the stone set among them.
    EXPECT_TRUE(QSettings(Ordner.filePath("tavelin.ini"), QSettings::IniFormat).contains("Sets/SetNr"));

    TKindprozess wieder(Programm(), {}, Umgebung_X);
    QString fenster;
    ASSERT_TRUE(Warten_Bis([&] { return !(fenster = Hauptfenster()).isEmpty(); }, 20000));
    EXPECT_TRUE(Warten_Bis([&] { return Bildschirm().copy(fensterbereich) == vorher; }, 10000));
    Tasten(fenster, {"ctrl+z"});
    EXPECT_TRUE(Warten_Bis([&] { return Bildschirm().copy(Brett) == anfang; }, 3000));
}

TEST_F(SpielablaufTest, PlayedByKeyboardWithRedoAndTheSameBoardAgain)
{
    TKindprozess spiel(Programm(), {}, Umgebung_X);
    QString fenster;
    ASSERT_TRUE(Warten_Bis([&] { return !(fenster = Hauptfenster()).isEmpty(); }, 20000));
    const QImage anfang = Ruhig(Brett);
    ASSERT_FALSE(anfang.isNull());

    // The first arrow key shows the cursor frame, one cell left of column 12 in the bottom row,
    // and changes nothing else.
    Tasten(fenster, {"Left"});
    ASSERT_TRUE(Geaendert(Brett, anfang));
    QImage gerahmt = Ruhig(Brett);
    const QRect zelle(11 * 32, 14 * 32, 32, 32);
    QImage ohne_rahmen = gerahmt;
    for (int y = zelle.top(); y <= zelle.bottom(); ++y)
        for (int x = zelle.left(); x <= zelle.right(); ++x)
            ohne_rahmen.setPixel(x, y, anfang.pixel(x, y));
    EXPECT_EQ(ohne_rahmen, anfang);

    // Space on a lone stone does nothing: the Left key after it moves the frame one cell on, and
    // then the board differs from the start in that cell alone. Space on a stone of a group
    // highlights it, and Enter removes it.
    int spalte = 11;
    while (spalte >= 0 && !Gruppenstein(anfang, {spalte, 14}))
        --spalte;
    ASSERT_GE(spalte, 0) << "no group in the bottom row left of column 12";
    for (int lose = 11; lose > spalte; --lose) {
        Tasten(fenster, {"space", "Left"});
        QList<QPoint> anders;
        EXPECT_TRUE(Warten_Bis(
            [&] {
                return (anders = Abweichungen(anfang, Bildschirm().copy(Brett))) == QList<QPoint>{{lose - 1, 14}};
            },
            10000))
            << "space on the lone stone in column " << lose << " changed " << anders.size() << " cells";
    }
    gerahmt = Ruhig(Brett);
    Tasten(fenster, {"space"});
    ASSERT_TRUE(Geaendert(Brett, gerahmt));
    const QImage hell = Ruhig(Brett);
    Tasten(fenster, {"Return"});
    ASSERT_TRUE(Geaendert(Brett, hell));
    const QImage entfernt = Ruhig(Brett);

    // Taken back and redone, by both redo keys.
    for (const char* wieder : {"ctrl+y", "ctrl+shift+z"}) {
        Tasten(fenster, {"ctrl+z"});
        EXPECT_TRUE(Warten_Bis([&] { return Bildschirm().copy(Brett) == gerahmt; }, 3000)) << wieder;
        Tasten(fenster, {wieder});
        EXPECT_TRUE(Warten_Bis([&] { return Bildschirm().copy(Brett) == entfernt; }, 3000)) << wieder;
    }

    // Ctrl+R deals the same board again.
    Tasten(fenster, {"ctrl+r"});
    EXPECT_TRUE(Warten_Bis([&] { return Bildschirm().copy(Brett) == gerahmt; }, 3000));
}

} // namespace

#pragma once
// What the whole-program tests share: a bounded wait, child processes that end with the test, a
// program folder of the test's own, and a virtual X server with the tools that drive it.

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// Waits up to `ms` milliseconds for the condition, looking every 50 ms.
template <typename F>
bool Warten_Bis(F bedingung, int ms)
{
    // By the clock, not by a count of looks: a condition that takes long to check must not
    // stretch the wait.
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        if (bedingung())
            return true;
        QTest::qWait(50);
    }
    return bedingung();
}

// The board at its normal size, read from its picture: 23 × 15 cells of 32 × 32 pixels. Stones of
// one colour look alike, and every cell of a group has a neighbour of its colour.
QImage Zellbild(const QImage& brett, QPoint zelle);
// Whether the cell holds a stone (not one flat colour) that looks like one of its four neighbours.
bool Gruppenstein(const QImage& brett, QPoint zelle);
// The cells whose pictures differ between the two pictures of the board.
QList<QPoint> Abweichungen(const QImage& vorher, const QImage& nachher);
// Whether every cell holds a stone like the first: a board of one colour, as the hidden code deals
// it.
bool Einfarbig(const QImage& brett);

// A process that is killed when the test ends, however it ends; it runs in the given working
// folder, or in the test's. Its standard error goes to the test's unless the test reads it.
class TKindprozess {
public:
    TKindprozess(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung,
                 const QString& arbeitsordner = {},
                 QProcess::ProcessChannelMode kanaele = QProcess::ForwardedErrorChannel);
    ~TKindprozess();
    QProcess Prozess;
};

// A program folder of its own: the built program, its skin and two stone sets, and a settings
// file with the text that `Einstellungen` gives.
class TProgrammTest : public ::testing::Test {
protected:
    void SetUp() override;
    virtual QByteArray Einstellungen() const { return "[Size]\nFull=0\nLeft=0\nTop=0\n"; }

    QString Programm() const { return Ordner.filePath("tavelin"); }
    QProcessEnvironment Umgebung(const QString& plattform) const;

    QTemporaryDir Ordner;
    QTemporaryDir Laufzeit;
    // The player's data folder, where a result goes that the program folder cannot take.
    QTemporaryDir Daten;
};

// A virtual display of the test's own from scripts/xanzeige, with a window manager when asked for;
// ended, server and all, when the object goes.
class TXAnzeige {
public:
    explicit TXAnzeige(bool verwaltet);
    ~TXAnzeige();
    // ":N", or empty when no display came up (the script has then said why on standard error).
    QString Name;

private:
    QProcess Halter;
};

// The program folder and a display of the test's own, started before the test and ended after it.
class TXTest : public TProgrammTest {
protected:
    void SetUp() override;

    // Runs a tool against the X server and gives its standard output, empty when it failed.
    QByteArray Werkzeug(const QString& programm, const QStringList& argumente) const;
    // Moves the pointer to the point of the screen and clicks the button there.
    void Klicken(QPoint p, int knopf = 1) const;
    // Gives the window the keyboard, as a window manager would on a click.
    void Aktivieren(const QString& fenster) const { Werkzeug("xdotool", {"windowfocus", "--sync", fenster}); }
    // The ids of the visible windows whose name matches the pattern.
    QStringList Fenster(const QString& name) const;
    // The window's own rectangle on the screen, without a frame.
    QRect Innen(const QString& fenster) const;
    // Where the main window at its normal size shows its board: inside one pixel of edge, right of
    // the side panel and below the title strip.
    QRect Brettbereich(const QString& fenster) const;
    QImage Bildschirm() const;
    // Puts a display managed by openbox in place of the bare one, before the test starts a program
    // on it; skips the test without openbox.
    void Verwaltung_Starten();
    // The part of the screen once two shots in a row agree; a null image when it never settles.
    QImage Ruhig(const QRect& bereich) const;
    // Whether the part of the screen differs from the image within `ms` milliseconds.
    bool Geaendert(const QRect& bereich, const QImage& vorher, int ms = 3000) const;
    // Clicks a stone of a group on the board at its normal size, as the picture of the board shows
    // it; gives the cell's centre once the board changed, or (-1, -1) when there was no group or
    // the click changed nothing.
    QPoint Gruppe_Anklicken(const QRect& brett, const QImage& vorher) const;

    QProcessEnvironment Umgebung_X;

private:
    void Anzeige_Starten(bool verwaltet);

    std::unique_ptr<TXAnzeige> Anzeige;
};

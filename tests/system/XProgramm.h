#pragma once
// What the whole-program tests share: a bounded wait, child processes that end with the test, a
// program folder of the test's own, and a virtual X server with the tools that drive it.

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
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
};

// The program folder and an Xvfb of the test's own, started before the test and killed after it.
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
    QImage Bildschirm() const;
    // Starts openbox and waits until it manages the screen; skips the test without it.
    void Verwaltung_Starten();
    // The part of the screen once two shots in a row agree; a null image when it never settles.
    QImage Ruhig(const QRect& bereich) const;
    // Whether the part of the screen differs from the image within `ms` milliseconds.
    bool Geaendert(const QRect& bereich, const QImage& vorher, int ms = 3000) const;
    // Clicks cells along a diagonal of the board until one belongs to a group and the board
    // changes; gives the cell's centre, or (-1, -1) when none did.
    QPoint Gruppe_Anklicken(const QRect& brett, const QImage& vorher) const;

    QString Anzeige;
    QProcessEnvironment Umgebung_X;
    std::unique_ptr<TKindprozess> XServer;
    std::unique_ptr<TKindprozess> Verwaltung;
};

/*
 * Runs the built program in a temporary copy of its folder, drives it on a private X display
 * through command-line tools, and reads the board back from screenshots. TProgrammTest::SetUp
 * copies the program, its skin and its stone sets, and writes the settings file. TXTest::SetUp
 * then starts a TXAnzeige, and Umgebung_X carries that display's name to every tool. Werkzeug runs
 * each tool to its end; Klicken, Fenster, Innen and Bildschirm build on it, while Ruhig, Geaendert
 * and Gruppe_Anklicken poll screenshots through Warten_Bis. The free functions cut a board picture
 * into 23 × 15 cells of 32 pixels and compare the cells pixel for pixel.
 */
#include "XProgramm.h"

#include "Bildpruefung.h"
#include "Programmordner.h"

#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

TKindprozess::TKindprozess(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung,
                           const QString& arbeitsordner, QProcess::ProcessChannelMode kanaele)
{
    Prozess.setProcessEnvironment(umgebung);
    Prozess.setWorkingDirectory(arbeitsordner);
    Prozess.setProcessChannelMode(kanaele);
    Prozess.start(programm, argumente);
    // Until the parent has taken in the news that the child runs, state() says Starting even
    // while the child already works: a test that asks for Running must not see that.
    Prozess.waitForStarted(30000);
}

TKindprozess::~TKindprozess()
{
    // kill only sends the signal; the wait lets the child end before its QProcess is destroyed
    // with it still running.
    if (Prozess.state() != QProcess::NotRunning) {
        Prozess.kill();
        Prozess.waitForFinished(5000);
    }
}

void TProgrammTest::SetUp()
{
    // A QTemporaryDir that could not be created is not valid, and the ASSERT then ends SetUp
    // before anything is copied.
    ASSERT_TRUE(Ordner.isValid() && Laufzeit.isValid() && Daten.isValid());
    // The program as it ships, with the skin and the stone sets its build put beside it.
    const QString programm = QStringLiteral(TAVELIN_PROGRAM);
    Ordner_Kopieren(QFileInfo(programm).path(), Ordner.path(), {"Layout", "SET1_Kugeln", "SET2_Edelsteine"});
    ASSERT_TRUE(QFile::copy(programm, Programm()));
    QFile ini(Ordner.filePath("tavelin.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Einstellungen is virtual, so a derived test writes other settings by overriding it; the file
    // is closed when ini goes out of scope at the end of SetUp.
    ini.write(Einstellungen());
}

QProcessEnvironment TProgrammTest::Umgebung(const QString& plattform) const
{
    // Starts from the whole system environment and changes only these variables; the XDG folders
    // point into the test's temporary folders, so the program leaves nothing in the user's own.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("QT_QPA_PLATFORM", plattform);
    umgebung.insert("XDG_RUNTIME_DIR", Laufzeit.path());
    umgebung.insert("XDG_DATA_HOME", Daten.path());
    return umgebung;
}

TXAnzeige::TXAnzeige(bool verwaltet)
{
    Halter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Halter.start(QStringLiteral(TAVELIN_XANZEIGE), verwaltet ? QStringList{"--verwaltung"} : QStringList{});
    // The script gives up on its own after its time; this bound only catches a script that hangs.
    QElapsedTimer uhr;
    uhr.start();
    // Ends on the first whole line, when the script exits, or after 60 s; each wait is bounded to
    // one second so the clock is checked again.
    while (!Halter.canReadLine() && Halter.state() != QProcess::NotRunning && uhr.elapsed() < 60000)
        Halter.waitForReadyRead(1000);
    // With no line, Name stays empty, and Anzeige_Starten fails the test on that.
    if (Halter.canReadLine())
        Name = QString::fromLatin1(Halter.readLine().trimmed());
}

TXAnzeige::~TXAnzeige()
{
    // The end of its input tells the script to end the display; it waits for the server itself.
    Halter.closeWriteChannel();
    // Gives the script 20 s to stop its server before it is killed.
    if (!Halter.waitForFinished(20000)) {
        Halter.kill();
        Halter.waitForFinished(5000);
    }
}

void TXTest::SetUp()
{
    for (const char* werkzeug : {"Xvfb", "xdotool", "import"})
        if (QStandardPaths::findExecutable(werkzeug).isEmpty())
            GTEST_SKIP() << werkzeug << " is not installed";
    TProgrammTest::SetUp();
    // An ASSERT that fails in the base SetUp returns only from that function, so the failure is
    // checked here before a display is started.
    if (HasFatalFailure())
        return;
    Anzeige_Starten(false);
}

void TXTest::Anzeige_Starten(bool verwaltet)
{
    // The old display, with its server, is ended before the new one starts, so two never run at
    // once when Verwaltung_Starten replaces the bare display.
    Anzeige.reset();
    Anzeige = std::make_unique<TXAnzeige>(verwaltet);
    ASSERT_FALSE(Anzeige->Name.isEmpty()) << "no virtual display: see the reason above";
    Umgebung_X = Umgebung("xcb");
    Umgebung_X.insert("DISPLAY", Anzeige->Name);
}

QByteArray TXTest::Werkzeug(const QString& programm, const QStringList& argumente) const
{
    QProcess p;
    p.setProcessEnvironment(Umgebung_X);
    p.start(programm, argumente);
    // A timeout or a nonzero exit gives empty output. A tool that succeeds silently gives "ok", as
    // a click with xdotool does, so callers can tell success from failure by whether the output is
    // empty.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {};
    const QByteArray ausgabe = p.readAllStandardOutput();
    return ausgabe.isEmpty() ? QByteArray("ok") : ausgabe;
}

void TXTest::Klicken(QPoint p, int knopf) const
{
    Werkzeug("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", QString::number(knopf)});
}

QStringList TXTest::Fenster(const QString& name) const
{
    return QString::fromUtf8(Werkzeug("xdotool", {"search", "--onlyvisible", "--name", name}))
        .split('\n', Qt::SkipEmptyParts);
}

QRect TXTest::Innen(const QString& fenster) const
{
    const QString info = QString::fromUtf8(Werkzeug("xwininfo", {"-id", fenster}));
    // Reads the signed number after the field's colon, so "Width: 800" gives 800; a field that is
    // absent gives an empty capture, which toInt turns into 0.
    const auto zahl = [&info](const char* feld) {
        return QRegularExpression(QString(feld) + R"(:\s*(-?\d+))").match(info).captured(1).toInt();
    };
    return {zahl("Absolute upper-left X"), zahl("Absolute upper-left Y"), zahl("Width"), zahl("Height")};
}

QRect TXTest::Brettbereich(const QString& fenster) const
{
    // For a window at (0, 0), the board starts at (155, 101) and spans 736 × 480, which is 23 × 15
    // cells of 32 pixels.
    return {Innen(fenster).topLeft() + QPoint(1 + 154, 1 + 100), QSize(736, 480)};
}

QImage TXTest::Bildschirm() const
{
    const QString datei = Ordner.filePath("schirm.png");
    Werkzeug("import", {"-window", "root", datei});
    // The screen's pixels as they are: the sRGB tag that the file carries would make every
    // comparison with a picture of ours fail.
    QImage bild(datei);
    bild.setColorSpace(QColorSpace());
    return bild.convertToFormat(QImage::Format_RGB32);
}

void TXTest::Verwaltung_Starten()
{
    if (QStandardPaths::findExecutable("openbox").isEmpty())
        GTEST_SKIP() << "openbox is not installed";
    Anzeige_Starten(true);
}

QImage TXTest::Ruhig(const QRect& bereich) const
{
    QImage vorher;
    // The first shot is compared against a null image and never counts, so two equal shots in a
    // row are needed; vorher then holds the settled picture.
    const bool ruhig = Warten_Bis(
        [&] {
            const QImage jetzt = Bildschirm().copy(bereich);
            const bool gleich = !jetzt.isNull() && jetzt == vorher;
            vorher = jetzt;
            return gleich;
        },
        10000);
    return ruhig ? vorher : QImage();
}

bool TXTest::Geaendert(const QRect& bereich, const QImage& vorher, int ms) const
{
    return Warten_Bis([&] { return Bildschirm().copy(bereich) != vorher; }, ms);
}

QPoint TXTest::Gruppe_Anklicken(const QRect& brett, const QImage& vorher) const
{
    // Columns are scanned before rows, so the click goes to the topmost group stone of the
    // leftmost column that has one; cell (2, 3) is clicked at the board's corner plus (80, 112).
    for (int s = 0; s < 23; ++s)
        for (int z = 0; z < 15; ++z)
            if (Gruppenstein(vorher, {s, z})) {
                const QPoint mitte = brett.topLeft() + QPoint(s * 32 + 16, z * 32 + 16);
                Klicken(mitte);
                return Geaendert(brett, vorher, 10000) ? mitte : QPoint(-1, -1);
            }
    return {-1, -1};
}

QImage Zellbild(const QImage& brett, QPoint zelle) { return brett.copy(zelle.x() * 32, zelle.y() * 32, 32, 32); }

namespace {
// A stone is drawn, not one flat colour as an empty cell or the bare screen.
bool Stein(const QImage& zellbild) { return zellbild != Leeres_Bild(zellbild.size(), zellbild.pixelColor(0, 0)); }
} // namespace

bool Gruppenstein(const QImage& brett, QPoint zelle)
{
    const QImage bild = Zellbild(brett, zelle);
    if (!Stein(bild))
        return false;
    // Only a neighbour with an identical picture counts, and a neighbour outside the 23 × 15 board
    // is skipped.
    for (const QPoint schritt : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
        const QPoint nachbar = zelle + schritt;
        if (nachbar.x() >= 0 && nachbar.x() < 23 && nachbar.y() >= 0 && nachbar.y() < 15
            && Zellbild(brett, nachbar) == bild)
            return true;
    }
    return false;
}

QList<QPoint> Abweichungen(const QImage& vorher, const QImage& nachher)
{
    QList<QPoint> zellen;
    // The cells are listed row by row, and the list is empty when the two pictures agree.
    for (int z = 0; z < 15; ++z)
        for (int s = 0; s < 23; ++s)
            if (Zellbild(vorher, {s, z}) != Zellbild(nachher, {s, z}))
                zellen.append({s, z});
    return zellen;
}

bool Einfarbig(const QImage& brett)
{
    // The first cell must hold a stone, so a board of empty cells, which all look alike, gives
    // false.
    const QImage erste = Zellbild(brett, {0, 0});
    if (!Stein(erste))
        return false;
    for (int z = 0; z < 15; ++z)
        for (int s = 0; s < 23; ++s)
            if (Zellbild(brett, {s, z}) != erste)
                return false;
    return true;
}

#include "XProgramm.h"

#include "Programmordner.h"

#include <QColorSpace>
#include <QFile>
#include <QStandardPaths>

TKindprozess::TKindprozess(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung,
                           const QString& arbeitsordner, QProcess::ProcessChannelMode kanaele)
{
    Prozess.setProcessEnvironment(umgebung);
    Prozess.setWorkingDirectory(arbeitsordner);
    Prozess.setProcessChannelMode(kanaele);
    Prozess.start(programm, argumente);
}

TKindprozess::~TKindprozess()
{
    if (Prozess.state() != QProcess::NotRunning) {
        Prozess.kill();
        Prozess.waitForFinished(5000);
    }
}

void TProgrammTest::SetUp()
{
    ASSERT_TRUE(Ordner.isValid() && Laufzeit.isValid());
    Laufzeitordner_Kopieren(Ordner.path(), {"Layout", "SET1_Kugeln", "SET2_Edelsteine"});
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVELIN_PROGRAM), Programm()));
    QFile ini(Ordner.filePath("tavelin.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(Einstellungen());
}

QProcessEnvironment TProgrammTest::Umgebung(const QString& plattform) const
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("QT_QPA_PLATFORM", plattform);
    umgebung.insert("XDG_RUNTIME_DIR", Laufzeit.path());
    umgebung.insert("LSAN_OPTIONS", "detect_leaks=0");
    return umgebung;
}

void TXTest::SetUp()
{
    for (const char* werkzeug : {"Xvfb", "xdotool", "import"})
        if (QStandardPaths::findExecutable(werkzeug).isEmpty())
            GTEST_SKIP() << werkzeug << " is not installed";
    TProgrammTest::SetUp();
    if (HasFatalFailure())
        return;
    Umgebung_X = Umgebung("xcb");
    // Xvfb picks a free display itself and writes its number to standard output once it accepts
    // clients, so that tests running side by side never share one. Without server resets a
    // program started right after another one's end can still connect.
    XServer = std::make_unique<TKindprozess>(
        "Xvfb", QStringList{"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"},
        Umgebung_X);
    QByteArray nummer;
    ASSERT_TRUE(Warten_Bis(
        [&] {
            nummer += XServer->Prozess.readAllStandardOutput();
            return nummer.endsWith('\n');
        },
        10000));
    Anzeige = ':' + QString::fromLatin1(nummer.trimmed());
    Umgebung_X.insert("DISPLAY", Anzeige);
}

QByteArray TXTest::Werkzeug(const QString& programm, const QStringList& argumente) const
{
    QProcess p;
    p.setProcessEnvironment(Umgebung_X);
    p.start(programm, argumente);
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
    Verwaltung = std::make_unique<TKindprozess>("openbox", QStringList{}, Umgebung_X);
    ASSERT_TRUE(Warten_Bis(
        [&] {
            return !Werkzeug("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("not found");
        },
        10000));
}

QImage TXTest::Ruhig(const QRect& bereich) const
{
    QImage vorher;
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
    // A lone stone changes nothing, so the first cell that changes the board belongs to a group.
    for (int i = 0; i < 12; ++i) {
        const QPoint zelle = brett.topLeft() + QPoint((2 * i + 1) * 32 - 16, (i + 1) * 32 - 16);
        Klicken(zelle);
        if (Geaendert(brett, vorher, 1000))
            return zelle;
    }
    return {-1, -1};
}

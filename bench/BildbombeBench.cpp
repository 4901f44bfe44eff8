// Hostile skins: every one of the 26 bitmaps a start loads (16 skin files, 10 stones) is the same
// run-length file of about a kilobyte that announces a huge picture, or one file is a gigabyte
// long behind a small header. Each case starts a fresh process that creates the main window and
// loads the skin and the stones as the program's start does; the figures are its peak resident
// memory and whether it ended with the start's error box for a picture ("Bitmap ist ungültig" or
// "Bitmap ist zu groß (…)"). The generated skin is the measure to compare with.
//   BildbombeBench [Google Benchmark options]
#include "BmpKopf.h"
#include "Einstellungen.h"
#include "Fehler.h"
#include "Morvanek_U.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

extern char** environ;

namespace {

constexpr int Mit_Fehler = 3;

const char* Eigener_Pfad = nullptr;

void U16(QByteArray& b, unsigned v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }

void U32(QByteArray& b, unsigned v)
{
    U16(b, v & 0xFFFF);
    U16(b, v >> 16);
}

// An 8-bit run-length BMP of the given size with a full palette whose data ends at once:
// 1,080 bytes whatever size it announces.
QByteArray Bombe(int seite)
{
    QByteArray datei("BM");
    U32(datei, 14 + 40 + 1024 + 2);
    U32(datei, 0);
    U32(datei, 14 + 40 + 1024);
    for (unsigned wert : {40u, unsigned(seite), unsigned(seite)})
        U32(datei, wert);
    U16(datei, 1);
    U16(datei, 8);
    for (unsigned wert : {1u, 2u, 2835u, 2835u, 256u, 0u})
        U32(datei, wert);
    for (unsigned farbe = 0; farbe < 256; ++farbe)
        U32(datei, farbe * 0x010101);
    return datei + QByteArray("\0\1", 2);
}

// A 2 × 2 picture followed by so many zero bytes, as a sparse file.
void Langes_Bild(const QString& pfad, qint64 laenge)
{
    QImage bild(2, 2, QImage::Format_RGB32);
    bild.fill(Qt::red);
    bild.save(pfad, "BMP");
    QFile datei(pfad);
    datei.open(QIODevice::ReadWrite);
    datei.resize(laenge);
}

const char* const Skin[] = {"Kopf",        "Ecke_olinks",   "Ecke_ulinks",   "Fuss",     "Links",   "Minimize_1",
                            "Minimize_2",  "Maximize_1",    "Maximize_2",    "Close_1",  "Close_2", "Symb_Maske",
                            "Butt_normal", "Butt_markiert", "Butt_gedrückt", "Butt_Mask"};

// A program folder whose 16 skin files and 10 stone files are all this file.
void Ueberall_Ablegen(const QString& ordner, const QByteArray& inhalt)
{
    QStringList dateien;
    for (const char* name : Skin)
        dateien << QStringLiteral("Layout/%1.bmp").arg(QString::fromUtf8(name));
    for (int n = 1; n <= 10; ++n)
        dateien << QStringLiteral("SET1/Steine%1.bmp").arg(n);
    QDir(ordner).mkpath("Layout");
    QDir(ordner).mkpath("SET1");
    for (const QString& datei : dateien) {
        QFile f(QDir(ordner).filePath(datei));
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
    }
}

void Skin_Kopieren(const QString& ordner)
{
    for (const char* name : {"Layout", "SET1_Kugeln"}) {
        const QString quelle = QStringLiteral(TAVELIN_RUNTIME_DIR "/") + name;
        QDir(ordner).mkpath(name);
        for (const QString& datei : QDir(quelle).entryList(QDir::Files))
            QFile::copy(quelle + '/' + datei, QDir(ordner).filePath(name) + '/' + datei);
    }
}

// The child: the main window's loading steps of the start, in this process.
int Laden(int argc, char** argv, const QString& ordner)
{
    QApplication anwendung(argc, argv);
    TSpielsteuerung spielsteuerung;
    TThema thema(ordner);
    TFMorvanek fenster(thema, spielsteuerung);
    fenster.Einstellungen_Anwenden(Einstellungen_Lesen(ordner));
    try {
        fenster.Layout_Laden();
        fenster.Steine_Laden();
    } catch (const TFehler& fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        return fehler.Text().startsWith(QString::fromUtf8("Bitmap ist ")) ? Mit_Fehler : 1;
    }
    return 0;
}

// Runs the child on the folder; its exit code and peak resident memory in kB.
std::pair<int, long> Kind(const QString& ordner)
{
    const QByteArray pfad = QFile::encodeName(ordner);
    char* argumente[] = {const_cast<char*>(Eigener_Pfad), const_cast<char*>("--laden"),
                         const_cast<char*>(pfad.constData()), nullptr};
    pid_t kind = 0;
    if (posix_spawn(&kind, Eigener_Pfad, nullptr, nullptr, argumente, environ) != 0)
        return {-1, 0};
    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, verbrauch.ru_maxrss};
}

void Messen(benchmark::State& state, const QString& ordner)
{
    std::pair<int, long> ergebnis;
    for (auto _ : state)
        ergebnis = Kind(ordner);
    state.counters["Spitze_MB"] = double(ergebnis.second) / 1024;
    state.counters["Fehlerbox"] = ergebnis.first == Mit_Fehler;
    if (ergebnis.first != 0 && ergebnis.first != Mit_Fehler)
        state.SkipWithError("the loading process failed");
}

void BM_Eigener_Skin(benchmark::State& state)
{
    QTemporaryDir ordner;
    Skin_Kopieren(ordner.path());
    Messen(state, ordner.path());
}

// The side length the bombs announce: the size of the report, and the largest allowed.
void BM_Bombe(benchmark::State& state)
{
    QTemporaryDir ordner;
    Ueberall_Ablegen(ordner.path(), Bombe(int(state.range(0))));
    Messen(state, ordner.path());
}

void BM_Ein_Gigabyte(benchmark::State& state)
{
    QTemporaryDir ordner;
    Skin_Kopieren(ordner.path());
    Langes_Bild(ordner.filePath("Layout/Kopf.bmp"), qint64(1) << 30);
    Messen(state, ordner.path());
}

BENCHMARK(BM_Eigener_Skin)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Bombe)->Arg(5792)->Arg(Hoechste_Seitenlaenge)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Ein_Gigabyte)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--laden") == 0)
        return Laden(argc, argv, QFile::decodeName(argv[2]));
    Eigener_Pfad = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Large settings files: what a start and an end of the program cost when tavelin.ini is 2,000,000
// short lines (14 MB) or one line of 100 MB. Each iteration starts a fresh process that reads every
// key and writes the window state back, as a run of the program does; the figures are its peak
// resident memory, that peak less the peak of the same process on an empty file, and that growth
// as a multiple of the file's size. The time is that of the whole process. The files lie in memory
// where the system has it (/dev/shm).
//   EinstellungenBench [Google Benchmark options]
#include "Einstellungen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace {

const char* Eigener_Pfad = nullptr;

// The child: the settings read at the start and written at the end of a run.
int Lesen_Und_Speichern(const QString& ordner)
{
    const TEinstellungen einstellungen = Einstellungen_Lesen(ordner);
    Einstellungen_Speichern(ordner, {!einstellungen.Full, 100, 50, 1});
    return 0;
}

// The peak resident memory of the child on the folder in kB, or -1 when it failed.
long Kind(const QString& ordner)
{
    const QByteArray pfad = QFile::encodeName(ordner);
    char* argumente[] = {const_cast<char*>(Eigener_Pfad), const_cast<char*>("--kind"),
                         const_cast<char*>(pfad.constData()), nullptr};
    pid_t kind = 0;
    if (posix_spawn(&kind, Eigener_Pfad, nullptr, nullptr, argumente, environ) != 0)
        return -1;
    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? verbrauch.ru_maxrss : -1;
}

void Schreiben(const QString& ordner, const QByteArray& inhalt)
{
    QFile datei(QDir(ordner).filePath(QStringLiteral("tavelin.ini")));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        std::abort();
}

// The keys the program reads, none of them set, among the lines of the section it reads first,
// and the sections it writes at the end.
QByteArray Viele_Zeilen()
{
    QByteArray inhalt = "[Colors]\r\n";
    inhalt.reserve(14'100'000);
    for (int i = 0; i < 2'000'000; ++i) {
        const char name[] = {char('a' + i % 26), char('a' + i / 26 % 26), '\0'};
        inhalt += QByteArray(name) + '=' + QByteArray::number(10 + i % 90) + "\r\n";
    }
    return inhalt + "[Size]\r\nFull=0\r\nLeft=1\r\nTop=2\r\n[Sets]\r\nSetNr=0\r\n";
}

QByteArray Eine_Zeile() { return QByteArray(100 << 20, 'a'); }

// A folder in memory where the system has one, so that the disk's speed does not drown the figures.
QString Vorlage()
{
    return (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
           + QStringLiteral("/tavelin-bench-XXXXXX");
}

void Messen(benchmark::State& state, const QByteArray& inhalt)
{
    QTemporaryDir leer(Vorlage());
    const long grund = Kind(leer.path());
    QTemporaryDir ordner(Vorlage());
    Schreiben(ordner.path(), inhalt);
    long spitze = 0;
    for (auto _ : state)
        spitze = Kind(ordner.path());
    if (grund < 0 || spitze < 0) {
        state.SkipWithError("the settings process failed");
        return;
    }
    const double datei_mb = double(inhalt.size()) / (1 << 20);
    state.counters["Datei_MB"] = datei_mb;
    state.counters["Spitze_MB"] = double(spitze) / 1024;
    state.counters["Zuwachs_MB"] = double(spitze - grund) / 1024;
    state.counters["Zuwachs_je_Datei"] = double(spitze - grund) / 1024 / datei_mb;
}

void BM_Zwei_Millionen_Zeilen(benchmark::State& state) { Messen(state, Viele_Zeilen()); }

void BM_Eine_Zeile_100_MB(benchmark::State& state) { Messen(state, Eine_Zeile()); }

BENCHMARK(BM_Zwei_Millionen_Zeilen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Eine_Zeile_100_MB)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--kind") == 0)
        return Lesen_Und_Speichern(QFile::decodeName(argv[2]));
    Eigener_Pfad = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Large settings files: what a start and an end of the program cost when tavelin.ini is 2,000,000
// short lines (14 MB) or one line of 100 MB. Each iteration starts a fresh process that reads every
// key and writes the window state back, as a run of the program does. The figures are its peak
// resident memory, that peak less the peak of the same process on an empty file, that growth as a
// multiple of the file's size, and its processor time (user and system), which a busy machine
// changes less than the time on the clock that the benchmark gives. The files lie in memory where
// the system has it (/dev/shm), so that the disk's speed does not drown the figures.
// Besides, the time of the save at the end of a run on a file of the usual size, in this process,
// in a folder on the disk (the temporary folder), where the save waits for the disk.
//   EinstellungenBench [Google Benchmark options]
#include "Einstellungen.h"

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
#include <optional>

extern char** environ;

namespace {

const char* Eigener_Pfad = nullptr;

// The peak resident memory of this process in kB, from the high-water mark of its own address
// space. The peak a parent gets from wait4 will not do: it starts from the parent's own peak.
long Eigene_Spitze()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray zeile = status.readLine(); !zeile.isEmpty(); zeile = status.readLine())
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The child: the settings read at the start and written at the end of a run; it prints its peak.
int Lesen_Und_Speichern(const QString& ordner)
{
    const TEinstellungen einstellungen = Einstellungen_Lesen(ordner);
    Einstellungen_Speichern(ordner, {!einstellungen.Full, 100, 50, 1});
    std::printf("%ld\n", Eigene_Spitze());
    return 0;
}

struct TMessung {
    long Spitze_kB = -1;
    double Rechenzeit_s = 0; // user and system time
};

// Runs the child on the folder; nothing when it failed.
std::optional<TMessung> Kind(const QString& ordner)
{
    const QByteArray pfad = QFile::encodeName(ordner);
    char* argumente[] = {const_cast<char*>(Eigener_Pfad), const_cast<char*>("--kind"),
                         const_cast<char*>(pfad.constData()), nullptr};
    int leitung[2];
    if (::pipe(leitung) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_adddup2(&umleitung, leitung[1], STDOUT_FILENO);
    pid_t kind = 0;
    const bool gestartet = posix_spawn(&kind, Eigener_Pfad, &umleitung, nullptr, argumente, environ) == 0;
    posix_spawn_file_actions_destroy(&umleitung);
    ::close(leitung[1]);
    QFile ausgabe;
    ausgabe.open(leitung[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    const QByteArray gedruckt = ausgabe.readAll();
    int status = 0;
    rusage verbrauch{};
    if (!gestartet || wait4(kind, &status, 0, &verbrauch) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto sekunden = [](timeval zeit) { return double(zeit.tv_sec) + double(zeit.tv_usec) / 1e6; };
    return TMessung{gedruckt.trimmed().toLong(), sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime)};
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

QString Vorlage()
{
    return (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
           + QStringLiteral("/tavelin-bench-XXXXXX");
}

void Messen(benchmark::State& state, const QByteArray& inhalt)
{
    QTemporaryDir leer(Vorlage());
    const auto grund = Kind(leer.path());
    QTemporaryDir ordner(Vorlage());
    Schreiben(ordner.path(), inhalt);
    std::optional<TMessung> messung;
    for (auto _ : state)
        messung = Kind(ordner.path());
    if (!grund || !messung) {
        state.SkipWithError("the settings process failed");
        return;
    }
    const double datei_mb = double(inhalt.size()) / (1 << 20);
    const double zuwachs_mb = double(messung->Spitze_kB - grund->Spitze_kB) / 1024;
    state.counters["Datei_MB"] = datei_mb;
    state.counters["Spitze_MB"] = double(messung->Spitze_kB) / 1024;
    state.counters["Zuwachs_MB"] = zuwachs_mb;
    state.counters["Zuwachs_je_Datei"] = zuwachs_mb / datei_mb;
    state.counters["Rechenzeit_s"] = messung->Rechenzeit_s;
}

void BM_Zwei_Millionen_Zeilen(benchmark::State& state) { Messen(state, Viele_Zeilen()); }

void BM_Eine_Zeile_100_MB(benchmark::State& state) { Messen(state, Eine_Zeile()); }

BENCHMARK(BM_Zwei_Millionen_Zeilen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Eine_Zeile_100_MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Speichern(benchmark::State& state)
{
    QTemporaryDir ordner;
    Schreiben(ordner.path(), "[Size]\r\nFull=0\r\nLeft=1\r\nTop=2\r\n[Sets]\r\nSetNr=0\r\n");
    int links = 0;
    for (auto _ : state)
        Einstellungen_Speichern(ordner.path(), {true, ++links, 50, 1});
}

BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond);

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

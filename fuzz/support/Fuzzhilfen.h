#pragma once
// What several fuzz targets share: a working folder in memory, numbers taken from the input, and
// an input split into the files of a folder.

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// A folder of the process's own for files the targets write, in memory where the system has it:
// thousands of runs on a busy disk would take minutes. Removed when the process ends.
inline QString Fuzz_Arbeitsordner()
{
    static const QTemporaryDir ordner(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/tavelin-fuzz-XXXXXX"));
    return ordner.path();
}

// Reads numbers from the front of an input; a number past its end reads as 0.
class TFuzzdaten {
public:
    TFuzzdaten(const std::uint8_t* daten, std::size_t groesse) : Daten(daten), Rest(groesse) {}

    template <typename T>
    T Zahl()
    {
        T wert{};
        const std::size_t n = sizeof(T) < Rest ? sizeof(T) : Rest;
        if (n)
            std::memcpy(&wert, Daten, n);
        Daten += n;
        Rest -= n;
        return wert;
    }

    // A number from von to bis, both included.
    std::int64_t Zwischen(std::int64_t von, std::int64_t bis)
    {
        const auto spanne = std::uint64_t(bis - von) + 1;
        return von + std::int64_t(spanne ? Zahl<std::uint64_t>() % spanne : Zahl<std::uint64_t>());
    }

private:
    const std::uint8_t* Daten;
    std::size_t Rest;
};

// Where one file of an input ends and the next begins, for targets that make a folder of files
// from one input (each target's dictionary holds it, so that the fuzzer finds it).
inline constexpr char Dateitrenner[] = "\n=DATEI=\n";

// The input cut at each Dateitrenner: one part more than it holds separators.
inline std::vector<QByteArray> Teile(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray eingabe = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QByteArrayView trenner(Dateitrenner);
    std::vector<QByteArray> teile;
    qsizetype anfang = 0;
    qsizetype ende = 0;
    while ((ende = eingabe.indexOf(trenner, anfang)) >= 0) {
        teile.push_back(eingabe.mid(anfang, ende - anfang));
        anfang = ende + trenner.size();
    }
    teile.push_back(eingabe.mid(anfang));
    return teile;
}

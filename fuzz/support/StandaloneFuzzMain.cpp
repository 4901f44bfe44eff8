// Runs a libFuzzer target without libFuzzer: every file of the given corpus folders, then
// -runs=N deterministic mutations of them (bytes flipped, inserted, removed, the input cut short).
// It is the smoke run inside the test suite; real fuzzing builds the target with -fsanitize=fuzzer.
// An input that makes the target abort is saved as <target>-abbruch in the working folder.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

// The input being run and where it goes when the target aborts; only what a signal handler may use.
const Bytes* Laufend = nullptr;
std::string Abbruchdatei;

extern "C" void Abbruch_Sichern(int signal)
{
    if (Laufend) {
        const int datei = ::open(Abbruchdatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (datei >= 0) {
            (void)!::write(datei, Laufend->data(), Laufend->size());
            ::close(datei);
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Laufen(const Bytes& eingabe)
{
    Laufend = &eingabe;
    LLVMFuzzerTestOneInput(eingabe.data(), eingabe.size());
    Laufend = nullptr;
}

std::vector<Bytes> Korpus_Lesen(const std::vector<std::string>& pfade)
{
    std::vector<Bytes> korpus;
    for (const auto& pfad : pfade) {
        std::vector<std::filesystem::path> dateien;
        if (std::filesystem::is_directory(pfad)) {
            for (const auto& eintrag : std::filesystem::recursive_directory_iterator(pfad))
                if (eintrag.is_regular_file())
                    dateien.push_back(eintrag.path());
        } else {
            dateien.emplace_back(pfad);
        }
        for (const auto& datei : dateien) {
            std::ifstream in(datei, std::ios::binary);
            korpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    if (korpus.empty())
        korpus.emplace_back();
    return korpus;
}

Bytes Mutieren(Bytes daten, std::mt19937& zufall)
{
    const int schritte = 1 + int(zufall() % 4);
    for (int i = 0; i < schritte; ++i) {
        const std::size_t n = daten.size();
        switch (zufall() % 5) {
        case 0: // flip a bit
            if (n)
                daten[zufall() % n] ^= std::uint8_t(1u << (zufall() % 8));
            break;
        case 1: // set a byte to an edge value
            if (n) {
                static const std::uint8_t rand_werte[] = {0, 1, 0x7F, 0x80, 0xFF};
                daten[zufall() % n] = rand_werte[zufall() % 5];
            }
            break;
        case 2: // insert random bytes
            daten.insert(daten.begin() + std::ptrdiff_t(n ? zufall() % (n + 1) : 0), 1 + zufall() % 8,
                         std::uint8_t(zufall()));
            break;
        case 3: // remove a stretch
            if (n) {
                const std::size_t von = zufall() % n;
                const std::size_t bis = std::min(n, von + 1 + zufall() % 16);
                daten.erase(daten.begin() + std::ptrdiff_t(von), daten.begin() + std::ptrdiff_t(bis));
            }
            break;
        default: // cut short
            if (n)
                daten.resize(zufall() % n);
            break;
        }
    }
    return daten;
}

} // namespace

int main(int argc, char** argv)
{
    long runs = 1000;
    std::vector<std::string> pfade;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-runs=", 6) == 0)
            runs = std::strtol(argv[i] + 6, nullptr, 10);
        else
            pfade.emplace_back(argv[i]);
    }
    Abbruchdatei = std::filesystem::path(argv[0]).filename().string() + "-abbruch";
    std::signal(SIGABRT, Abbruch_Sichern);
    const auto korpus = Korpus_Lesen(pfade);
    for (const auto& eingabe : korpus)
        Laufen(eingabe);
    std::mt19937 zufall(20261216);
    for (long i = 0; i < runs; ++i) {
        Laufen(Mutieren(korpus[zufall() % korpus.size()], zufall));
    }
    std::printf("%zu corpus inputs and %ld mutations ran without a fault\n", korpus.size(), runs);
    return 0;
}

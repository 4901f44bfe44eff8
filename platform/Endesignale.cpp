#include "Endesignale.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array Signale{SIGTERM, SIGINT, SIGHUP};

// What the handler reaches: it can hold no object.
int Schreibende = -1;
int Leseende = -1;
std::atomic<bool> Angekommen{false};
std::array<struct sigaction, Signale.size()> Vorher{};

extern "C" void Signal_Empfangen(int)
{
    const int fehler = errno;
    Angekommen = true;
    const char zeichen = 1;
    // A full pipe already holds a wake-up: nothing is lost when this write fails.
    [[maybe_unused]] const auto geschrieben = ::write(Schreibende, &zeichen, 1);
    errno = fehler;
}

} // namespace

TEndesignale::TEndesignale(QObject* eltern) : QObject(eltern)
{
    int enden[2];
    if (::pipe2(enden, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // without the pipe the signals keep their default: the program ends at once
    Leseende = enden[0];
    Schreibende = enden[1];
    Melder = new QSocketNotifier(Leseende, QSocketNotifier::Read, this);
    connect(Melder, &QSocketNotifier::activated, this, &TEndesignale::Lesen);
    struct sigaction art {};
    art.sa_handler = Signal_Empfangen;
    sigemptyset(&art.sa_mask);
    art.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signale.size(); ++i)
        ::sigaction(Signale[i], &art, &Vorher[i]);
}

TEndesignale::~TEndesignale()
{
    if (!Melder)
        return;
    for (std::size_t i = 0; i < Signale.size(); ++i)
        ::sigaction(Signale[i], &Vorher[i], nullptr);
    delete Melder;
    ::close(Leseende);
    ::close(Schreibende);
    Leseende = Schreibende = -1;
}

bool TEndesignale::Verlangt() const { return Angekommen; }

void TEndesignale::Lesen()
{
    char zeichen[16];
    while (::read(Leseende, zeichen, sizeof zeichen) > 0) {
    }
    emit Ende_Verlangt();
}

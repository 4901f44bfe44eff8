#include "Tippgeber.h"

#include <QMetaObject>

namespace {

// The position with every highlighted stone back to its plain colour.
TSpielstand Ohne_Auswahl(TSpielstand Stand)
{
    for (auto& spalte : Stand.Feld)
        for (std::uint8_t& code : spalte)
            if (Ist_Markiert(code))
                code = std::uint8_t(code - Markiert_Versatz);
    return Stand;
}

} // namespace

TTippgeber::TTippgeber(std::chrono::milliseconds dauer, QObject* eltern) : QObject(eltern), Dauer(dauer) {}

TTippgeber::~TTippgeber()
{
    Halt = true;
    if (Arbeiter.joinable())
        Arbeiter.join();
}

void TTippgeber::Anfordern(const TSpielstand& stand)
{
    if (Laeuft)
        return;
    if (Arbeiter.joinable())
        Arbeiter.join();
    Gefragt = Ohne_Auswahl(stand);
    Laeuft = true;
    // The thread owns its copy of the position; the adviser is touched by one thread at a time,
    // because a new search starts only after the last answer came back.
    Arbeiter = std::thread([this, brett = Gefragt] {
        const auto zug = Ratgeber.Tipp(brett, Dauer, &Halt);
        QMetaObject::invokeMethod(
            this, [this, zug] { Fertig(zug); }, Qt::QueuedConnection);
    });
}

bool TTippgeber::Passt(const TSpielstand& stand) const { return Ohne_Auswahl(stand) == Gefragt; }

void TTippgeber::Fertig(std::optional<std::pair<int, int>> zug)
{
    Laeuft = false;
    if (zug)
        emit Gefunden(zug->first, zug->second);
}

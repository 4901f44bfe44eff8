#include "Tippgeber.h"

#include <QMetaObject>

TTippgeber::TTippgeber(std::chrono::milliseconds dauer, QObject* eltern) : QObject(eltern), Dauer(dauer) {}

TTippgeber::~TTippgeber()
{
    Halt = true;
    if (Arbeiter.joinable())
        Arbeiter.join();
}

void TTippgeber::Anfordern(const TSpielstand& stand)
{
    Gefragt = Ohne_Markierung(stand);
    if (!Laeuft) {
        Starten();
        return;
    }
    // Waiting here for the old search would hold up the window: it is told to stop, and its
    // answer, when it comes back, starts the search for this position instead of being shown.
    Ueberholt = true;
    Halt = true;
}

void TTippgeber::Starten()
{
    Halt = false;
    Ueberholt = false;
    Laeuft = true;
    // The thread owns its copy of the position and only reads the adviser, which changes on this
    // thread alone, in Fertig, after the thread has ended.
    Arbeiter = std::thread([this, brett = Gefragt] {
        auto antwort = Ratgeber.Raten(brett, Dauer, &Halt);
        QMetaObject::invokeMethod(
            this, [this, antwort = std::move(antwort)] { Fertig(antwort); }, Qt::QueuedConnection);
    });
}

bool TTippgeber::Passt(const TSpielstand& stand) const { return Ohne_Markierung(stand) == Gefragt; }

void TTippgeber::Fertig(const TRatgeber::TAntwort& antwort)
{
    // The thread's last act was to send this answer: it ends at once.
    Arbeiter.join();
    if (Ueberholt) {
        Starten();
        return;
    }
    Laeuft = false;
    Ratgeber.Merken(antwort);
    if (const auto zug = antwort.Zug())
        emit Gefunden(zug->first, zug->second);
}

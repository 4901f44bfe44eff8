#pragma once
// The hint asked for in the window: the search runs on its own thread for a moment, the window
// goes on painting and taking input meanwhile, and the answer comes back as a signal on the
// window's thread. The newest request is the one answered: a search still running for an earlier
// one is stopped, and its answer is neither shown nor remembered.

#include "Spielstand.h"
#include "Suche.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <thread>

class TTippgeber : public QObject {
    Q_OBJECT
public:
    explicit TTippgeber(std::chrono::milliseconds Dauer = std::chrono::milliseconds(200), QObject* Eltern = nullptr);
    // Stops a running search and waits for its thread.
    ~TTippgeber() override;

    // Searches a copy of the position. A search still running is stopped first; the new one
    // starts when the stopped one has come back, and only its answer is sent.
    void Anfordern(const TSpielstand& Stand);
    bool Sucht() const { return Laeuft; }

    // Whether the position is still the one the newest request asked about; a highlighted group
    // does not count as a change.
    bool Passt(const TSpielstand& Stand) const;
    // The rest of the line behind the last answer sent.
    const TLinie& Plan() const { return Ratgeber.Plan(); }

signals:
    // The cell of a stone of the best group to remove next; not sent when no move is left.
    void Gefunden(int Spalte, int Zeile);

private:
    void Starten();
    // Back on this thread with the worker's answer, the worker done.
    void Fertig(const TRatgeber::TAntwort& Antwort);

    std::chrono::milliseconds Dauer;
    TRatgeber Ratgeber;
    // The position of the newest request, without its highlight.
    TSpielstand Gefragt{};
    std::atomic<bool> Halt{false};
    bool Laeuft = false;
    // A newer request came while the search ran: the answer coming back is for an older position.
    bool Ueberholt = false;
    std::thread Arbeiter;
};

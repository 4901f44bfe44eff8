#pragma once
// The hint asked for in the window: the search runs on its own thread for a moment, the window
// goes on painting and taking input meanwhile, and the answer comes back as a signal on the
// window's thread. An answer for a board that changed in the meantime is dropped.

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

    // Starts a search on a copy of the position; while one runs, a further request is ignored.
    void Anfordern(const TSpielstand& Stand);
    bool Sucht() const { return Laeuft; }

    // Whether the position is still the one the running or last search was asked about; a
    // highlighted group does not count as a change.
    bool Passt(const TSpielstand& Stand) const;

signals:
    // The cell of a stone of the best group to remove next; not sent when no move is left.
    void Gefunden(int Spalte, int Zeile);

private:
    void Fertig(std::optional<std::pair<int, int>> Zug);

    std::chrono::milliseconds Dauer;
    TRatgeber Ratgeber;
    TSpielstand Gefragt{};
    std::atomic<bool> Halt{false};
    bool Laeuft = false;
    std::thread Arbeiter;
};

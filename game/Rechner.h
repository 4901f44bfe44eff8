#pragma once
// The computer's game on a board the player has finished: the search plays the board dealt again
// from its seed and colours on a thread of its own, at the lowest priority the system has, so that
// the window and the player's other programs always go first, for at most the time it is given on
// one core. Its line, replayed on the rules, comes back as a signal on the window's thread. The
// newest request is the one answered: a search still running for an earlier one is stopped.

#include "Spielregeln.h"
#include "Suche.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

class TRechner : public QObject {
    Q_OBJECT
public:
    explicit TRechner(QObject* Eltern = nullptr);
    // Stops a running search and waits for its thread.
    ~TRechner() override;

    // Plays the board dealt from the seed and colours for at most the time. A search still running
    // is stopped first, and only the new one is answered.
    void Rechnen(const TAusgabe& Ausgabe, std::chrono::milliseconds Dauer);
    bool Rechnet() const { return Laeuft; }
    // Stops a running search now and waits for it: the line it had found by then for the newest
    // request, whose signal is then not sent; nothing when no search runs.
    std::optional<TLinie> Abbrechen();

signals:
    void Gerechnet(const TAusgabe& Ausgabe, const TLinie& Linie);

private:
    void Starten();
    // Back on this thread, the worker done; a run that was stopped and taken, or overtaken by a
    // newer request, is not answered.
    void Fertig(unsigned Lauf);

    TAusgabe Gefragt;
    std::chrono::milliseconds Dauer{0};
    std::atomic<bool> Halt{false};
    bool Laeuft = false;
    bool Ueberholt = false;
    // Counts the searches started, so that the answer of one taken by Abbrechen is known as such.
    unsigned Laeufe = 0;
    // Written by the worker, read on this thread once it has ended.
    TLinie Ergebnis;
    std::thread Arbeiter;
};

#include "Rechner.h"

#include "Leerlauf.h"
#include "Loeser.h"

#include <QMetaObject>

TRechner::TRechner(QObject* eltern) : QObject(eltern) {}

TRechner::~TRechner() { Abbrechen(); }

void TRechner::Rechnen(const TAusgabe& ausgabe, std::chrono::milliseconds dauer)
{
    Gefragt = ausgabe;
    Dauer = dauer;
    if (!Laeuft) {
        Starten();
        return;
    }
    // As with the hint: the window does not wait for the old search; its end starts the new one.
    Ueberholt = true;
    Halt = true;
}

void TRechner::Starten()
{
    Halt = false;
    Ueberholt = false;
    Laeuft = true;
    const unsigned lauf = ++Laeufe;
    Arbeiter = std::thread([this, lauf, ausgabe = Gefragt, dauer = Dauer] {
        // Refused, the search still runs, only with less grace to everything else.
        [[maybe_unused]] const bool leise = Leerlauf_Einstellen();
        Ergebnis = Rechnerspiel(ausgabe, dauer, &Halt);
        QMetaObject::invokeMethod(
            this, [this, lauf] { Fertig(lauf); }, Qt::QueuedConnection);
    });
}

std::optional<TLinie> TRechner::Abbrechen()
{
    if (!Laeuft)
        return std::nullopt;
    Halt = true;
    Arbeiter.join();
    Laeuft = false;
    ++Laeufe;
    if (Ueberholt)
        return std::nullopt;
    return Ergebnis;
}

void TRechner::Fertig(unsigned lauf)
{
    if (lauf != Laeufe)
        return;
    // The thread's last act was to send this: it ends at once.
    Arbeiter.join();
    if (Ueberholt) {
        Starten();
        return;
    }
    Laeuft = false;
    emit Gerechnet(Gefragt, Ergebnis);
}

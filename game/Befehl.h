#pragma once
// Where a player's command starts, its errors end: a TFehler it raises is shown in the error box
// and goes no further, so that none is thrown through Qt's dispatch of signals and events.

#include "Anwendung.h"
#include "Fehler.h"

#include <utility>

template <typename TBefehl>
void Befehl_Ausfuehren(TBefehl&& Befehl)
{
    try {
        std::forward<TBefehl>(Befehl)();
    } catch (const TFehler& fehler) {
        TAnwendung::Fehler_Zeigen(fehler);
    }
}

#pragma once
// The program's look from its folder: the skin (Layout/) and the stone sets (SET folders). It owns
// the choice of the stone set (TSteinsatzwahl), the stone images of the set shown (Steinbilder)
// and the budget that every skin and stone image held is counted in. The program owns one; the
// main window asks it for the pictures and shows them.

#include "Bildbudget.h"
#include "Fortschritt.h"
#include "Layout_Laden.h"
#include "Steinsaetze.h"

#include <QString>

class TThema {
public:
    // The stone sets are looked up once, here, in the program folder. All images held, skin and
    // stones together, stay within Bildgrenze bytes.
    explicit TThema(const QString& Programmordner, qint64 Bildgrenze = TBildbudget::Vorgabe);

    // The sixteen skin bitmaps (see Layout_Laden.h), counted in the budget, with the progress
    // positions 1 to 36; an unreadable one raises TFehler.
    TLayoutbilder Layout_Laden(const TFortschritt& Fortschritt = {});
    // Their doubles beside them (see Doppelbilder_Laden in Layout_Laden.h), counted in the budget;
    // never raises.
    TLayoutbilder Doppelbilder_Laden(const TLayoutbilder& Einfach);
    // The stones of the current set into Steinbilder (see TSteinsatzwahl::Steine_Laden): positions
    // 37 to 46; an unreadable file raises, and what was loaded before it stays.
    void Steine_Laden(const TFortschritt& Fortschritt = {});
    // One step through the sets; the stones are loaded by the next Steine_Laden.
    void Schalten(TRichtung Richtung) { Steinsatzwahl.Schalten(Richtung); }
    // The number from the settings (see TSteinsatzwahl::SetNr_Setzen).
    void SetNr_Setzen(int SetNr) { Steinsatzwahl.SetNr_Setzen(SetNr); }

    const TSteinbilder& Steinbilder() const { return Steine; }
    const TSteinsatzwahl& Steinsaetze() const { return Steinsatzwahl; }

private:
    QString Programmordner;
    TBildbudget Bildbudget;
    TSteinbilder Steine;
    TSteinsatzwahl Steinsatzwahl;
};

// The kept game's reader on arbitrary bytes: a game or nothing, never a crash. The input is read as
// it is, and again with its check sum made right, so that the mutations reach the checks of the
// positions behind it. A game it gives is written back to the same bytes' game, and the rules play
// on it under the sanitizers: every take-back, every redo, then removals until none is left.
#include "../tests/engine/Steinwahl.h"
#include "Partiedatei.h"
#include "support/Eingabe.h"

#include <QtEndian>

namespace {

bool Gleich(const TStufen& a, const TStufen& b)
{
    if (a.Anzahl() != b.Anzahl())
        return false;
    for (std::uint16_t nummer = 1; nummer <= a.Anzahl(); ++nummer)
        if (!(a.Stufe(nummer) == b.Stufe(nummer)))
            return false;
    return true;
}

struct TOrt {
    int Spalte;
    int Zeile;
};

// Highlights and removes the first group the board has, as a player's two clicks do.
bool Gruppe_Entfernen(TSpielregeln& regeln)
{
    const auto ort = Gruppenstein<TOrt>(regeln);
    if (!ort)
        return false;
    regeln.Auswahl_Treffen(ort->Spalte, ort->Zeile);
    regeln.Gruppe_Entfernen(ort->Spalte, ort->Zeile);
    return true;
}

void Spielen(const TPartie& partie)
{
    TSpielregeln regeln;
    regeln.Partie_Setzen(partie);
    while (regeln.Zug_Zuruecknehmen()) {
    }
    while (regeln.Zug_Wiederherstellen()) {
    }
    for (int zuege = 0; zuege < Spaltenanzahl * Zeilenanzahl && Gruppe_Entfernen(regeln); ++zuege) {
    }
    Fuzz_Pruefen(!regeln.Zug_Moeglich());
}

void Lesen(QByteArrayView bytes)
{
    const auto partie = Partiedatei::Dekodieren(bytes);
    if (!partie)
        return;
    const auto wieder = Partiedatei::Dekodieren(Partiedatei::Kodieren(*partie));
    Fuzz_Pruefen(wieder && wieder->Stand == partie->Stand && Gleich(wieder->Verlauf, partie->Verlauf)
                 && Gleich(wieder->Vorwaerts, partie->Vorwaerts) && wieder->Ausgabe == partie->Ausgabe
                 && wieder->Farbanzahl == partie->Farbanzahl);
    Spielen(*partie);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Lesen(bytes);
    if (bytes.size() > 2) {
        QByteArray richtig = bytes.toByteArray();
        qToLittleEndian(qChecksum(bytes.chopped(2), Qt::ChecksumIso3309), richtig.data() + richtig.size() - 2);
        Lesen(richtig);
    }
    return 0;
}

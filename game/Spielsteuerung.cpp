/*
 * Turns the player's clicks, keys and commands into calls on the rules engine and reports each
 * effect by signals, while the rules engine's own callbacks arrive through the observer overrides.
 * A game runs from Neues_Spiel_Zeigen, which clears Ende and any show and sets the counts, through
 * removals to Spiel_Auswerten, which sets Ende and asks the computer for its line. The hint
 * searcher and the computer answer later through slots, and each answer is tied to the board it
 * was asked about. While Vorfuehrung is set, clicks step through the computer's line and Escape
 * puts the ended game back.
 */
#include "Spielsteuerung.h"

#include "Ergebniszeile.h"
#include "Tagesbrett.h"

TSpielsteuerung::TSpielsteuerung(QObject* eltern) : QObject(eltern)
{
    Spielregeln.Beobachter_Setzen(this);
    // A child: it moves with the controller to another thread, and it is found among its children.
    Tippgeber.setParent(this);
    Rechner.setParent(this);
    // Both workers answer later through these slots: Tipp_Zeigen checks its answer against the
    // board in play, and Rechnerspiel_Merken keeps its line together with the board it was worked
    // out for.
    connect(&Tippgeber, &TTippgeber::Gefunden, this, &TSpielsteuerung::Tipp_Zeigen);
    connect(&Rechner, &TRechner::Gerechnet, this, &TSpielsteuerung::Rechnerspiel_Merken);
}

void TSpielsteuerung::Stein_Zeichnen(int spalte, int zeile, std::uint8_t code)
{
    emit Stein_Gezeichnet(spalte, zeile, code);
}

void TSpielsteuerung::Anzeige_Aktualisieren() { emit Anzeige_Geaendert(); }

void TSpielsteuerung::Anzeige_Nullen() { emit Anzeige_Genullt(); }

// While the computer's line is shown, its removals are no game of the player's to take back.
void TSpielsteuerung::Rueck_Freigeben(bool freigegeben) { emit Rueck_Freigegeben(freigegeben && !Vorfuehrung); }

void TSpielsteuerung::Wieder_Freigeben(bool freigegeben) { emit Wieder_Freigegeben(freigegeben && !Vorfuehrung); }

void TSpielsteuerung::Neues_Spielfeld()
{
    Spielregeln.Spiel_Zuruecksetzen();
    Spielregeln.Spielfeld_Fuellen();
    Neues_Spiel_Zeigen();
}

void TSpielsteuerung::Spielfeld_Wiederholen()
{
    // Copied before the reset so that the same Ausgabe can be dealt again after it.
    const TAusgabe ausgabe = Spielregeln.Ausgabe();
    Spielregeln.Spiel_Zuruecksetzen();
    Spielregeln.Spielfeld_Fuellen(ausgabe);
    Neues_Spiel_Zeigen();
}

namespace {

std::chrono::year_month_day Kalendertag(const QDate& tag)
{
    return {std::chrono::year(tag.year()), std::chrono::month(unsigned(tag.month())),
            std::chrono::day(unsigned(tag.day()))};
}

} // namespace

void TSpielsteuerung::Spiel_Des_Tages(const QDateTime& jetzt)
{
    Spielregeln.Spiel_Zuruecksetzen();
    Spielregeln.Spielfeld_Fuellen(Tagesausgabe(Kalendertag(jetzt.toLocalTime().date())));
    Neues_Spiel_Zeigen();
}

std::optional<QDate> TSpielsteuerung::Tag_Des_Spiels(const QDate& heute) const
{
    const auto tag = Tag_Der_Ausgabe(Spielregeln.Ausgabe(), Kalendertag(heute));
    if (!tag)
        return std::nullopt;
    return QDate(int(tag->year()), int(unsigned(tag->month())), int(unsigned(tag->day())));
}

QString TSpielsteuerung::Ergebnis_Teilen(const QDate& heute) const
{
    // While the computer's line is shown, the rules hold its replayed board, so the ended game's
    // score is taken from the kept game.
    const TSpielstand& stand = Vorfuehrung ? Vorfuehrung->Beendet.Stand : Spielregeln.Spielstand();
    const auto tag = Tag_Des_Spiels(heute);
    const auto linie = Rechnerlinie();
    return Ergebniszeile(stand.Gesamt, tag.value_or(heute), tag.has_value(),
                         linie ? std::optional(linie->Punkte) : std::nullopt);
}

std::optional<TLinie> TSpielsteuerung::Rechnerlinie() const
{
    const TAusgabe& ausgabe = Vorfuehrung ? Vorfuehrung->Beendet.Ausgabe : Spielregeln.Ausgabe();
    // A line is only given for the board it was worked out for; after a new board the old Loesung
    // stays stored but gives nothing here.
    if (!Loesung || Loesung->first != ausgabe)
        return std::nullopt;
    return Loesung->second;
}

void TSpielsteuerung::Partie_Fortsetzen(const TPartie& partie)
{
    Spielregeln.Partie_Setzen(partie);
    if (!Spielregeln.Zug_Moeglich()) {
        Neues_Spielfeld();
        return;
    }
    Neues_Spiel_Zeigen(partie.Zaehlung);
}

TPartie TSpielsteuerung::Partie() const
{
    TPartie partie = Spielregeln.Partie();
    partie.Zaehlung = Gezaehlt;
    return partie;
}

void TSpielsteuerung::Neues_Spiel_Zeigen(const TZaehlung& zaehlung)
{
    Ende = false;
    Vorfuehrung.reset();
    Gezaehlt = zaehlung;
    emit Auswertung_Geaendert();
    Stand_Zeigen();
}

void TSpielsteuerung::Zelle_Klicken(int spalte, int zeile)
{
    if (Vorfuehrung) {
        Loesung_Weiter();
        return;
    }
    if (Ende)
        return;
    const std::uint8_t code = Spielregeln.Code(spalte, zeile);
    if (code == Leer)
        return;
    // A stone of a plain group moves the highlight there, since Gruppe_Zeigen clears the old one
    // first; only a second click on the highlighted group removes it.
    if (!Ist_Markiert(code)) {
        Gruppe_Zeigen(spalte, zeile);
        return;
    }
    Spielregeln.Gruppe_Entfernen(spalte, zeile);
    ++Gezaehlt.Zuege;
    emit Brett_Geaendert();
    // The last removal ends the game and sends no Partie_Geaendert.
    if (!Spielregeln.Zug_Moeglich())
        Spiel_Auswerten();
    else
        emit Partie_Geaendert();
}

void TSpielsteuerung::Gruppe_Zeigen(int spalte, int zeile)
{
    Spielregeln.Auswahl_Aufheben();
    Spielregeln.Auswahl_Treffen(spalte, zeile);
    emit Brett_Geaendert();
}

void TSpielsteuerung::Auswahl_Abbrechen()
{
    if (Vorfuehrung) {
        Loesung_Beenden();
        return;
    }
    Spielregeln.Auswahl_Aufheben();
    emit Brett_Geaendert();
}

void TSpielsteuerung::Spiel_Auswerten()
{
    Ende = true;
    // Sent directly: after the end both stay off, and Zug_Zuruecknehmen and Zug_Wiederherstellen
    // refuse while Ende holds.
    emit Rueck_Freigegeben(false);
    emit Wieder_Freigegeben(false);
    // When the line for this Ausgabe is already stored, for example after a board dealt again by
    // Spielfeld_Wiederholen, the computer is not run again.
    if (!Rechnerlinie())
        Rechner.Rechnen(Spielregeln.Ausgabe(), Rechenzeit);
    emit Auswertung_Geaendert();
    emit Spiel_Beendet(Spielregeln.Spielstand().Gesamt);
}

void TSpielsteuerung::Rechnerspiel_Merken(const TAusgabe& ausgabe, const TLinie& linie)
{
    Loesung = {ausgabe, linie};
    emit Auswertung_Geaendert();
    emit Rechnerspiel_Bekannt(ausgabe, linie.Punkte);
}

void TSpielsteuerung::Loesung_Zeigen()
{
    const auto linie = Rechnerlinie();
    // Needs an ended game, no show running, and a known line with at least one removal.
    if (!Ende || Vorfuehrung || !linie || linie->Zuege.empty())
        return;
    // The ended game is kept before the board is dealt again, so that Loesung_Beenden can put it
    // back with its counts.
    Vorfuehrung = TVorfuehrung{Partie(), *linie};
    const TAusgabe ausgabe = Spielregeln.Ausgabe();
    Spielregeln.Spiel_Zuruecksetzen();
    Spielregeln.Spielfeld_Fuellen(ausgabe);
    const auto [spalte, zeile] = linie->Zuege.front();
    Gruppe_Zeigen(spalte, zeile);
    emit Anzeige_Geaendert();
}

void TSpielsteuerung::Loesung_Weiter()
{
    TVorfuehrung& v = *Vorfuehrung;
    if (v.Schritt == v.Linie.Zuege.size())
        return;
    // For example, with a line of three removals the first click removes Zuege[0] and highlights
    // Zuege[1], the third removes Zuege[2] and leaves Schritt at 3, and later clicks return at
    // once until Escape.
    const auto [spalte, zeile] = v.Linie.Zuege[v.Schritt++];
    Spielregeln.Gruppe_Entfernen(spalte, zeile);
    emit Brett_Geaendert();
    if (v.Schritt < v.Linie.Zuege.size()) {
        const auto [naechste_spalte, naechste_zeile] = v.Linie.Zuege[v.Schritt];
        Gruppe_Zeigen(naechste_spalte, naechste_zeile);
    }
}

void TSpielsteuerung::Loesung_Beenden()
{
    // Moved out before the reset, which destroys the kept game.
    const TPartie beendet = std::move(Vorfuehrung->Beendet);
    Vorfuehrung.reset();
    Spielregeln.Partie_Setzen(beendet);
    Gezaehlt = beendet.Zaehlung;
    // Ende is still true, so the restored ended game keeps its buttons off and ignores clicks.
    emit Rueck_Freigegeben(false);
    emit Wieder_Freigegeben(false);
    emit Brett_Geaendert();
}

void TSpielsteuerung::Zug_Zuruecknehmen()
{
    // At the end of a game the result is decided: nothing is taken back.
    if (!Ende && Spielregeln.Zug_Zuruecknehmen()) {
        // Counted apart from moves; a redo in Zug_Wiederherstellen counts as a move again.
        ++Gezaehlt.Ruecknahmen;
        Stand_Zeigen();
    }
}

void TSpielsteuerung::Zug_Wiederherstellen()
{
    if (!Ende && Spielregeln.Zug_Wiederherstellen()) {
        ++Gezaehlt.Zuege;
        Stand_Zeigen();
    }
}

void TSpielsteuerung::Stand_Zeigen()
{
    emit Brett_Geaendert();
    emit Anzeige_Geaendert();
    emit Partie_Geaendert();
}

void TSpielsteuerung::Zeichen_Getippt(char32_t zeichen)
{
    if (const auto farben = Tastenpuffer.Zeichen(zeichen))
        Spielregeln.Farbanzahl_Setzen(*farben);
}

void TSpielsteuerung::Tipp_Anfordern()
{
    if (!Ende)
        Tippgeber.Anfordern(Spielregeln.Spielstand());
}

void TSpielsteuerung::Tipp_Zeigen(int spalte, int zeile)
{
    // The player may have moved while the search ran: its answer then belongs to another board.
    if (Ende || !Tippgeber.Passt(Spielregeln.Spielstand()))
        return;
    // A group already highlighted stays as it is; the hint is counted and sent either way.
    if (!Ist_Markiert(Spielregeln.Code(spalte, zeile)))
        Gruppe_Zeigen(spalte, zeile);
    ++Gezaehlt.Tipps;
    emit Tipp_Gezeigt(spalte, zeile);
}

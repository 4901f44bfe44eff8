#include "Spielsteuerung.h"

#include "Tagesbrett.h"

TSpielsteuerung::TSpielsteuerung(QObject* eltern) : QObject(eltern)
{
    Spielregeln.Beobachter_Setzen(this);
    // A child: it moves with the controller to another thread, and it is found among its children.
    Tippgeber.setParent(this);
    connect(&Tippgeber, &TTippgeber::Gefunden, this, &TSpielsteuerung::Tipp_Zeigen);
}

void TSpielsteuerung::Stein_Zeichnen(int spalte, int zeile, std::uint8_t code)
{
    emit Stein_Gezeichnet(spalte, zeile, code);
}

void TSpielsteuerung::Anzeige_Aktualisieren() { emit Anzeige_Geaendert(); }

void TSpielsteuerung::Anzeige_Nullen() { emit Anzeige_Genullt(); }

void TSpielsteuerung::Rueck_Freigeben(bool freigegeben) { emit Rueck_Freigegeben(freigegeben); }

void TSpielsteuerung::Wieder_Freigeben(bool freigegeben) { emit Wieder_Freigegeben(freigegeben); }

void TSpielsteuerung::Neues_Spielfeld()
{
    Spielregeln.Spiel_Zuruecksetzen();
    Spielregeln.Spielfeld_Fuellen();
    Neues_Spiel_Zeigen();
}

void TSpielsteuerung::Spielfeld_Wiederholen()
{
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

bool TSpielsteuerung::Ist_Tagesspiel(const QDate& heute) const
{
    return Tag_Der_Ausgabe(Spielregeln.Ausgabe(), Kalendertag(heute)).has_value();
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
    Gezaehlt = zaehlung;
    Stand_Zeigen();
}

void TSpielsteuerung::Zelle_Klicken(int spalte, int zeile)
{
    if (Ende)
        return;
    const std::uint8_t code = Spielregeln.Code(spalte, zeile);
    if (code == Leer)
        return;
    if (!Ist_Markiert(code)) {
        Gruppe_Zeigen(spalte, zeile);
        return;
    }
    Spielregeln.Gruppe_Entfernen(spalte, zeile);
    ++Gezaehlt.Zuege;
    emit Brett_Geaendert();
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
    Spielregeln.Auswahl_Aufheben();
    emit Brett_Geaendert();
}

void TSpielsteuerung::Spiel_Auswerten()
{
    Ende = true;
    emit Rueck_Freigegeben(false);
    emit Wieder_Freigegeben(false);
    emit Spiel_Beendet(Spielregeln.Spielstand().Gesamt);
}

void TSpielsteuerung::Zug_Zuruecknehmen()
{
    // At the end of a game the result is decided: nothing is taken back.
    if (!Ende && Spielregeln.Zug_Zuruecknehmen()) {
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
    if (!Ist_Markiert(Spielregeln.Code(spalte, zeile)))
        Gruppe_Zeigen(spalte, zeile);
    ++Gezaehlt.Tipps;
    emit Tipp_Gezeigt(spalte, zeile);
}

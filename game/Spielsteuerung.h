#pragma once
// The game between the rules engine and the window: what the player's clicks, keys and commands
// do to the game, the end of a game, the hidden colour code and the hint. It holds no widget; it
// tells what happened by signals, and the window paints it.

#include "Rechner.h"
#include "Spielbeobachter.h"
#include "Spielregeln.h"
#include "Tastenpuffer.h"
#include "Tippgeber.h"

#include <QDateTime>
#include <QObject>

#include <optional>

class TSpielsteuerung : public QObject, private TSpielbeobachter {
    Q_OBJECT

public:
    explicit TSpielsteuerung(QObject* Eltern = nullptr);

    const TSpielregeln& Regeln() const { return Spielregeln; }
    // How the game in play has been played since its board was dealt.
    const TZaehlung& Zaehlung() const { return Gezaehlt; }
    // The game in play as it can be kept, with its counts.
    TPartie Partie() const;
    // The day whose board of the day the game in play was dealt as, looking back a week from
    // `Heute`; nothing for any other board.
    std::optional<QDate> Tag_Des_Spiels(const QDate& Heute) const;
    // The computer's game on the board in play, once worked out after the game's end.
    std::optional<TLinie> Rechnerlinie() const;
    // How long the computer plays a board after its game has ended; 10 s unless set.
    void Rechenzeit_Setzen(std::chrono::milliseconds Dauer) { Rechenzeit = Dauer; }
    // Stops the computer's game now, for the program's end: the line found so far, or nothing.
    std::optional<TLinie> Rechnen_Abbrechen() { return Rechner.Abbrechen(); }
    // The line to share about the ended game, also while the computer's line is shown on its board.
    QString Ergebnis_Teilen(const QDate& Heute) const;
    // True while the computer's line is shown on the board of an ended game.
    bool Zeigt_Loesung() const { return Vorfuehrung.has_value(); }
    // True from the end of a game until the next new board: clicks on the board then do nothing.
    bool Spielende() const { return Ende; }
    // The program seeds the game's generator once from the clock; a fixed seed makes the next
    // boards known in advance.
    void Zufall_Setzen(std::uint32_t Startwert) { Spielregeln.Zufall_Setzen(Startwert); }

    // A new board from the generator with the colours the hidden code set last.
    void Neues_Spielfeld();
    // The board of the current game dealt again from its seed and colours, as a new game.
    void Spielfeld_Wiederholen();
    // The board of the day of the player's local date at that moment, as a new game: five colours,
    // whatever the hidden code set for the next board, which stays as it was.
    void Spiel_Des_Tages(const QDateTime& Jetzt);
    // Puts a kept game back as the game in play. One with no move left cannot go on: a new board is
    // dealt instead.
    void Partie_Fortsetzen(const TPartie& Partie);
    // A left click on a cell, by the mouse or by Space or Enter on the keyboard cursor: a plain
    // stone highlights its group, a highlighted one removes it, and the last possible removal
    // ends the game.
    void Zelle_Klicken(int Spalte, int Zeile);
    // Escape: the highlighted group becomes plain stones again.
    void Auswahl_Abbrechen();
    void Zug_Zuruecknehmen();
    void Zug_Wiederherstellen();
    // Every character typed in the window passes the hidden code.
    void Zeichen_Getippt(char32_t Zeichen);
    // Asks for the best next group; it is highlighted when the answer still fits the board. Asked
    // again before the answer came, the newest request is the one answered.
    void Tipp_Anfordern();
    // Once a game has ended and the computer's game on its board is known: that board dealt again,
    // and the computer's line played on it one removal per click or Space, each group highlighted
    // with its points before it goes. Escape ends it and puts the ended game back as it was.
    void Loesung_Zeigen();

signals:
    // A cell was written: redraw it off-screen.
    void Stein_Gezeichnet(int Spalte, int Zeile, quint8 Code);
    // The cells drawn since the last time form one change of the board: show them now.
    void Brett_Geaendert();
    // Counts and points changed.
    void Anzeige_Geaendert();
    // A new game: selection, total and sum show "0".
    void Anzeige_Genullt();
    void Rueck_Freigegeben(bool Freigegeben);
    void Wieder_Freigegeben(bool Freigegeben);
    // The game in play changed for good: a new board, a removal that leaves a move, a take-back or
    // a redo. A highlight is no change. Regeln().Partie() is then the game to keep.
    void Partie_Geaendert();
    // A game has just ended with these points; the name entry and the table follow.
    void Spiel_Beendet(quint16 Gesamt);
    // The game ended, a new one began, or the computer's game on an ended game's board became
    // known: what can be done with an ended game may have changed.
    void Auswertung_Geaendert();
    // The computer's game on a board whose game had ended is known, whatever is in play by now.
    void Rechnerspiel_Bekannt(const TAusgabe& Ausgabe, quint32 Punkte);
    // The hinted group is highlighted: a stone of it, where the keyboard cursor goes, so that
    // Space removes the group as a click on it does.
    void Tipp_Gezeigt(int Spalte, int Zeile);

private:
    void Stein_Zeichnen(int Spalte, int Zeile, std::uint8_t Code) override;
    void Anzeige_Aktualisieren() override;
    void Anzeige_Nullen() override;
    void Rueck_Freigeben(bool Freigegeben) override;
    void Wieder_Freigeben(bool Freigegeben) override;

    // Shows a board just dealt and opens the game on it.
    void Neues_Spiel_Zeigen(const TZaehlung& zaehlung = {});
    // The board and the counts after taking back or redoing.
    void Stand_Zeigen();
    // Highlights the group of the cell as a left click on a plain stone does.
    void Gruppe_Zeigen(int Spalte, int Zeile);
    void Tipp_Zeigen(int Spalte, int Zeile);
    // The end of a game: nothing can be taken back or redone, the computer starts on its board,
    // and Spiel_Beendet follows.
    void Spiel_Auswerten();
    void Rechnerspiel_Merken(const TAusgabe& Ausgabe, const TLinie& Linie);
    // The next removal of the computer's line, then its next group highlighted.
    void Loesung_Weiter();
    void Loesung_Beenden();

    // The computer's line shown on an ended game's board: the ended game, kept to be put back,
    // the line and how far it has been played.
    struct TVorfuehrung {
        TPartie Beendet;
        TLinie Linie;
        std::size_t Schritt = 0;
    };

    TSpielregeln Spielregeln;
    TTastenpuffer Tastenpuffer;
    TTippgeber Tippgeber;
    TRechner Rechner;
    std::chrono::milliseconds Rechenzeit = std::chrono::seconds(10);
    // The computer's game on the board it was last asked about.
    std::optional<std::pair<TAusgabe, TLinie>> Loesung;
    std::optional<TVorfuehrung> Vorfuehrung;
    bool Ende = false;
    TZaehlung Gezaehlt;
};

#pragma once
// The program's windows and their start: the splash screen first, then the main window and the
// five dialogs in this order, the commands that open the dialogs, settings, skin, stones and the
// first board (the game kept from the last run, if any), the main window shown and the splash
// screen hidden. All windows live until the program ends. It owns the game (TSpielsteuerung),
// seeds its generator from the clock, keeps it for the next start after every change, and the
// theme (TThema: skin, stone sets, stone images), and hands both to the main window; it reads and
// writes the settings file and owns the high-score list that the dialogs and the end of a game
// work on.

#include "Bestenliste.h"
#include "Datenordner.h"
#include "Spielprotokoll.h"
#include "Spielsteuerung.h"
#include "Thema.h"

#include <QString>

#include <memory>
#include <optional>

class QDialog;
class TFHiScore;
class TFInfo;
class TFMorvanek;
class TFName;
class TFProgInfo;
class TFSplash;
class TFStatistik;
class TFTastenkuerzel;

class TProgramm {
    // Declared before the windows, so that the list outlives the table that works on it.
    QString Ordner;
    QString Daten;
    TBestenliste Punkte;
    // Before the windows, like the game: the main window shows its pictures.
    TThema Thema;

public:
    // The program folder holds the skin and the stone sets; the two data files lie beside them
    // when the player may write there, else in `eigener`, the player's data folder (decided here,
    // once). A game that the program folder can no longer take goes to the player's data folder.
    explicit TProgramm(const QString& Programmordner, const QString& eigener = Eigener_Datenordner());
    ~TProgramm();

    // Steps 2 to 10 of the start. An error raised here is the caller's: it ends the program. The
    // splash screen is hidden by then, so that the caller's error box is seen.
    void Starten();

    // The end of the program, once its message loop has ended, also after a failed start: the
    // main window's settings are written, and an error of the file is shown in the error box.
    void Beenden();

    // A second start asked for the game: the main window comes back from the task bar, to the
    // top and gets the keyboard; an open dialog stays in front of it.
    void Nach_Vorne();

    // The game the main window shows, seeded once from the clock. Declared before the windows, so
    // that it outlives the main window wired to it.
    TSpielsteuerung Spielsteuerung;

    // Destroyed in reverse order: the dialogs before the main window, which they are centred on.
    std::unique_ptr<TFSplash> FSplash;
    std::unique_ptr<TFMorvanek> FMorvanek;
    std::unique_ptr<TFName> FName;
    std::unique_ptr<TFHiScore> FHiScore;
    std::unique_ptr<TFProgInfo> FProgInfo;
    std::unique_ptr<TFInfo> FInfo;
    std::unique_ptr<TFTastenkuerzel> FTastenkuerzel;
    std::unique_ptr<TFStatistik> FStatistik;

private:
    bool Partie_Fehler_Gemeldet = false;
    // The game just ended, waiting for the computer's points before it goes into the log.
    std::optional<TProtokollzeile> Offen;

    // Steps 4 to 10: the windows, the loading, the first board, the main window shown.
    void Laden();
    void Befehle_Verbinden();
    // The game the program was closed on goes on where it was; without one, or when its file is
    // damaged (it is put aside), a new board is dealt.
    void Erste_Partie();
    // What follows the end of a game: the name asked for, the result stored and shown, the game
    // kept for the log of finished games with the name given (empty when none was), where it goes
    // once the computer has played its board.
    void Spiel_Auswerten(quint16 Gesamt);
    // The computer's points on a board go with the game waiting for them into the log.
    void Rechnerpunkte_Eintragen(const TAusgabe& Ausgabe, quint32 Punkte);
    // Writes the game waiting for the computer into the log as it stands.
    void Offen_Schreiben();
    // The game just ended as the log keeps it, without the name.
    TProtokollzeile Protokollzeile(quint16 Gesamt) const;
    // Keeps the game in play for the next start. A failed save is shown once, not after every
    // move, until one succeeds again.
    void Partie_Behalten();
    // Reads tavelin.ini and applies it to the main window.
    void Einstellungen_Lesen();
    // Writes the main window's size mode, position and SetNr to tavelin.ini; an unwritable file
    // raises TFehler.
    void Einstellungen_Speichern();
    // A modal dialog over the main window; afterwards the board holds the focus again.
    void Zeigen(QDialog& dialog);
    void Brett_Fokussieren();
};

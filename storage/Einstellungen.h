#pragma once
// The settings file tavelin.ini in the program's folder: the look of the main window, its
// position and size mode, the chosen stone set, whether removals are shown moving and the name
// last put into the high-score table. Every key but the name is read once at start; only the
// window state, the stone set and the animation switch are written back at the end, the colour and
// shadow keys are there for editing by hand. The name is read and written at the end of each game.
// The write goes through a TDateisystem (see Dateisystem.h), so that a
// test can fail any step of it.

#include "Dateisystem.h"
#include "Farbwerte.h"

#include <QString>

// A colour from six hexadecimal characters, red, green, blue as in CSS without the "#"; small
// letters count as capitals. Any other character reads as 0, as does a character missing from a
// shorter text; characters after the sixth are ignored.
TColor Farbe_Aus_Text(const QString& text);

// Every key of the file, named as in the file, with its default; a missing file or key, or an
// integer that does not read as one, leaves the default.
struct TEinstellungen {
    // [Colors]
    TColor BackgroundColor = clBlack;
    TColor TitelColor = clBlack;
    TColor TitelShadowColor = clSilver;
    TColor ButtonTextColor = clBlack;
    TColor ButtonTextGedruecktColor = clBlack;
    TColor ButtonTextMarkiertColor = RGB_Farbe(0, 255, 255);
    TColor ButtonTextShadowColor = clSilver;
    TColor ButtonTextGedruecktShadowColor = clSilver;
    TColor ButtonTextMarkiertShadowColor = clBlack;
    TColor LabelTextColor = RGB_Farbe(255, 128, 0);
    TColor LabelTextShadowColor = clSilver;
    // [Shadows]
    bool Titel = true;
    bool Buttons = true;
    bool Summen = false;
    // [Caption]
    bool ShowButtonCaption = true;
    // [Size]
    int Left = 0;
    int Top = 0;
    bool Full = true;
    // [Sets]: not checked against the number of stone sets.
    int SetNr = 0;
    // [Game]: whether a removal is shown moving; anything but 0 means on.
    bool Animation = true;

    bool operator==(const TEinstellungen&) const = default;
};

// Reads tavelin.ini in the folder; reading reports no error.
TEinstellungen Einstellungen_Lesen(const QString& ordner);

// What is written back at the end: whether the main window fills the screen, its position, the
// chosen stone set and the animation switch, named as their keys.
struct TFensterstand {
    bool Full = true;
    int Left = 0;
    int Top = 0;
    int SetNr = 0;
    bool Animation = true;

    bool operator==(const TFensterstand&) const = default;
};

// Writes Size/Full, Size/Left, Size/Top, Sets/SetNr and Game/Animation in this order with one
// replacement of the file, creating it when it is missing and keeping every other line. A file that
// cannot be written raises "nach <Pfad> kann nicht geschrieben werden", and none of the keys is
// written. The
// file is written through `system`, the real file system unless a test hands in another.
void Einstellungen_Speichern(const QString& ordner, const TFensterstand& stand, TDateisystem& system = Dateisystem());

// [Game] Name: the name the player last put into the high-score table, offered at the end of the
// next game; empty when there is none.
QString Name_Lesen(const QString& ordner);

// Writes [Game] Name in quotes, which the reading takes off again, so that blanks at either end
// stay; otherwise as Einstellungen_Speichern.
void Name_Speichern(const QString& ordner, const QString& name, TDateisystem& system = Dateisystem());

#pragma once
// Pieces the program's dialogs share: fonts (from Schriften.h), the plain panel, the thin
// dialog edge of windows without caption bar, and the title panel with the program's icon.

#include "Schriften.h"

#include <QFont>
#include <QRect>
#include <QWidget>

class QLabel;
class QTableView;
class TLabel3D;
class TPanel3D;

// The window's background in the button-face colour.
void Flaechenfarbe_Setzen(QWidget& fenster);

// A panel without text: a raised one-pixel bevel, `rand` pixels of its colour inside it.
TPanel3D* Panel_Anlegen(QWidget* parent, const QRect& lage, int rand = 0);

// Where a panel's children go: inside its window border, bevels and border.
QRect Panel_Innen(const TPanel3D& panel);

// A window without caption bar keeps a thin raised dialog edge of this width, painted by
// Dialogkante_Einrichten's widget.
constexpr int Dialogkante = 3;

// Makes `fenster` frameless with the painted edge around a client area of the given size, fixes
// the window's size to it and returns the client area, the parent for the window's controls.
QWidget* Dialogkante_Einrichten(QWidget& fenster, QSize client);

// The sunken band of a title: the button-shadow colour, the program's icon centred in a column
// of `symbolbreite` pixels at the left, the title centred in the rest, in the button-face colour
// with a dark shadow. The title also names the window for a screen reader.
struct TTitelband {
    TPanel3D* Band;
    QLabel* Symbol;
    TLabel3D* Titel;
};
TTitelband Titelband_Anlegen(QWidget* parent, const QRect& lage, const QString& titel, int symbolbreite,
                             const QFont& schrift);

// The title panel of the high-score table and the instructions across the top of `parent`:
// 50 pixels high, a 5-pixel border around the band, the icon's column 41 pixels, "Arial" 27 bold.
TTitelband Titelpanel_Anlegen(QWidget* parent, const QString& titel);

// A label showing one of the pictures compiled into the program, centred in `lage`.
QLabel* Bild_Anlegen(QWidget* parent, const QString& pfad, const QRect& lage);

// A list in the look of the high-score table: "MS Sans Serif" 13 pixels, whole rows of 17 pixels
// selected one at a time, grid lines, read-only, no row numbers, the selection in the same colours
// whether the list has the focus or not. Tab leaves the list instead of walking its cells.
void Liste_Einrichten(QTableView& liste);

#pragma once
// Fonts as the program names them. The Windows families do not exist here: substitutions set once
// at start map them onto the Debian fonts. A font's quality (antialiased or not) is its style
// strategy; its height may be asked for as a cell height, as Windows fonts can be.

#include <QFont>

// Maps "Arial" and "MS Sans Serif" to Liberation Sans, "Arial Rounded MT Bold" to Quicksand and
// "Wingdings" to DejaVu Sans. Call once at start, before the first font is used.
void Schriften_Einrichten();

// A font of the family at a pixel size, bold or not.
QFont Schrift(const QString& familie, int pixel, bool fett = false);

// A copy of the font drawn antialiased or without any smoothing.
QFont Schrift_Mit_Qualitaet(const QFont& font, bool antialiased);

// A copy of the font with a Windows font height: a positive height is the cell height (ascent plus
// descent; the largest pixel size that does not exceed it), a negative one the character height
// (the pixel size), 0 keeps the size.
QFont Schrift_Mit_Zellenhoehe(const QFont& font, int hoehe);

// The pixel height of a font of so many points (0 or more) on a screen of 96 dots per inch, the
// resolution the program's pixel sizes are made for, rounded to the nearest pixel (halves up).
int Punkte_Zu_Pixeln(int punkte);

#pragma once
// Faces and mask of the six command buttons of the side panel (154 × 30): a steel bar with rounded
// ends and a small lamp left of the caption.

#include <QImage>

enum class TKnopfzustand { Normal, Markiert, Gedrueckt };

namespace Befehlsknopf {

inline constexpr int Breite = 154;
inline constexpr int Hoehe = 30;

// Normal: light steel with a dark lamp, for the black caption. Markiert: dark blue with a lit
// blue-white rim and lamp, for the cyan caption. Gedrueckt: sunken darker steel with an orange lamp.
// A faktor of 2 draws the face at twice the size.
QImage Gesicht(TKnopfzustand zustand, int faktor = 1);

// Pure black on the bar, white on the rounded-off corners around it.
QImage Maske();

} // namespace Befehlsknopf

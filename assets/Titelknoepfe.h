#pragma once
// Faces and mask of the three 12 × 12 buttons at the top right of the title strip: round steel
// buttons that carry their symbol.

#include <QImage>

enum class TTitelknopf { Minimieren, Maximieren, Schliessen };

namespace Titelknoepfe {

inline constexpr int Groesse = 12;
inline constexpr int Oben = 2; // the buttons' top edge in the title strip

// The pressed face of the maximise button shows the restore symbol: that button stays down while the
// window is maximised. A faktor of 2 draws it at twice the size.
QImage Gesicht(TTitelknopf knopf, bool gedrueckt, int faktor = 1);

// Pure black on the round button, white on the four corners around it.
QImage Maske();

} // namespace Titelknoepfe

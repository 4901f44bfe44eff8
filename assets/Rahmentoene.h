#pragma once
// The shading of the window frame as a function of one coordinate. The header and the foot vary
// only from row to row and the side panel only from column to column, so the program can stretch
// them along the other axis without distortion, and the corner pieces and button faces can repeat
// exactly the tone of the frame behind them.

#include <QColor>
#include <QImage>

namespace Rahmentoene {

inline constexpr int Kopfhoehe = 100;
inline constexpr int Zugleistenhoehe = 25;
inline constexpr int Fusshoehe = 27;
inline constexpr int Seitenbreite = 154;

QColor Kopfton(int y);
QColor Fusston(int y);
QColor Seitenton(int x);

// An image whose every row (or column) has the tone given for its index; at a faktor above 1 made
// of faktor device pixels to a pixel (see Schattierung::Leeres_Bild), each row of tone as many
// device pixels high.
QImage Zeilenweise(int breite, int hoehe, QColor (*ton)(int), int faktor = 1);
QImage Spaltenweise(int breite, int hoehe, QColor (*ton)(int), int faktor = 1);

} // namespace Rahmentoene

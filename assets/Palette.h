#pragma once
// Colours shared by every picture, so that stones, frame, buttons and dialog art belong together.

#include <QColor>
#include <array>

namespace Palette {

// The stone colours in the order of the cell codes: blue, yellow, green, purple, red.
inline const std::array<QColor, 5> Steine = {
    QColor(38, 98, 226), QColor(246, 200, 28), QColor(46, 172, 72), QColor(150, 70, 200), QColor(220, 44, 44),
};

// The same five hues spread far apart in brightness, for players who cannot tell red from green:
// yellow lightest, then green, purple, red, and blue darkest.
inline const std::array<QColor, 5> Kontraststeine = {
    QColor(20, 40, 150), QColor(255, 235, 80), QColor(120, 230, 120), QColor(160, 90, 210), QColor(215, 35, 35),
};

// Dark blue-grey metal of the window frame, from the deepest shadow to the brightest edge.
inline const QColor Rahmenschatten(6, 9, 14);
inline const QColor Rahmengrund(15, 21, 30);
inline const QColor Rahmenflaeche(28, 38, 52);
inline const QColor Rahmenwulst(44, 58, 78);
inline const QColor Rahmenkante(96, 116, 144);

// Brushed steel of the buttons and the name plate.
inline const QColor Hellstahl(214, 223, 235);
inline const QColor Mittelstahl(150, 165, 186);
inline const QColor Dunkelstahl(104, 120, 142);

// Light of a marked button and of lit signal lamps.
inline const QColor Leuchten(80, 214, 255);
// Lamp of a pressed button; also the colour of the numbers the program writes on the panel.
inline const QColor Glut(255, 128, 0);

} // namespace Palette

#pragma once
// The program's icon for the desktop's menus, launchers and software centres: four glossy stones
// of the game on a dark tile, as a scalable SVG and as PNG files at the sizes icon themes use.

#include <QByteArray>
#include <QString>
#include <array>

namespace Desktopsymbol {

// The pixel sizes of the PNG files, as the hicolor icon theme names its folders.
inline constexpr std::array<int, 9> Groessen = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The icon as an SVG document on a 64 × 64 canvas.
QByteArray Svg();

// Writes tavelin.svg and tavelin-N.png for every size into the folder; throws std::runtime_error
// naming a file that could not be written.
void Schreiben(const QString& ordner);

} // namespace Desktopsymbol

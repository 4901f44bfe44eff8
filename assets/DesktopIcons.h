#pragma once
// The program's icon for the desktop's menus and launchers: the same four-by-four patch of board
// as the window icon, as PNG files that the install step puts into the icon theme.

#include <QString>

namespace DesktopIcons {

// Writes tavelin.png (32 × 32) and tavelin-128.png (128 × 128) into the folder; throws
// std::runtime_error naming a file that could not be written.
void write(const QString& folder);

} // namespace DesktopIcons

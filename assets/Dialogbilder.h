#pragma once
// The small pictures of the dialogs, compiled into the program.

#include <QImage>

namespace Dialogbilder {

// 32 × 32: a four-by-four patch of board in the five stone colours, gaps transparent.
QImage Programmsymbol();

// 60 × 41 on a transparent background: a small pyramid of shaded stones.
QImage Logo();

} // namespace Dialogbilder

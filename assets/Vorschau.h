#pragma once
// Pictures for looking at the assets as a player would see them; not shipped.

#include <QImage>
#include <QSize>

namespace Vorschau {

// The main window at the given client size, put together the way the program lays it out:
// frame pictures stretched, buttons in their three states, the score in orange, a board of set 1.
QImage Hauptfenster(QSize flaeche);

// Every stone of every set at its own size and enlarged three times.
QImage Steinbogen();

// Button faces and masks enlarged four times, to judge them pixel by pixel.
QImage Knopfbogen();

} // namespace Vorschau

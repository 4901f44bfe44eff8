#pragma once
// Pictures for looking at the assets as a player would see them; not shipped.

#include <QImage>
#include <QSize>

namespace Preview {

// The main window at the given client size, put together the way the program lays it out:
// frame pictures stretched, buttons in their three states, the score in orange, a board of set 1.
QImage mainWindow(QSize client);

// Every stone of every set at its own size and enlarged three times.
QImage stoneSheet();

// Button faces and masks enlarged four times, to judge them pixel by pixel.
QImage buttonSheet();

} // namespace Preview

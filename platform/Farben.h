#pragma once
// Colours for painting: the program's colour values (Farbwerte.h) as Qt colours and palettes.

#include "Farbwerte.h"

#include <QColor>
#include <QPalette>

// The QColor for painting.
QColor Farbe_Zu_QColor(TColor farbe);

// The palette of Qt's own controls (buttons, edit fields, lists, menus, scroll bars) in the same
// classic colours, so that they match the program's painted controls on every desktop.
QPalette System_Palette();

#pragma once
// The rows of the overview of keys, read from the main window itself, so that the overview always
// names the keys and places the window really has: its actions with their shortcuts, the items of
// its pop-up menu, the buttons of its side panel and title strip, and the board's own keys.

#include "Tastenkuerzel_U.h"

#include <QKeySequence>

class QWidget;

// Keys in German notation: "Strg + N", "Strg + Umschalt + Z", "F1", "Leertaste"; several keys
// separated by commas, the four arrow keys together as "Pfeiltasten".
QString Tasten_Text(const QList<QKeySequence>& Tasten);

// Every command of the window once, by its name without the mnemonic mark, in the order of the
// window's actions, then the menu items and buttons that run no action, then the board's keys;
// a command offered in several places names them all.
QList<TTastenbefehl> Tastenliste(const QWidget& Hauptfenster);

#pragma once
// What every skinned button of the main window gets besides its pictures: a name for a screen
// reader where its caption says nothing, the text colours and style of the settings, and for the
// small symbol buttons no keyboard focus.

#include "Einstellungen.h"

#include <QString>

class TVeskButton;

// A button without readable caption: its name for a screen reader, and the tooltip that says it.
void Knopf_Benennen(TVeskButton& Knopf, const QString& Name);
// A button that never takes the keyboard focus from the board: Tab passes it by, and a click
// leaves the focus where it was, so that Space and Escape still play on the board afterwards.
void Ohne_Fokus(TVeskButton& Knopf);
// The caption's colours for each state, its shadow and whether it shows at all.
void Knopf_Faerben(TVeskButton& Knopf, const TEinstellungen& Einstellungen);

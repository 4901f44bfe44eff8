#pragma once
// What every skinned button of the main window gets besides its pictures: a name for a screen
// reader where its caption says nothing, and the text colours and style of the settings.

#include "Einstellungen.h"

#include <QString>

class TVeskButton;

// A button without readable caption: its name for a screen reader, and the tooltip that says it.
void Knopf_Benennen(TVeskButton& Knopf, const QString& Name);
// The caption's colours for each state, its shadow and whether it shows at all.
void Knopf_Faerben(TVeskButton& Knopf, const TEinstellungen& Einstellungen);

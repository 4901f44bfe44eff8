#pragma once
// What follows the end of a game, once the game controller has set Spielende and disabled taking
// back and redoing: ask for the player's name, offering the one last stored ([Game] Name of the
// settings in `Einstellungsordner`), store the result with the current local date and time, show
// the high-score table with the new record selected, and remember the name in the settings once
// the table has closed. An empty name stores nothing, shows no table and keeps the remembered
// name; a name of blanks counts. The windows go on painting while the result is
// stored, under the wait cursor, and clicks and keys wait for it. When another program keeps the
// file locked, the player is asked whether to try again; giving up stores nothing and shows no
// table. Other errors of the high-score file (TFehler) reach the caller, and the table is then not
// shown, and the name is not remembered. A settings file that cannot be written raises its TFehler
// after the table.

#include <cstdint>

class QString;
class QWidget;
class TBestenliste;
class TFHiScore;
class TFName;

void Spielende_Auswerten(QWidget& hauptfenster, std::uint16_t Gesamt, TBestenliste& bestenliste, TFName& FName,
                         TFHiScore& FHiScore, const QString& Einstellungsordner);

#pragma once
// Where the high-score and settings files live. A portable folder keeps them beside the program;
// a program installed for everyone (a folder the player cannot write, say /usr/lib/tavelin) keeps
// them in the player's own data folder, ~/.local/share/tavelin, so that scores and settings are
// not lost. The skin and the stone sets always come from the program's folder.

#include <QString>

// The folder of the player's own data for this program: the user's data location (XDG_DATA_HOME,
// else ~/.local/share) with "tavelin" below it. The application's name stays "Tavelin" for the
// window class, so the path does not follow it.
QString Eigener_Datenordner();

// The program's folder when this user may write into it, otherwise `eigener` (the player's data
// folder), made if it does not exist yet. Decided once at start: the two files always stay
// together.
QString Datenordner(const QString& Programmordner, const QString& eigener = Eigener_Datenordner());

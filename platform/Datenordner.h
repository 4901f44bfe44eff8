#pragma once
// Where the program's files live. The skin and the stone sets always come from the program's
// folder. The high-score and settings files stay beside them in a portable folder; a program
// installed for everyone (a folder the player cannot write, say /usr/lib/tavelin) keeps them in
// the player's own data folder, ~/.local/share/tavelin, so that scores and settings are not lost.

#include <QByteArray>
#include <QString>

// The folder of the running program, from the path the system gives for the executable (Qt's
// guess from the command line where the system gives none). Raises as Ordnername does.
QString Programmordner();

// The path of a folder as the system gives its bytes. Qt holds a path as UTF-8 text: bytes that
// are no UTF-8 (a Latin-1 "ü", 0xFC) would become U+FFFD and the text name another folder, one
// without the skin, the stones and the files. Such a path raises TFehler naming the folder, its
// bad bytes written as \xFC, and asking to move the game to a folder whose name is valid UTF-8.
QString Ordnername(const QByteArray& pfad);

// The folder of the player's own data for this program: the user's data location (XDG_DATA_HOME,
// else ~/.local/share) with "tavelin" below it; without HOME, the home the system keeps for the
// account. The application's name stays "Tavelin" for the window class, so the path does not
// follow it.
QString Eigener_Datenordner();

// The program's folder when this user may write into it, otherwise `eigener` (the player's data
// folder), made if it does not exist yet. Decided once at start: the two files always stay
// together.
QString Datenordner(const QString& Programmordner, const QString& eigener = Eigener_Datenordner());

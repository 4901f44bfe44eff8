#pragma once
// The program's command line: --help and --version are answered on the terminal before anything
// else happens (no display is needed for them); any other argument that Qt has not taken for
// itself is an error.

#include <QStringList>

#include <optional>

// Arguments as the program was started with them. Returns the exit status when the program has
// done its work here (help or version shown: 0), otherwise nothing.
std::optional<int> Befehlszeile_Vorab(const QStringList& argumente);

// The arguments left after the application object removed Qt's own (-platform, -display, ...).
// Returns 2, after a message on standard error, when one is unknown; otherwise nothing.
std::optional<int> Befehlszeile_Pruefen(const QStringList& argumente);

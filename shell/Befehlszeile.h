#pragma once
// The program's command line: --help and --version are answered on the terminal before anything
// else happens (no display is needed for them); any other argument that Qt has not taken for
// itself is an error.

#include <QStringList>

#include <cstdio>
#include <optional>

// The arguments as main() gets them, in the system's encoding.
QStringList Befehlszeile_Argumente(int argc, char** argv);

// Arguments as the program was started with them. Returns the exit status when the program has
// done its work here (help or version written to aus: 0), otherwise nothing.
std::optional<int> Befehlszeile_Vorab(const QStringList& argumente, std::FILE* aus = stdout);

// The arguments left after the application object removed Qt's own (-platform, -display, ...).
// Returns 2, after a message to fehler, when one is unknown; otherwise nothing.
std::optional<int> Befehlszeile_Pruefen(const QStringList& argumente, std::FILE* fehler = stderr);

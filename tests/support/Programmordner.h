#pragma once
// A program folder of a test's own: copies of the generated skin and stone-set folders that the
// build writes beside the program.

#include <QString>
#include <QStringList>

// Copies the named folders (for example "Layout", "SET1_Kugeln") of the build's program folder
// into the given folder.
void Laufzeitordner_Kopieren(const QString& Programmordner, const QStringList& Namen);

// Copies the named folders of one program folder into another.
void Ordner_Kopieren(const QString& Von, const QString& Nach, const QStringList& Namen);

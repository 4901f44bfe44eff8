#pragma once
// An INI file read and written with the Windows private-profile rules (see TIniText). The file is
// read once when the object is made; each write reads it again, so that changes made meanwhile by
// hand survive, and replaces it, with all the keys it is given, in one step through a temporary
// file beside it, so that a crash or a full disk never leaves it half-written (where the folder
// takes no new files, the file is written in place, once the disk has room for it). A write first
// removes what a writer killed at work left beside the file (see Reste_Entfernen).
//
// Only a regular file is read, and it is opened without waiting: a pipe, a folder or a device of
// the file's name reads as no file and is never replaced. A write goes through the TDateisystem it
// is given (see Dateisystem.h), the real one unless a test hands in another.

#include "Dateisystem.h"
#include "IniText.h"

#include <QString>

#include <initializer_list>
#include <optional>

// A key and the value to write to it: an integer as decimal text, a boolean as "1" or "0", a text
// in quotes, so that its blanks at either end survive the reading.
struct TIniEintrag {
    TIniEintrag(QString sektion, QString schluessel, int wert);
    TIniEintrag(QString sektion, QString schluessel, bool wert);
    TIniEintrag(QString sektion, QString schluessel, const QString& wert);

    QString Sektion;
    QString Schluessel;
    QString Wert;
};

class TIniDatei {
public:
    // A missing or unreadable file reads as empty.
    explicit TIniDatei(QString pfad);

    const QString& Pfad() const { return Dateipfad; }

    std::optional<QString> Text_Lesen(const QString& sektion, const QString& schluessel) const;
    // A value that does not read as an integer counts as missing.
    int Zahl_Lesen(const QString& sektion, const QString& schluessel, int vorgabe) const;
    // Any integer other than 0 is true.
    bool Bool_Lesen(const QString& sektion, const QString& schluessel, bool vorgabe) const;

    // Ini_Schreiben on this file; what is read afterwards is what was written.
    void Schreiben(std::initializer_list<TIniEintrag> eintraege);

private:
    QString Dateipfad;
    TIniText Stand;
};

// Several keys written into the file at the path with one replacement of it, in the given order;
// the file is created when it is missing. A file that cannot be written, or anything but a regular
// file at the path, raises "nach <Pfad> kann nicht geschrieben werden", and none of the keys is
// written. Gives the text as it now is in the file.
TIniText Ini_Schreiben(const QString& pfad, std::initializer_list<TIniEintrag> eintraege,
                       TDateisystem& system = Dateisystem());

#pragma once
// The high-score list: the records of morvanek.dat in the program's data folder, read and sorted
// for the table, and the append of a finished game. The program (TProgramm) owns one. Its files are
// read and written through the TDateisystem it is given, the real one unless a test hands in another.

#include "Dateistrom.h"
#include "Punktedatei.h"

#include <QString>

#include <chrono>

class TBestenliste {
public:
    // The sort columns, numbered like the columns of the table.
    enum : int { Nach_Datum = 0, Nach_Name = 1, Nach_Punkten = 2 };

    // The file in `ordner`; a game that this file cannot take goes to the one in `ausweichordner`
    // (the player's own data folder) when that is another folder. Opening the file waits up to
    // `sperrfrist` for another program's lock.
    explicit TBestenliste(const QString& ordner, const QString& ausweichordner = {},
                          std::chrono::milliseconds sperrfrist = TDateistrom::Sperrfrist,
                          TDateisystem& system = Dateisystem());

    QString Pfad() const { return Dateipfad; }
    const TPunkteListe& PunkteListe() const { return Liste; }

    // Not saved between runs. Setting it does not re-sort: call Sortieren.
    int SortSpalte() const { return Spalte; }
    void SortSpalte_Setzen(int spalte) { Spalte = spalte; }

    // Fills the list from the file and sorts it. A missing file gives an empty list and is not
    // created. Anything else than a regular file in its place (a folder, a pipe, a device) raises
    // "Datei %s kann nicht geöffnet werden", a file locked longer than the wait TGesperrt. A damaged
    // file raises "Stream-Read-Fehler" and leaves the records read before it in the list, unsorted.
    void Bestenliste_Lesen();

    // Appends the record to the file, creating the file first when it is missing, and removes the
    // temporary files that a writer killed earlier left beside it. A file of the current format
    // that ends in a record cut short loses that broken tail first. A file of the older format is
    // first converted: its records, sorted by SortSpalte, go into a new file that replaces the old
    // one in one step (where the file is a symbolic link, the file it leads to), and the list is
    // empty afterwards. Otherwise the list is left as it is.
    // A file that cannot be read whole (shorter than its header, or an older file whose last record
    // is cut short) stays untouched: the record goes into morvanek.dat.neu beside it, made or
    // appended to the same way, the list is empty, and "Stream-Read-Fehler" is raised with a line
    // saying where the record went, or that it could not be stored when that file is damaged too.
    // A file that stays locked longer than the wait raises TGesperrt and takes nothing. A file that
    // cannot be made or written (a folder turned read-only, a full disk) leaves the record to the
    // file in the other folder, stored there the same way, and raises the error with a line saying
    // where the record went; should that file fail too, its error follows on the next line.
    void Punkte_Speichern(const TPunkte& punkte);

    // Negative when a goes before b under SortSpalte, positive when after, 0 when either will do.
    // By date: newer first, then more points first. By name: ascending, locale-aware and
    // case-sensitive in the default locale, then more points first. By points: more first.
    int Bestenliste_Vergleich(const TPunkte& a, const TPunkte& b) const;

    // Sorts the list by SortSpalte; records that compare equal come out in no particular order.
    void Sortieren();

private:
    // Punkte_Speichern on the file at the path; false when that file is damaged and was left alone.
    bool In_Datei_Speichern(const QString& pfad, const TPunkte& punkte);
    // Stores the record beside the damaged file, and raises saying where it went.
    [[noreturn]] void Daneben_Speichern(const TPunkte& punkte);
    // Stores the record in the other folder after `grund`, the error of the file, and raises
    // saying where it went.
    [[noreturn]] void Ausweichen(const TFehler& grund, const TPunkte& punkte) const;
    static void Anhaengen(TDateistrom& datei, const QByteArray& satz);
    bool Umwandeln(const QString& pfad, const QByteArray& inhalt, const TPunkte& punkte);

    QString Dateipfad;
    QString Ausweichordner;
    std::chrono::milliseconds Sperrfrist;
    TDateisystem& System;
    TPunkteListe Liste;
    int Spalte = Nach_Punkten;
};

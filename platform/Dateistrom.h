#pragma once
// The binary files of the program on POSIX, with the errors the program reports for them:
// "Datei <Pfad> kann nicht geöffnet werden", "Datei <Pfad> kann nicht erstellt werden",
// "Stream-Read-Fehler" and "Stream-Write-Fehler".
//
// An open stream holds a lock on its file (flock) until it is destroyed: shared for reading,
// exclusive for appending, so that two writers never interleave and no reader sees half a record.
// Opening waits a bounded time for a lock that another program holds, then raises TGesperrt.
// Files are created and replaced whole through a temporary file beside them, so that a crash or a
// full disk leaves either the old file or the new one, never a half-written one; only a file that
// its caller lets be overwritten in place, where the folder takes no new files, can be cut short
// by a crash. Nothing is reported as stored before it is on the disk: the file is synced (fsync),
// and after a file took its name, its folder too, so that a power cut cannot undo the rename. When
// the folder cannot be synced, the file that was there before gets its name back (where the file
// system has hard links to keep it by) and the error is raised. A folder that cannot be opened for
// reading, or a file system that does not sync folders, is taken as it is.
//
// Every call goes through the TDateisystem it is given (see Dateisystem.h), the real one unless a
// test hands in another.

#include "Dateisystem.h"
#include "Fehler.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>

// "Datei <Pfad> ist von einem anderen Programm gesperrt": the file stayed locked for longer than
// the open waits. Trying again later may succeed.
class TGesperrt : public TFehler {
public:
    using TFehler::TFehler;
};

class TDateistrom {
public:
    enum class TZugriff { Lesen, Anhaengen };

    // How long an open waits for another program's lock: the game itself holds it for the moment
    // of an append, or for the seconds a large older high-score file takes to convert.
    static constexpr std::chrono::milliseconds Sperrfrist{10000};

    // Opens an existing regular file. A file replaced meanwhile is opened anew, so the lock is
    // always held on the file the path names. While another holds the lock, it tries again until
    // `frist` has passed, then raises TGesperrt.
    TDateistrom(const QString& pfad, TZugriff zugriff, std::chrono::milliseconds frist = Sperrfrist,
                TDateisystem& system = Dateisystem());
    ~TDateistrom();
    TDateistrom(const TDateistrom&) = delete;
    TDateistrom& operator=(const TDateistrom&) = delete;

    // Up to n bytes from the start of the file.
    QByteArray Anfang_Lesen(qsizetype n) const;
    QByteArray Alles_Lesen() const;

    qsizetype Groesse() const;
    // Cuts the file to the length; raises "Stream-Write-Fehler" when it cannot.
    void Kuerzen(qsizetype laenge);

    // Appends the bytes in one write and puts them on the disk (fsync): one record of a game is
    // small, so the wait is short. When the disk takes only part of them, or cannot sync them, the
    // file is cut back to its size before, so it never ends in a broken record, and
    // "Stream-Write-Fehler" is raised.
    void Anhaengen(QByteArrayView bytes);

private:
    QByteArray Lesen(qsizetype hoechstens) const;

    TDateisystem& System;
    int Handle = -1;
};

// What Datei_Ersetzen does where the folder takes no temporary file beside the file.
enum class TErsetzen {
    Ganz,             // it fails
    Notfalls_Vor_Ort, // it overwrites the file where it lies, with its room on the disk taken first
};

// Puts a file with these bytes at the path in one step, replacing what is there. A symbolic link
// at the path stays: the file it leads to is replaced (or made), through a temporary file beside
// that one. Anything but a regular file there (a folder, a pipe, a device) stays, and "Datei %s
// kann nicht erstellt werden" is raised, as it is when the bytes cannot all be written: the old
// file is then left as it was. Overwritten in place, a file is left as it was when the disk or the
// process's file size limit has no room for the bytes.
void Datei_Ersetzen(const QString& pfad, QByteArrayView inhalt, TErsetzen art = TErsetzen::Ganz,
                    TDateisystem& system = Dateisystem());

// Like Datei_Ersetzen, but an existing file is left alone and false returned. Anything else at the
// path (a folder) raises "Datei %s kann nicht erstellt werden".
bool Datei_Anlegen(const QString& pfad, QByteArrayView inhalt, TDateisystem& system = Dateisystem());

// Removes the temporary files of the file at the path (beside the file a link leads to) that a
// killed writer left: a regular file of this user named like the file, a dot and six letters or
// digits, untouched for ten minutes, so that one a writer is busy with stays; or, at any age, one
// that is a second name of the file itself. Leftovers that cannot be removed are left.
void Reste_Entfernen(const QString& pfad, TDateisystem& system = Dateisystem());

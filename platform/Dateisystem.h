#pragma once
// The file calls of the data files in one place, as LevelDB's Env or SQLite's VFS have them: the
// high-score file and the settings file are opened, read, written, put on the disk, renamed, linked,
// removed and locked only through a TDateisystem, so that a test can hand in one that fails where
// it likes (a full disk, a short write, a failing fsync). Each function does what the POSIX call
// named beside it does, with its result and errno. Looking names up (the entries of a folder, where
// a symbolic link leads) changes nothing and is left to Qt.
//
// The program uses the real one, Dateisystem(); the functions and classes that write the data files
// take a TDateisystem& that defaults to it. The tests' double, TFehlerdateisystem, lives in
// tests/platform/Fehlerdateisystem.h; SchrittfehlerTest fails each step of every save through it.

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

class TDateisystem {
public:
    virtual ~TDateisystem() = default;

    virtual int Oeffnen(const QByteArray& name, int art, mode_t rechte = 0) = 0;    // open
    virtual int Schliessen(int handle) = 0;                                         // close
    virtual ssize_t Lesen(int handle, char* ziel, std::size_t n, off_t stelle) = 0; // pread
    virtual ssize_t Schreiben(int handle, QByteArrayView bytes) = 0;                // write
    virtual int Sichern(int handle) = 0;                                            // fsync
    virtual int Kuerzen(int handle, off_t laenge) = 0;                              // ftruncate
    virtual int Rechte_Setzen(int handle, mode_t rechte) = 0;                       // fchmod
    virtual int Sperren(int handle, int art) = 0;                                   // flock
    virtual int Status(int handle, struct stat& stand) = 0;                         // fstat
    virtual int Status_Pfad(const QByteArray& name, struct stat& stand) = 0;        // stat
    virtual int Status_Verweis(const QByteArray& name, struct stat& stand) = 0;     // lstat
    virtual int Umbenennen(const QByteArray& alt, const QByteArray& neu) = 0;       // rename
    virtual int Verknuepfen(const QByteArray& datei, const QByteArray& neu) = 0;    // link
    virtual int Entfernen(const QByteArray& name) = 0;                              // unlink
    // posix_fallocate from the start of the file; like it, gives the error instead of setting errno.
    virtual int Platz_Belegen(int handle, off_t laenge) = 0;
    // Puts the entries of the folder on the disk (open, fsync, close), so that a name given or
    // changed in it survives a power cut.
    virtual int Ordner_Sichern(const QByteArray& ordner) = 0;
};

// The calls of the operating system, nothing more.
class TPosixdateisystem : public TDateisystem {
public:
    int Oeffnen(const QByteArray& name, int art, mode_t rechte = 0) override;
    int Schliessen(int handle) override;
    ssize_t Lesen(int handle, char* ziel, std::size_t n, off_t stelle) override;
    ssize_t Schreiben(int handle, QByteArrayView bytes) override;
    int Sichern(int handle) override;
    int Kuerzen(int handle, off_t laenge) override;
    int Rechte_Setzen(int handle, mode_t rechte) override;
    int Sperren(int handle, int art) override;
    int Status(int handle, struct stat& stand) override;
    int Status_Pfad(const QByteArray& name, struct stat& stand) override;
    int Status_Verweis(const QByteArray& name, struct stat& stand) override;
    int Umbenennen(const QByteArray& alt, const QByteArray& neu) override;
    int Verknuepfen(const QByteArray& datei, const QByteArray& neu) override;
    int Entfernen(const QByteArray& name) override;
    int Platz_Belegen(int handle, off_t laenge) override;
    int Ordner_Sichern(const QByteArray& ordner) override;
};

// The real file system. It holds no state, so the whole program shares it.
TDateisystem& Dateisystem();

// Up to n bytes of the open file from the given place on (fewer at its end), read again where a
// signal interrupted the read; nothing when reading fails.
std::optional<QByteArray> Bytes_Lesen(TDateisystem& system, int handle, qsizetype n, off_t ab = 0);

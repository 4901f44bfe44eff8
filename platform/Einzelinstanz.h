#pragma once
// Keeps a program folder from being played twice at once: both games would write the same
// high-score and settings files. A per-user lock on a file named after the program folder, in
// the user's runtime folder; games from other folders, on any display, run beside it. The system
// drops the lock when the process ends, however it ends, so a killed instance never blocks the
// next start.

#include <QString>

// The folder for the lock files of this user: the runtime folder, or where the system gives none
// that can be used (XDG_RUNTIME_DIR unset and its stand-in in the shared temporary folder taken
// by someone else), a folder of the user's own there, readable by the user alone. Empty when
// neither exists nor can be made safely.
QString Sperrordner();

// The folder of the running executable, as the lock knows it.
QString Ordner_Des_Programms();

class TEinzelinstanz {
public:
    // Tries to take the lock of the program folder (a path to it; links are followed) in the
    // folder of lock files.
    explicit TEinzelinstanz(const QString& Programmordner, const QString& Sperrordner = ::Sperrordner());
    ~TEinzelinstanz();
    TEinzelinstanz(const TEinzelinstanz&) = delete;
    TEinzelinstanz& operator=(const TEinzelinstanz&) = delete;

    // The lock file's name for a program folder: "Tavelin-", a digest of the folder's path, ".lock".
    static QString Dateiname(const QString& Programmordner);

    // True when another process holds the lock: the folder's game is running. A lock file that
    // cannot be made at all does not keep the program from starting.
    bool Andere_Instanz() const { return Besetzt; }

private:
    int Datei = -1;
    bool Besetzt = false;
};

#pragma once
// Keeps a second instance of the program from starting: a per-user lock on a file named after
// the program in the user's runtime folder. The system drops the lock when the process ends,
// however it ends, so a killed instance never blocks the next start.

#include <QString>

class TEinzelinstanz {
public:
    // Tries to take the lock "name" in the given folder (default: the user's runtime folder).
    explicit TEinzelinstanz(const QString& name, const QString& ordner = QString());
    ~TEinzelinstanz();
    TEinzelinstanz(const TEinzelinstanz&) = delete;
    TEinzelinstanz& operator=(const TEinzelinstanz&) = delete;

    // True when another process holds the lock: another instance is running. A lock file that
    // cannot be made at all does not keep the program from starting.
    bool Andere_Instanz() const { return Besetzt; }

private:
    int Datei = -1;
    bool Besetzt = false;
};

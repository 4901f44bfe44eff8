#pragma once
// A file system for tests that fails on demand: the n-th call of a kind, or every call of it, fails
// with the error the test names, and a write can be cut short, as a disk does that fills up while
// it is written. Every other call goes to the real files, so that the test looks at what a save
// left behind with the ordinary tools. It counts the calls of each kind, so that a test can run a
// save once to learn its steps and then fail each of them in turn. Closing and looking up names
// (stat, lstat) go through as they are.

#include "Dateisystem.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <vector>

// The kinds of calls; opening with O_CREAT counts as Anlegen, every other open as Oeffnen.
enum class TSchritt {
    Anlegen,
    Oeffnen,
    Lesen,
    Schreiben,
    Sichern,
    Kuerzen,
    Rechte_Setzen,
    Sperren,
    Status,
    Umbenennen,
    Verknuepfen,
    Entfernen,
    Platz_Belegen,
    Ordner_Sichern,
};

class TFehlerdateisystem : public TPosixdateisystem {
public:
    // Every call of the kind fails with the error.
    static constexpr int Immer = 0;

    // The n-th call of the kind (counted from 1), or every one, fails with the error.
    void Fehlschlagen(TSchritt schritt, int nummer, int fehler) { Plaene.push_back({schritt, nummer, fehler}); }

    // The n-th write takes half its bytes, and the write after it finds the disk full (ENOSPC).
    void Kurz_Schreiben(int nummer) { Kurzer_Schreibvorgang = nummer; }

    int Anzahl(TSchritt schritt) const
    {
        const auto stelle = Zaehler.find(schritt);
        return stelle == Zaehler.end() ? 0 : stelle->second;
    }

    int Oeffnen(const QByteArray& name, int art, mode_t rechte = 0) override
    {
        return Scheitert(art & O_CREAT ? TSchritt::Anlegen : TSchritt::Oeffnen)
                   ? -1
                   : TPosixdateisystem::Oeffnen(name, art, rechte);
    }
    ssize_t Lesen(int handle, char* ziel, std::size_t n, off_t stelle) override
    {
        return Scheitert(TSchritt::Lesen) ? -1 : TPosixdateisystem::Lesen(handle, ziel, n, stelle);
    }
    ssize_t Schreiben(int handle, QByteArrayView bytes) override
    {
        if (Scheitert(TSchritt::Schreiben))
            return -1;
        if (Anzahl(TSchritt::Schreiben) == Kurzer_Schreibvorgang && bytes.size() > 1) {
            Fehlschlagen(TSchritt::Schreiben, Kurzer_Schreibvorgang + 1, ENOSPC);
            return TPosixdateisystem::Schreiben(handle, bytes.first(bytes.size() / 2));
        }
        return TPosixdateisystem::Schreiben(handle, bytes);
    }
    int Sichern(int handle) override { return Scheitert(TSchritt::Sichern) ? -1 : TPosixdateisystem::Sichern(handle); }
    int Kuerzen(int handle, off_t laenge) override
    {
        return Scheitert(TSchritt::Kuerzen) ? -1 : TPosixdateisystem::Kuerzen(handle, laenge);
    }
    int Rechte_Setzen(int handle, mode_t rechte) override
    {
        return Scheitert(TSchritt::Rechte_Setzen) ? -1 : TPosixdateisystem::Rechte_Setzen(handle, rechte);
    }
    int Sperren(int handle, int art) override
    {
        return Scheitert(TSchritt::Sperren) ? -1 : TPosixdateisystem::Sperren(handle, art);
    }
    int Status(int handle, struct stat& stand) override
    {
        return Scheitert(TSchritt::Status) ? -1 : TPosixdateisystem::Status(handle, stand);
    }
    int Umbenennen(const QByteArray& alt, const QByteArray& neu) override
    {
        return Scheitert(TSchritt::Umbenennen) ? -1 : TPosixdateisystem::Umbenennen(alt, neu);
    }
    int Verknuepfen(const QByteArray& datei, const QByteArray& neu) override
    {
        return Scheitert(TSchritt::Verknuepfen) ? -1 : TPosixdateisystem::Verknuepfen(datei, neu);
    }
    int Entfernen(const QByteArray& name) override
    {
        return Scheitert(TSchritt::Entfernen) ? -1 : TPosixdateisystem::Entfernen(name);
    }
    int Platz_Belegen(int handle, off_t laenge) override
    {
        return Scheitert(TSchritt::Platz_Belegen) ? errno : TPosixdateisystem::Platz_Belegen(handle, laenge);
    }
    int Ordner_Sichern(const QByteArray& ordner) override
    {
        return Scheitert(TSchritt::Ordner_Sichern) ? -1 : TPosixdateisystem::Ordner_Sichern(ordner);
    }

private:
    struct TPlan {
        TSchritt Schritt;
        int Nummer;
        int Fehler;
    };

    // Counts the call; true, with errno set, when it is to fail.
    bool Scheitert(TSchritt schritt)
    {
        const int nummer = ++Zaehler[schritt];
        for (const TPlan& plan : Plaene)
            if (plan.Schritt == schritt && (plan.Nummer == Immer || plan.Nummer == nummer)) {
                errno = plan.Fehler;
                return true;
            }
        return false;
    }

    std::vector<TPlan> Plaene;
    std::map<TSchritt, int> Zaehler;
    int Kurzer_Schreibvorgang = -1;
};

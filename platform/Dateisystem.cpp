/*
 * Each TPosixdateisystem method passes its arguments straight to the POSIX call and gives back
 * that call's result, leaving errno as the call set it. The data-file code can therefore run
 * against this class or against a double that fails on purpose. Dateisystem() hands out one
 * instance that the whole program shares. Bytes_Lesen reads through whichever TDateisystem it is
 * given.
 */
#include "Dateisystem.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int TPosixdateisystem::Oeffnen(const QByteArray& name, int art, mode_t rechte)
{
    return ::open(name.constData(), art, rechte);
}

int TPosixdateisystem::Schliessen(int handle) { return ::close(handle); }

ssize_t TPosixdateisystem::Lesen(int handle, char* ziel, std::size_t n, off_t stelle)
{
    return ::pread(handle, ziel, n, stelle);
}

ssize_t TPosixdateisystem::Schreiben(int handle, QByteArrayView bytes)
{
    return ::write(handle, bytes.data(), std::size_t(bytes.size()));
}

int TPosixdateisystem::Sichern(int handle) { return ::fsync(handle); }

int TPosixdateisystem::Kuerzen(int handle, off_t laenge) { return ::ftruncate(handle, laenge); }

int TPosixdateisystem::Rechte_Setzen(int handle, mode_t rechte) { return ::fchmod(handle, rechte); }

int TPosixdateisystem::Sperren(int handle, int art) { return ::flock(handle, art); }

int TPosixdateisystem::Status(int handle, struct stat& stand) { return ::fstat(handle, &stand); }

int TPosixdateisystem::Status_Pfad(const QByteArray& name, struct stat& stand)
{
    return ::stat(name.constData(), &stand);
}

int TPosixdateisystem::Status_Verweis(const QByteArray& name, struct stat& stand)
{
    return ::lstat(name.constData(), &stand);
}

int TPosixdateisystem::Umbenennen(const QByteArray& alt, const QByteArray& neu)
{
    return ::rename(alt.constData(), neu.constData());
}

int TPosixdateisystem::Verknuepfen(const QByteArray& datei, const QByteArray& neu)
{
    return ::link(datei.constData(), neu.constData());
}

int TPosixdateisystem::Entfernen(const QByteArray& name) { return ::unlink(name.constData()); }

int TPosixdateisystem::Platz_Belegen(int handle, off_t laenge) { return ::posix_fallocate(handle, 0, laenge); }

int TPosixdateisystem::Ordner_Sichern(const QByteArray& ordner)
{
    const int handle = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return -1;
    const int ergebnis = ::fsync(handle);
    // errno is saved before close, because a close that fails could overwrite it; callers read
    // errno after the -1.
    const int fehler = errno;
    ::close(handle);
    errno = fehler; // the fsync's, not the close's
    return ergebnis;
}

TDateisystem& Dateisystem()
{
    // A function-local static is built on the first call, and C++ makes that first construction
    // thread-safe.
    static TPosixdateisystem posix;
    return posix;
}

std::optional<QByteArray> Bytes_Lesen(TDateisystem& system, int handle, qsizetype n, off_t ab)
{
    QByteArray bytes(n, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < n) {
        const ssize_t stueck =
            system.Lesen(handle, bytes.data() + gelesen, std::size_t(n - gelesen), ab + off_t(gelesen));
        // A zero result is the end of the file. The loop stops early, so a file with 40 bytes left
        // after ab gives 40 bytes when 100 were asked for.
        if (stueck == 0)
            break;
        if (stueck < 0 && errno != EINTR)
            return std::nullopt;
        // An interrupted read returns -1 with EINTR; clamping it to 0 repeats the same request.
        gelesen += std::max<ssize_t>(stueck, 0);
    }
    // The buffer was sized for n bytes; truncating drops the unread, uninitialised tail.
    bytes.truncate(gelesen);
    return bytes;
}

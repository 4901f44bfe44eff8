#include "Dateistrom.h"

#include "Fehler.h"

#include <QFile>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Nicht_Erstellbar(const QString& pfad)
{
    throw TFehler(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(pfad));
}

// An open regular file holding the lock, or -1.
int Gesperrt_Oeffnen(const QByteArray& name, int art, int sperre)
{
    const int handle = ::open(name.constData(), art | O_CLOEXEC);
    struct stat offen {};
    int gesperrt = -1;
    if (handle >= 0 && ::fstat(handle, &offen) == 0 && S_ISREG(offen.st_mode)) {
        do
            gesperrt = ::flock(handle, sperre);
        while (gesperrt != 0 && errno == EINTR);
    }
    if (gesperrt == 0)
        return handle;
    if (handle >= 0)
        ::close(handle);
    return -1;
}

// Whether the path still names the open file; one replaced while we waited for its lock is not.
bool Noch_Benannt(int handle, const QByteArray& name)
{
    struct stat offen {};
    struct stat benannt {};
    return ::fstat(handle, &offen) == 0 && ::stat(name.constData(), &benannt) == 0 && offen.st_dev == benannt.st_dev
           && offen.st_ino == benannt.st_ino;
}

// A temporary file beside the path holding the bytes, on the disk before it takes the path.
std::unique_ptr<QTemporaryFile> Entwurf_Schreiben(const QString& pfad, QByteArrayView inhalt, mode_t rechte)
{
    auto entwurf = std::make_unique<QTemporaryFile>(pfad + QStringLiteral(".XXXXXX"));
    if (!entwurf->open() || entwurf->write(inhalt.data(), inhalt.size()) != inhalt.size()
        || !entwurf->flush() || ::fchmod(entwurf->handle(), rechte) != 0 || ::fsync(entwurf->handle()) != 0)
        Nicht_Erstellbar(pfad);
    return entwurf;
}

void Umbenennen(QTemporaryFile& entwurf, const QString& pfad)
{
    if (::rename(QFile::encodeName(entwurf.fileName()).constData(), QFile::encodeName(pfad).constData()) != 0)
        Nicht_Erstellbar(pfad);
    entwurf.setAutoRemove(false);
}

constexpr mode_t Neue_Rechte = 0644;

} // namespace

TDateistrom::TDateistrom(const QString& pfad, TZugriff zugriff) : Pfad(pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    const int art = zugriff == TZugriff::Lesen ? O_RDONLY : O_RDWR | O_APPEND;
    const int sperre = zugriff == TZugriff::Lesen ? LOCK_SH : LOCK_EX;
    for (;;) {
        Handle = Gesperrt_Oeffnen(name, art, sperre);
        if (Handle < 0)
            throw TFehler(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(pfad));
        if (Noch_Benannt(Handle, name))
            return;
        ::close(Handle);
    }
}

TDateistrom::~TDateistrom()
{
    if (Handle >= 0)
        ::close(Handle);
}

QByteArray TDateistrom::Anfang_Lesen(qsizetype n) const
{
    return Lesen(n);
}

QByteArray TDateistrom::Alles_Lesen() const
{
    return Lesen(Groesse());
}

qsizetype TDateistrom::Groesse() const
{
    struct stat stand {};
    if (::fstat(Handle, &stand) != 0)
        throw TFehler(QStringLiteral("Stream-Read-Fehler"));
    return qsizetype(stand.st_size);
}

void TDateistrom::Kuerzen(qsizetype laenge)
{
    if (::ftruncate(Handle, off_t(laenge)) != 0)
        throw TFehler(QStringLiteral("Stream-Write-Fehler"));
}

QByteArray TDateistrom::Lesen(qsizetype hoechstens) const
{
    QByteArray bytes(hoechstens, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < hoechstens) {
        const ssize_t n = ::pread(Handle, bytes.data() + gelesen, std::size_t(hoechstens - gelesen), off_t(gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw TFehler(QStringLiteral("Stream-Read-Fehler"));
        if (n == 0)
            break;
        gelesen += n;
    }
    bytes.truncate(gelesen);
    return bytes;
}

void TDateistrom::Anhaengen(QByteArrayView bytes)
{
    const qsizetype vorher = Groesse();
    ssize_t n;
    do
        n = ::write(Handle, bytes.data(), std::size_t(bytes.size()));
    while (n < 0 && errno == EINTR);
    if (n != ssize_t(bytes.size())) {
        if (n > 0) {
            // Best effort: when even this fails, the error below still reports the write.
            [[maybe_unused]] const int abgeschnitten = ::ftruncate(Handle, off_t(vorher));
        }
        throw TFehler(QStringLiteral("Stream-Write-Fehler"));
    }
}

void Datei_Ersetzen(const QString& pfad, QByteArrayView inhalt)
{
    struct stat alt {};
    const bool vorhanden = ::stat(QFile::encodeName(pfad).constData(), &alt) == 0;
    auto entwurf = Entwurf_Schreiben(pfad, inhalt, vorhanden ? alt.st_mode & 07777 : Neue_Rechte);
    Umbenennen(*entwurf, pfad);
}

bool Datei_Anlegen(const QString& pfad, QByteArrayView inhalt)
{
    auto entwurf = Entwurf_Schreiben(pfad, inhalt, Neue_Rechte);
    if (::link(QFile::encodeName(entwurf->fileName()).constData(), QFile::encodeName(pfad).constData()) == 0)
        return true;
    if (errno == EEXIST) {
        // Another writer made the file first; anything but a file there cannot become one.
        struct stat da {};
        if (::stat(QFile::encodeName(pfad).constData(), &da) == 0 && !S_ISREG(da.st_mode))
            Nicht_Erstellbar(pfad);
        return false;
    }
    // File systems without hard links (FAT) only offer the plain rename.
    Umbenennen(*entwurf, pfad);
    return true;
}

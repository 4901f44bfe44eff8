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

bool Gleiche_Datei(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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
        Handle = ::open(name.constData(), art | O_CLOEXEC);
        struct stat offen {};
        struct stat benannt {};
        int gesperrt = -1;
        if (Handle >= 0 && ::fstat(Handle, &offen) == 0 && S_ISREG(offen.st_mode)) {
            do
                gesperrt = ::flock(Handle, sperre);
            while (gesperrt != 0 && errno == EINTR);
        }
        if (gesperrt == 0 && ::stat(name.constData(), &benannt) == 0 && Gleiche_Datei(offen, benannt))
            return;
        const bool ersetzt = gesperrt == 0;
        if (Handle >= 0)
            ::close(Handle);
        Handle = -1;
        if (!ersetzt)
            throw TFehler(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(pfad));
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
    if (errno == EEXIST)
        return false;
    // File systems without hard links (FAT) only offer the plain rename.
    Umbenennen(*entwurf, pfad);
    return true;
}

#include "Dateistrom.h"

#include "Fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

[[noreturn]] void Nicht_Erstellbar(const QString& pfad)
{
    throw TFehler(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(pfad));
}

// An open regular file, or -1. Opened without waiting, so that a pipe of the file's name never
// blocks the program; on a regular file the flag changes nothing.
int Datei_Oeffnen(const QByteArray& name, int art)
{
    const int handle = ::open(name.constData(), art | O_CLOEXEC | O_NONBLOCK);
    struct stat offen {};
    if (handle >= 0 && (::fstat(handle, &offen) != 0 || !S_ISREG(offen.st_mode))) {
        ::close(handle);
        return -1;
    }
    return handle;
}

// 0 when the lock is taken, EWOULDBLOCK while another holds it, else the error.
int Sperren(int handle, int sperre)
{
    if (::flock(handle, sperre | LOCK_NB) == 0)
        return 0;
    // Interrupted, it is simply tried again.
    return errno == EINTR ? EWOULDBLOCK : errno;
}

// How often a held lock is looked at again: a short wait for the player, few wake-ups.
constexpr std::chrono::milliseconds Nachsehen{20};

// Whether the path still names the open file; one replaced while we waited for its lock is not.
bool Noch_Benannt(int handle, const QByteArray& name)
{
    struct stat offen {};
    struct stat benannt {};
    return ::fstat(handle, &offen) == 0 && ::stat(name.constData(), &benannt) == 0 && offen.st_dev == benannt.st_dev
           && offen.st_ino == benannt.st_ino;
}

// One try: the open file holding the lock, or -1 and in `grund` why not: EWOULDBLOCK while another
// holds the lock, ESTALE when the path names another file by now, else the error.
int Gesperrt_Oeffnen(const QByteArray& name, int art, int sperre, int& grund)
{
    const int handle = Datei_Oeffnen(name, art);
    grund = handle < 0 ? EBADF : Sperren(handle, sperre);
    if (grund == 0 && !Noch_Benannt(handle, name))
        grund = ESTALE;
    if (grund == 0)
        return handle;
    if (handle >= 0)
        ::close(handle);
    return -1;
}

// A temporary file is named like its file, a dot and this many random letters and digits.
constexpr qsizetype Zufallszeichen = 6;

// An empty temporary file beside the path, or nothing when the folder takes no new file.
std::unique_ptr<QTemporaryFile> Entwurf_Oeffnen(const QString& pfad)
{
    auto entwurf =
        std::make_unique<QTemporaryFile>(pfad + QLatin1Char('.') + QString(Zufallszeichen, QLatin1Char('X')));
    return entwurf->open() ? std::move(entwurf) : nullptr;
}

// The bytes into the temporary file, on the disk before it takes the path. The flush is checked on
// its own: a write the buffer took can still fail on the disk.
void Entwurf_Fuellen(QTemporaryFile& entwurf, const QString& pfad, QByteArrayView inhalt, mode_t rechte)
{
    if (entwurf.write(inhalt.data(), inhalt.size()) != inhalt.size() || !entwurf.flush()
        || ::fchmod(entwurf.handle(), rechte) != 0 || ::fsync(entwurf.handle()) != 0)
        Nicht_Erstellbar(pfad);
}

// A temporary file beside the path holding the bytes, on the disk before it takes the path.
std::unique_ptr<QTemporaryFile> Entwurf_Schreiben(const QString& pfad, QByteArrayView inhalt, mode_t rechte)
{
    auto entwurf = Entwurf_Oeffnen(pfad);
    if (!entwurf)
        Nicht_Erstellbar(pfad);
    Entwurf_Fuellen(*entwurf, pfad, inhalt, rechte);
    return entwurf;
}

// Whether the disk and the process's file size limit hold the bytes in the open file: its room is
// taken before anything is written.
bool Platz_Nehmen(int handle, off_t laenge)
{
    struct stat stand {};
    rlimit grenze{};
    if (::fstat(handle, &stand) != 0 || !S_ISREG(stand.st_mode) || ::getrlimit(RLIMIT_FSIZE, &grenze) != 0)
        return false;
    if (grenze.rlim_cur != RLIM_INFINITY && rlim_t(laenge) > grenze.rlim_cur)
        return false;
    return laenge <= stand.st_size || ::posix_fallocate(handle, 0, laenge) == 0;
}

bool Ganz_Schreiben(int handle, QByteArrayView inhalt)
{
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n =
            ::pwrite(handle, inhalt.data() + geschrieben, std::size_t(inhalt.size() - geschrieben), off_t(geschrieben));
        if (n < 0 && errno != EINTR)
            return false;
        geschrieben += std::max<ssize_t>(n, 0);
    }
    return true;
}

// Overwrites the regular file where it lies, for a folder that takes no temporary file beside it.
// Opened for reading too: where the file system cannot reserve room, the C library does it by
// reading the file.
void Vor_Ort_Schreiben(const QString& pfad, QByteArrayView inhalt)
{
    const int handle = ::open(QFile::encodeName(pfad).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0)
        Nicht_Erstellbar(pfad);
    const auto schliessen = qScopeGuard([handle] { ::close(handle); });
    const off_t laenge = off_t(inhalt.size());
    if (!Platz_Nehmen(handle, laenge) || !Ganz_Schreiben(handle, inhalt) || ::ftruncate(handle, laenge) != 0
        || ::fsync(handle) != 0)
        Nicht_Erstellbar(pfad);
}

void Umbenennen(QTemporaryFile& entwurf, const QString& pfad)
{
    if (::rename(QFile::encodeName(entwurf.fileName()).constData(), QFile::encodeName(pfad).constData()) != 0)
        Nicht_Erstellbar(pfad);
    entwurf.setAutoRemove(false);
}

constexpr mode_t Neue_Rechte = 0644;

// As many links in a row as the system follows.
constexpr int Hoechste_Verweistiefe = 40;

// The file a symbolic link at the path leads to, also one still to be made, so that a file kept
// elsewhere is replaced where it lies and the link stays; the path itself when it is no link or
// the links go round in a circle.
QString Ziel(const QString& pfad)
{
    QFileInfo info(pfad);
    for (int tiefe = 0; tiefe < Hoechste_Verweistiefe && info.isSymLink(); ++tiefe)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? pfad : info.filePath();
}

bool Ist_Zufallszeichen(QChar zeichen)
{
    const char16_t c = zeichen.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Whether the name is that of a temporary file of the file named `datei`.
bool Ist_Entwurfsname(const QString& name, const QString& datei)
{
    return name.size() == datei.size() + 1 + Zufallszeichen && name.startsWith(datei + QLatin1Char('.'))
           && std::all_of(name.end() - Zufallszeichen, name.end(), Ist_Zufallszeichen);
}

// A writer is busy with its temporary file for seconds at most; one untouched this long was left
// by a writer that was killed.
constexpr time_t Verwaist_Nach = 10 * 60;

} // namespace

TDateistrom::TDateistrom(const QString& pfad, TZugriff zugriff, std::chrono::milliseconds frist) : Pfad(pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    const int art = zugriff == TZugriff::Lesen ? O_RDONLY : O_RDWR | O_APPEND;
    const int sperre = zugriff == TZugriff::Lesen ? LOCK_SH : LOCK_EX;
    const auto ende = std::chrono::steady_clock::now() + frist;
    int grund = 0;
    while ((Handle = Gesperrt_Oeffnen(name, art, sperre, grund)) < 0) {
        if (grund == ESTALE)
            continue; // the file that replaced it, at once
        if (grund != EWOULDBLOCK)
            throw TFehler(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(pfad));
        if (std::chrono::steady_clock::now() >= ende)
            throw TGesperrt(QStringLiteral("Datei %1 ist von einem anderen Programm gesperrt").arg(pfad));
        std::this_thread::sleep_for(Nachsehen);
    }
}

TDateistrom::~TDateistrom()
{
    if (Handle >= 0)
        ::close(Handle);
}

QByteArray TDateistrom::Anfang_Lesen(qsizetype n) const { return Lesen(n); }

QByteArray TDateistrom::Alles_Lesen() const { return Lesen(Groesse()); }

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

void Datei_Ersetzen(const QString& pfad, QByteArrayView inhalt, TErsetzen art)
{
    const QString ziel = Ziel(pfad);
    struct stat alt {};
    const bool vorhanden = ::stat(QFile::encodeName(ziel).constData(), &alt) == 0;
    if (vorhanden && !S_ISREG(alt.st_mode))
        Nicht_Erstellbar(ziel);
    auto entwurf = Entwurf_Oeffnen(ziel);
    if (entwurf) {
        Entwurf_Fuellen(*entwurf, ziel, inhalt, vorhanden ? alt.st_mode & 07777 : Neue_Rechte);
        Umbenennen(*entwurf, ziel);
    } else if (vorhanden && art == TErsetzen::Notfalls_Vor_Ort) {
        Vor_Ort_Schreiben(ziel, inhalt);
    } else {
        Nicht_Erstellbar(ziel);
    }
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

void Reste_Entfernen(const QString& pfad)
{
    const QFileInfo ziel(Ziel(pfad));
    struct stat datei {};
    const bool vorhanden = ::stat(QFile::encodeName(ziel.filePath()).constData(), &datei) == 0;
    const time_t grenze = ::time(nullptr) - Verwaist_Nach;
    const QDir ordner = ziel.dir();
    for (const QString& name : ordner.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!Ist_Entwurfsname(name, ziel.fileName()))
            continue;
        const QByteArray rest = QFile::encodeName(ordner.filePath(name));
        struct stat stand {};
        if (::lstat(rest.constData(), &stand) != 0 || !S_ISREG(stand.st_mode) || stand.st_uid != ::geteuid())
            continue;
        // A second name of the file itself, left between link and removal, holds nothing of its own.
        const bool zweiter_name = vorhanden && stand.st_dev == datei.st_dev && stand.st_ino == datei.st_ino;
        if (zweiter_name || stand.st_mtime < grenze)
            ::unlink(rest.constData()); // one that stays harms nothing and is tried again next time
    }
}

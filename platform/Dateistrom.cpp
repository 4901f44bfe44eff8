#include "Dateistrom.h"

#include "Fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

[[noreturn]] void Nicht_Erstellbar(const QString& pfad)
{
    throw TFehler(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(pfad));
}

// An open regular file, or -1. Opened without waiting, so that a pipe of the file's name never
// blocks the program; on a regular file the flag changes nothing.
int Datei_Oeffnen(TDateisystem& system, const QByteArray& name, int art)
{
    const int handle = system.Oeffnen(name, art | O_CLOEXEC | O_NONBLOCK);
    struct stat offen {};
    if (handle >= 0 && (system.Status(handle, offen) != 0 || !S_ISREG(offen.st_mode))) {
        system.Schliessen(handle);
        return -1;
    }
    return handle;
}

// 0 when the lock is taken, EWOULDBLOCK while another holds it, else the error.
int Sperre_Nehmen(TDateisystem& system, int handle, int sperre)
{
    if (system.Sperren(handle, sperre | LOCK_NB) == 0)
        return 0;
    // Interrupted, it is simply tried again.
    return errno == EINTR ? EWOULDBLOCK : errno;
}

// How often a held lock is looked at again: a short wait for the player, few wake-ups.
constexpr std::chrono::milliseconds Nachsehen{20};

// Whether the path still names the open file; one replaced while we waited for its lock is not.
bool Noch_Benannt(TDateisystem& system, int handle, const QByteArray& name)
{
    struct stat offen {};
    struct stat benannt {};
    return system.Status(handle, offen) == 0 && system.Status_Pfad(name, benannt) == 0 && offen.st_dev == benannt.st_dev
           && offen.st_ino == benannt.st_ino;
}

// One try: the open file holding the lock, or -1 and in `grund` why not: EWOULDBLOCK while another
// holds the lock, ESTALE when the path names another file by now, else the error.
int Gesperrt_Oeffnen(TDateisystem& system, const QByteArray& name, int art, int sperre, int& grund)
{
    const int handle = Datei_Oeffnen(system, name, art);
    grund = handle < 0 ? EBADF : Sperre_Nehmen(system, handle, sperre);
    if (grund == 0 && !Noch_Benannt(system, handle, name))
        grund = ESTALE;
    if (grund == 0)
        return handle;
    if (handle >= 0)
        system.Schliessen(handle);
    return -1;
}

// A temporary file is named like its file, a dot and this many random letters and digits.
constexpr qsizetype Zufallszeichen = 6;

// How many taken names a new temporary name may meet before the folder counts as taking none.
constexpr int Namensversuche = 100;

QString Zufallsendung()
{
    static constexpr char16_t zeichen[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString endung(Zufallszeichen, Qt::Uninitialized);
    for (QChar& stelle : endung)
        stelle = QChar(zeichen[QRandomGenerator::global()->bounded(int(std::size(zeichen) - 1))]);
    return endung;
}

// The name that `nehmen` took, trying new temporary names beside the path while the one tried is
// taken (EEXIST); empty when it failed otherwise.
QByteArray Freien_Namen_Nehmen(const QString& pfad, const std::function<bool(const QByteArray&)>& nehmen)
{
    for (int versuch = 0; versuch < Namensversuche; ++versuch) {
        const QByteArray name = QFile::encodeName(pfad + QLatin1Char('.') + Zufallsendung());
        if (nehmen(name))
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

bool Ganz_Schreiben(TDateisystem& system, int handle, QByteArrayView inhalt)
{
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = system.Schreiben(handle, inhalt.sliced(geschrieben));
        if (n < 0 && errno != EINTR)
            return false;
        geschrieben += std::max<ssize_t>(n, 0);
    }
    return true;
}

// A new temporary file beside a file, readable by its owner only, and removed again unless it took
// the file's place. A second, read-only handle locks it until it is removed or safely in place: a
// writer that finds it at the file's path waits, so that nothing it appends is lost should the
// file have to give the path back.
class TEntwurf {
public:
    TEntwurf(TDateisystem& system, const QString& pfad) : System(system), Pfad(pfad)
    {
        Name = Freien_Namen_Nehmen(pfad, [this](const QByteArray& name) {
            Handle = System.Oeffnen(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            return Handle >= 0;
        });
        if (Handle >= 0)
            Sperre = System.Oeffnen(Name, O_RDONLY | O_CLOEXEC);
        // A file system without locks keeps it unlocked: writers then only race a failed save.
        if (Sperre >= 0) {
            [[maybe_unused]] const int gesperrt = System.Sperren(Sperre, LOCK_EX | LOCK_NB);
        }
    }
    ~TEntwurf()
    {
        if (!Name.isEmpty())
            System.Entfernen(Name);
        for (const int handle : {Handle, Sperre})
            if (handle >= 0)
                System.Schliessen(handle);
    }
    TEntwurf(const TEntwurf&) = delete;
    TEntwurf& operator=(const TEntwurf&) = delete;

    // Whether the folder took the file.
    bool Angelegt() const { return Handle >= 0; }
    const QByteArray& Dateiname() const { return Name; }

    // The bytes and the rights, on the disk before the file takes the path. The sync is checked on
    // its own: a write the cache took can still fail on the disk. The file is closed for writing
    // under its temporary name, so that a watcher of the folder sees it written once, never a file
    // of the path's name written after it took the path.
    void Fuellen(QByteArrayView inhalt, mode_t rechte)
    {
        const bool gefuellt = Ganz_Schreiben(System, Handle, inhalt) && System.Rechte_Setzen(Handle, rechte) == 0
                              && System.Sichern(Handle) == 0;
        System.Schliessen(std::exchange(Handle, -1)); // after the sync it has nothing left to report
        if (!gefuellt)
            Nicht_Erstellbar(Pfad);
    }

    // Its name is the file's now, nothing to remove.
    void Eingesetzt() { Name.clear(); }

private:
    TDateisystem& System;
    QString Pfad;
    QByteArray Name;
    int Handle = -1;
    int Sperre = -1;
};

// Whether the folder of the file holds its entries on the disk. A folder that cannot be opened for
// reading (write and search rights only) or a file system that does not sync folders is taken as
// it is, as LevelDB and SQLite do: a save would fail there for ever, and nothing can be done.
bool Ordner_Gesichert(TDateisystem& system, const QString& pfad)
{
    return system.Ordner_Sichern(QFile::encodeName(QFileInfo(pfad).path())) == 0 || errno == EACCES || errno == EINVAL;
}

// After the file took its name: the folder on the disk, or else the file as it was and the error.
// The old file takes its name back from its second name `alt`; where there was none, the name is
// removed. Without a second name of an old file (no hard links) the new file has to stay.
void Festschreiben(TDateisystem& system, const QString& pfad, bool vorhanden, const QByteArray& alt)
{
    if (Ordner_Gesichert(system, pfad))
        return;
    const QByteArray name = QFile::encodeName(pfad);
    if (!vorhanden)
        system.Entfernen(name);
    else if (!alt.isEmpty())
        system.Umbenennen(alt, name);
    Nicht_Erstellbar(pfad);
}

// A second name beside the file at the path, named like a temporary file, that keeps the file while
// another one takes the path; empty where the file system has no hard links.
QByteArray Zweiter_Name(TDateisystem& system, const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    return Freien_Namen_Nehmen(pfad, [&](const QByteArray& zweiter) { return system.Verknuepfen(name, zweiter) == 0; });
}

// The filled temporary file takes the path in one step. An old file there keeps a second name until
// the new one is on the disk.
void Einsetzen(TDateisystem& system, TEntwurf& entwurf, const QString& pfad, bool vorhanden)
{
    const QByteArray alt = vorhanden ? Zweiter_Name(system, pfad) : QByteArray();
    const auto aufraeumen = qScopeGuard([&] {
        if (!alt.isEmpty())
            system.Entfernen(alt);
    });
    if (system.Umbenennen(entwurf.Dateiname(), QFile::encodeName(pfad)) != 0)
        Nicht_Erstellbar(pfad);
    entwurf.Eingesetzt();
    Festschreiben(system, pfad, vorhanden, alt);
}

// Whether the disk and the process's file size limit hold the bytes in the open file: its room is
// taken before anything is written.
bool Platz_Nehmen(TDateisystem& system, int handle, off_t laenge)
{
    struct stat stand {};
    rlimit grenze{};
    if (system.Status(handle, stand) != 0 || !S_ISREG(stand.st_mode) || ::getrlimit(RLIMIT_FSIZE, &grenze) != 0)
        return false;
    if (grenze.rlim_cur != RLIM_INFINITY && rlim_t(laenge) > grenze.rlim_cur)
        return false;
    return laenge <= stand.st_size || system.Platz_Belegen(handle, laenge) == 0;
}

// Overwrites the regular file where it lies, for a folder that takes no temporary file beside it.
// Opened for reading too: where the file system cannot reserve room, the C library does it by
// reading the file. Freshly opened, it is written from its start.
void Vor_Ort_Schreiben(TDateisystem& system, const QString& pfad, QByteArrayView inhalt)
{
    const int handle = system.Oeffnen(QFile::encodeName(pfad), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0)
        Nicht_Erstellbar(pfad);
    const auto schliessen = qScopeGuard([&] { system.Schliessen(handle); });
    const off_t laenge = off_t(inhalt.size());
    if (!Platz_Nehmen(system, handle, laenge) || !Ganz_Schreiben(system, handle, inhalt)
        || system.Kuerzen(handle, laenge) != 0 || system.Sichern(handle) != 0)
        Nicht_Erstellbar(pfad);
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

TDateistrom::TDateistrom(const QString& pfad, TZugriff zugriff, std::chrono::milliseconds frist, TDateisystem& system)
    : System(system)
{
    const QByteArray name = QFile::encodeName(pfad);
    const int art = zugriff == TZugriff::Lesen ? O_RDONLY : O_RDWR | O_APPEND;
    const int sperre = zugriff == TZugriff::Lesen ? LOCK_SH : LOCK_EX;
    const auto ende = std::chrono::steady_clock::now() + frist;
    int grund = 0;
    while ((Handle = Gesperrt_Oeffnen(System, name, art, sperre, grund)) < 0) {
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
        System.Schliessen(Handle);
}

QByteArray TDateistrom::Anfang_Lesen(qsizetype n) const { return Lesen(n); }

QByteArray TDateistrom::Alles_Lesen() const { return Lesen(Groesse()); }

qsizetype TDateistrom::Groesse() const
{
    struct stat stand {};
    if (System.Status(Handle, stand) != 0)
        throw TFehler(QStringLiteral("Stream-Read-Fehler"));
    return qsizetype(stand.st_size);
}

void TDateistrom::Kuerzen(qsizetype laenge)
{
    if (System.Kuerzen(Handle, off_t(laenge)) != 0)
        throw TFehler(QStringLiteral("Stream-Write-Fehler"));
}

QByteArray TDateistrom::Lesen(qsizetype hoechstens) const
{
    auto bytes = Bytes_Lesen(System, Handle, hoechstens);
    if (!bytes)
        throw TFehler(QStringLiteral("Stream-Read-Fehler"));
    return std::move(*bytes);
}

void TDateistrom::Anhaengen(QByteArrayView bytes)
{
    const qsizetype vorher = Groesse();
    ssize_t n;
    do
        n = System.Schreiben(Handle, bytes);
    while (n < 0 && errno == EINTR);
    if (n == ssize_t(bytes.size()) && System.Sichern(Handle) == 0)
        return;
    if (n > 0) {
        // Best effort: when even this fails, the error below still reports the write.
        [[maybe_unused]] const int abgeschnitten = System.Kuerzen(Handle, off_t(vorher));
    }
    throw TFehler(QStringLiteral("Stream-Write-Fehler"));
}

void Datei_Ersetzen(const QString& pfad, QByteArrayView inhalt, TErsetzen art, TDateisystem& system)
{
    const QString ziel = Ziel(pfad);
    struct stat alt {};
    const bool vorhanden = system.Status_Pfad(QFile::encodeName(ziel), alt) == 0;
    if (vorhanden && !S_ISREG(alt.st_mode))
        Nicht_Erstellbar(ziel);
    TEntwurf entwurf(system, ziel);
    if (entwurf.Angelegt()) {
        entwurf.Fuellen(inhalt, vorhanden ? alt.st_mode & 07777 : Neue_Rechte);
        Einsetzen(system, entwurf, ziel, vorhanden);
    } else if (vorhanden && art == TErsetzen::Notfalls_Vor_Ort) {
        Vor_Ort_Schreiben(system, ziel, inhalt);
    } else {
        Nicht_Erstellbar(ziel);
    }
}

bool Datei_Anlegen(const QString& pfad, QByteArrayView inhalt, TDateisystem& system)
{
    TEntwurf entwurf(system, pfad);
    if (!entwurf.Angelegt())
        Nicht_Erstellbar(pfad);
    entwurf.Fuellen(inhalt, Neue_Rechte);
    const QByteArray name = QFile::encodeName(pfad);
    if (system.Verknuepfen(entwurf.Dateiname(), name) == 0) {
        Festschreiben(system, pfad, false, {});
        return true;
    }
    if (errno == EEXIST) {
        // Another writer made the file first; anything but a file there cannot become one.
        struct stat da {};
        if (system.Status_Pfad(name, da) == 0 && !S_ISREG(da.st_mode))
            Nicht_Erstellbar(pfad);
        return false;
    }
    // File systems without hard links (FAT) only offer the plain rename.
    Einsetzen(system, entwurf, pfad, false);
    return true;
}

void Reste_Entfernen(const QString& pfad, TDateisystem& system)
{
    const QFileInfo ziel(Ziel(pfad));
    struct stat datei {};
    const bool vorhanden = system.Status_Pfad(QFile::encodeName(ziel.filePath()), datei) == 0;
    const time_t grenze = ::time(nullptr) - Verwaist_Nach;
    const QDir ordner = ziel.dir();
    for (const QString& name : ordner.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!Ist_Entwurfsname(name, ziel.fileName()))
            continue;
        const QByteArray rest = QFile::encodeName(ordner.filePath(name));
        struct stat stand {};
        if (system.Status_Verweis(rest, stand) != 0 || !S_ISREG(stand.st_mode) || stand.st_uid != ::geteuid())
            continue;
        // A second name of the file itself, left between link and removal, holds nothing of its own.
        const bool zweiter_name = vorhanden && stand.st_dev == datei.st_dev && stand.st_ino == datei.st_ino;
        if (zweiter_name || stand.st_mtime < grenze)
            system.Entfernen(rest); // one that stays harms nothing and is tried again next time
    }
}

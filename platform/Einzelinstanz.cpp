#include "Einzelinstanz.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder in the shared temporary folder that is the user's alone: a real folder, not a link,
// owned by the user, closed to everyone else. Anyone can make such a name first.
QString Eigener_Ordner()
{
    const QByteArray pfad = QFile::encodeName(QDir::tempPath() + QStringLiteral("/tavelin-%1").arg(::geteuid()));
    ::mkdir(pfad.constData(), 0700);
    struct stat info {};
    if (::lstat(pfad.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()
        || (info.st_mode & 077) != 0)
        return {};
    return QFile::decodeName(pfad);
}

} // namespace

QString Sperrordner()
{
    // Qt checks the runtime folder (owner and access) and gives nothing when it cannot be used.
    const QString laufzeit = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return laufzeit.isEmpty() ? Eigener_Ordner() : laufzeit;
}

QString Ordner_Des_Programms()
{
    // QCoreApplication knows it only once it exists; the lock is taken before.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

QString TEinzelinstanz::Dateiname(const QString& Programmordner)
{
    const QFileInfo ordner(Programmordner);
    const QString pfad = ordner.canonicalFilePath().isEmpty() ? ordner.absoluteFilePath() : ordner.canonicalFilePath();
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(pfad), QCryptographicHash::Sha256);
    return QStringLiteral("Tavelin-%1.lock").arg(QString::fromLatin1(digest.toHex().left(16)));
}

TEinzelinstanz::TEinzelinstanz(const QString& Programmordner, const QString& Sperrordner)
{
    // Without a folder of its own the lock would land in the working folder.
    if (Sperrordner.isEmpty())
        return;
    const QByteArray pfad = QFile::encodeName(QDir(Sperrordner).filePath(Dateiname(Programmordner)));
    // O_NOFOLLOW: the lock file is never a link planted by someone else.
    const int datei = ::open(pfad.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (datei < 0)
        return;
    if (::flock(datei, LOCK_EX | LOCK_NB) != 0) {
        Besetzt = errno == EWOULDBLOCK;
        ::close(datei);
        return;
    }
    Datei = datei;
}

TEinzelinstanz::~TEinzelinstanz()
{
    if (Datei >= 0)
        ::close(Datei);
}

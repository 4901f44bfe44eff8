#include "Einzelinstanz.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TEinzelinstanz::TEinzelinstanz(const QString& name, const QString& ordner)
{
    const QString verzeichnis = ordner.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
        : ordner;
    const QByteArray pfad = QFile::encodeName(QDir(verzeichnis).filePath(name + ".lock"));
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

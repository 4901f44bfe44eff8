#include "Datenordner.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

QString Eigener_Datenordner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tavelin");
}

QString Datenordner(const QString& Programmordner, const QString& eigener)
{
    // access() asks with the real user's rights, the ones the files are written with.
    if (::access(QFile::encodeName(Programmordner).constData(), W_OK | X_OK) == 0)
        return Programmordner;
    // Made now, so that reading finds an empty folder rather than none; when it cannot be made,
    // writing either file later names the path in its error box.
    QDir().mkpath(eigener);
    return eigener;
}

#include "Datenordner.h"

#include "Fehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// The length of the UTF-8 character that starts at the byte, 0 when none does.
qsizetype Zeichenlaenge(const QByteArray& bytes, qsizetype anfang)
{
    for (qsizetype n = 1; n <= 4 && anfang + n <= bytes.size(); ++n) {
        const QByteArray zeichen = bytes.mid(anfang, n);
        if (QString::fromUtf8(zeichen).toUtf8() == zeichen)
            return n;
    }
    return 0;
}

// The bytes as text, each one that is no part of a UTF-8 character written as \xHH.
QString Lesbar(const QByteArray& bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype n = Zeichenlaenge(bytes, i);
        if (n > 0)
            text += QString::fromUtf8(bytes.mid(i, n));
        else
            text += QStringLiteral("\\x") + QString::number(uchar(bytes[i]), 16).toUpper().rightJustified(2, u'0');
        i += std::max<qsizetype>(n, 1);
    }
    return text;
}

// The home folder the system keeps for the account, empty when it knows none.
QString Heim_Des_Kontos()
{
    const long groesse = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> puffer(groesse > 0 ? std::size_t(groesse) : 16384);
    struct passwd eintrag {};
    struct passwd* gefunden = nullptr;
    if (::getpwuid_r(::geteuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) != 0 || gefunden == nullptr)
        return {};
    return QFile::decodeName(gefunden->pw_dir);
}

} // namespace

QString Programmordner()
{
    char* echt = ::realpath("/proc/self/exe", nullptr);
    if (echt == nullptr)
        return QCoreApplication::applicationDirPath();
    const QByteArray pfad(echt);
    std::free(echt);
    return Ordnername(pfad.left(std::max<qsizetype>(pfad.lastIndexOf('/'), 1)));
}

QString Ordnername(const QByteArray& pfad)
{
    const QString name = QFile::decodeName(pfad);
    if (QFile::encodeName(name) != pfad)
        throw TFehler(QStringLiteral("Der Name des Ordners %1 ist kein gültiges UTF-8.\n"
                                     "Bitte verschieben Sie das Spiel in einen Ordner, dessen Name gültiges UTF-8 ist.")
                          .arg(Lesbar(pfad)));
    return name;
}

QString Eigener_Datenordner()
{
    QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without HOME Qt takes the root folder for the home.
    if (qEnvironmentVariableIsEmpty("HOME") && daten == QDir::homePath() + QStringLiteral("/.local/share"))
        daten = Heim_Des_Kontos() + QStringLiteral("/.local/share");
    return QDir::cleanPath(daten + QStringLiteral("/tavelin"));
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

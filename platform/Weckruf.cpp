/*
 * Builds a socket path beside the lock file, on which the running game listens and a second start
 * rings. Wecken connects, waits for a one-byte answer and compares it. TWeckruf accepts each
 * queued connection, writes that byte, hangs up and emits Geweckt. A ring is answered only while a
 * TWeckruf listens at the same address.
 */
#include "Weckruf.h"

#include "Einzelinstanz.h"

#include <QDir>
#include <QLocalSocket>

namespace {
// The answer to a ring: one byte, so that the caller knows it was heard.
constexpr char Antwort = '!';
} // namespace

QString Weckruf_Adresse(const QString& Programmordner, const QString& Sperrordner)
{
    if (Sperrordner.isEmpty())
        return {};
    QString name = TEinzelinstanz::Dateiname(Programmordner);
    // replace() changes every ".lock" in the name, not just a trailing one.
    name.replace(QStringLiteral(".lock"), QStringLiteral(".ruf"));
    return QDir(Sperrordner).filePath(name);
}

bool Wecken(const QString& Adresse, int Frist)
{
    if (Adresse.isEmpty())
        return false;
    QLocalSocket verbindung;
    verbindung.connectToServer(Adresse);
    if (!verbindung.waitForConnected(Frist))
        return false;
    return verbindung.waitForReadyRead(Frist) && verbindung.read(1) == QByteArray(1, Antwort);
}

TWeckruf::TWeckruf(const QString& Adresse, QObject* parent) : QObject(parent)
{
    if (Adresse.isEmpty())
        return;
    QLocalServer::removeServer(Adresse);
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&Server, &QLocalServer::newConnection, this, &TWeckruf::Anrufe_Annehmen);
    Server.listen(Adresse);
}

void TWeckruf::Anrufe_Annehmen()
{
    // One newConnection signal may stand for several callers, so the loop drains the whole queue
    // and emits Geweckt once per caller.
    while (QLocalSocket* anruf = Server.nextPendingConnection()) {
        connect(anruf, &QLocalSocket::disconnected, anruf, &QObject::deleteLater);
        anruf->write(&Antwort, 1);
        anruf->disconnectFromServer();
        emit Geweckt();
    }
}

#pragma once
// A second start of a folder's game brings the running game to the front instead of ending
// unseen. The game that holds the folder's lock listens on a local socket beside the lock file;
// a second start connects there, which is the whole message, waits briefly for the answer and
// ends. Only the user's own processes reach the socket (the runtime folder is the user's alone).

#include <QLocalServer>
#include <QObject>
#include <QString>

// The socket's path for a program folder: the lock file's, ending in ".ruf" instead of ".lock".
// Empty when there is no folder for lock files.
QString Weckruf_Adresse(const QString& Programmordner, const QString& Sperrordner);

// For the second start: rings at the address and waits at most `frist` milliseconds for the
// running game's answer, so that a hanging game never holds up the second start for long. True
// when the game answered.
bool Wecken(const QString& Adresse, int Frist);

class TWeckruf : public QObject {
    Q_OBJECT

public:
    // Listens at the address; only the holder of the folder's lock may, so a socket left behind by
    // a killed game is removed first. An empty address or a failed listen leave it deaf.
    explicit TWeckruf(const QString& Adresse, QObject* parent = nullptr);

signals:
    // A second start rang.
    void Geweckt();

private:
    void Anrufe_Annehmen();

    QLocalServer Server;
};

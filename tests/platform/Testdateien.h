#pragma once
// Small fixture files for the tests of the data files: each test works in its own temporary folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Dateistrom.h"
#include "Fehler.h"

#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

inline void Datei_Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << pfad.toStdString();
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
}

inline QByteArray Datei_Inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

// Every name in the folder, hidden ones and pipes too, so that a leftover temporary file shows.
inline QStringList Ordnerinhalt(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A folder inside which nothing can be created, even by root: its "parent" is a regular file.
inline QString Unbeschreibbarer_Ordner(const QTemporaryDir& temp)
{
    const QString datei = temp.filePath(QStringLiteral("keinordner"));
    Datei_Schreiben(datei, "x");
    return datei;
}

// Sets the file's times back by the given seconds, as if nobody had touched it since.
inline void Zuruecksetzen(const QString& pfad, int sekunden)
{
    const struct timespec zeit {
        ::time(nullptr) - sekunden, 0
    };
    const struct timespec zeiten[2] = {zeit, zeit};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, AT_SYMLINK_NOFOLLOW), 0);
}

// The text of the TFehler the call raises.
inline QString Fehlertext(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (const TFehler& fehler) {
        return fehler.Text();
    }
    return QStringLiteral("<kein Fehler>");
}

// The text of the TGesperrt the call raises; the text of another error is marked as such.
inline QString Sperrfehlertext(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (const TGesperrt& fehler) {
        return fehler.Text();
    } catch (const TFehler& fehler) {
        return QStringLiteral("<nicht gesperrt> ") + fehler.Text();
    }
    return QStringLiteral("<kein Fehler>");
}

// The lock of another open of the file, as another program holds it, until it is released.
class TSperrhalter {
public:
    TSperrhalter(const QString& pfad, int art) : Handle(::open(QFile::encodeName(pfad).constData(), O_RDONLY))
    {
        EXPECT_EQ(::flock(Handle, art), 0);
    }
    ~TSperrhalter() { Freigeben(); }
    TSperrhalter(const TSperrhalter&) = delete;
    TSperrhalter& operator=(const TSperrhalter&) = delete;

    void Freigeben()
    {
        if (Handle >= 0)
            ::close(Handle);
        Handle = -1;
    }

private:
    int Handle;
};

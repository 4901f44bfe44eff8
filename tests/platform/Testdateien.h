#pragma once
// Small fixture files for the tests of the data files: each test works in its own temporary folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Fehler.h"

#include <functional>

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

// Every name in the folder, hidden ones too, so that a leftover temporary file shows.
inline QStringList Ordnerinhalt(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A folder inside which nothing can be created, even by root: its "parent" is a regular file.
inline QString Unbeschreibbarer_Ordner(const QTemporaryDir& temp)
{
    const QString datei = temp.filePath(QStringLiteral("keinordner"));
    Datei_Schreiben(datei, "x");
    return datei;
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

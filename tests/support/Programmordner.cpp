/*
 * Copies the files directly inside each named folder, without subfolders, from one program folder
 * into another.
 */
#include "Programmordner.h"

#include <QDir>
#include <QFile>

void Laufzeitordner_Kopieren(const QString& programmordner, const QStringList& namen)
{
    Ordner_Kopieren(QStringLiteral(TAVELIN_RUNTIME_DIR), programmordner, namen);
}

void Ordner_Kopieren(const QString& von, const QString& nach, const QStringList& namen)
{
    for (const QString& name : namen) {
        const QString quelle = von + '/' + name;
        const QString ziel = nach + '/' + name;
        // The target folder is made even when the source folder is missing or empty.
        QDir().mkpath(ziel);
        for (const QString& datei : QDir(quelle).entryList(QDir::Files))
            QFile::copy(quelle + '/' + datei, ziel + '/' + datei);
    }
}

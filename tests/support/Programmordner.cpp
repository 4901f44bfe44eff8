#include "Programmordner.h"

#include <QDir>
#include <QFile>

void Laufzeitordner_Kopieren(const QString& programmordner, const QStringList& namen)
{
    for (const QString& name : namen) {
        const QString von = QStringLiteral(TAVELIN_RUNTIME_DIR "/") + name;
        const QString nach = programmordner + '/' + name;
        QDir().mkpath(nach);
        for (const QString& datei : QDir(von).entryList(QDir::Files))
            QFile::copy(von + '/' + datei, nach + '/' + datei);
    }
}

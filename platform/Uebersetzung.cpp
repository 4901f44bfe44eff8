/*
 * Loads Qt's German texts into a translator and installs it.
 */
#include "Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void Qt_Texte_Deutsch()
{
    // The application object is the translator's parent and owns it; a failed load deletes it at
    // once.
    auto* uebersetzer = new QTranslator(QCoreApplication::instance());
    if (uebersetzer->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzer);
    else
        delete uebersetzer;
}

/*
 * Maps each picture to its resource path; Startbild and any unmatched value fall through to the
 * splash path.
 */
#include "Bildressourcen.h"

QString Ressourcenpfad(TBildressource bild)
{
    switch (bild) {
    case TBildressource::Programmsymbol:
        return QStringLiteral(":/tavelin/icon.png");
    case TBildressource::Logo:
        return QStringLiteral(":/tavelin/logo.png");
    case TBildressource::Startbild:
        break;
    }
    return QStringLiteral(":/tavelin/splash.jpg");
}

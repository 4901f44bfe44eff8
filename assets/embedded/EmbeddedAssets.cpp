/*
 * Maps each picture to its resource path; Splash and any unmatched value fall through to the
 * splash path.
 */
#include "EmbeddedAssets.h"

QString embeddedPicturePath(EmbeddedPicture picture)
{
    switch (picture) {
    case EmbeddedPicture::Icon:
        return QStringLiteral(":/tavelin/icon.png");
    case EmbeddedPicture::Logo:
        return QStringLiteral(":/tavelin/logo.png");
    case EmbeddedPicture::Splash:
        break;
    }
    return QStringLiteral(":/tavelin/splash.jpg");
}

#pragma once
// The pictures compiled into the program: the program icon, the about window's logo and the splash
// picture. Link the target tavelin_bildressourcen and load them by path, for example
//     QImage startbild(Ressourcenpfad(TBildressource::Startbild));
// No Q_INIT_RESOURCE is needed: the resources come in an object library that registers them itself.

#include <QString>

enum class TBildressource {
    Programmsymbol, // 32 × 32 PNG with transparent gaps
    Logo,           // 60 × 41 PNG on a transparent background
    Startbild,      // 250 × 168 JPEG
};

// The resource path, ":/tavelin/icon.png", ":/tavelin/logo.png" or ":/tavelin/splash.jpg".
QString Ressourcenpfad(TBildressource bild);

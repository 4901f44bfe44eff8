#pragma once
// The sixteen pictures of the folder Layout, under the names the program looks for, and the same
// pictures drawn at twice their size for screens of two device pixels to a pixel, under the same
// names with @2x before the extension. The masks, which only say where a button reacts, have none.

#include <QImage>
#include <QString>
#include <vector>

struct TSkindatei {
    QString Basis; // file name without the extension .bmp
    QImage (*Malen)(int faktor);
    bool Doppelt = true;
};

const std::vector<TSkindatei>& Skindateien();

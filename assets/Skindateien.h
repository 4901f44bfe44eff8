#pragma once
// The sixteen pictures of the folder Layout, under the names the program looks for.

#include <QImage>
#include <QString>
#include <vector>

struct TSkindatei {
    QString Name; // file name with extension
    QImage (*Malen)();
};

const std::vector<TSkindatei>& Skindateien();

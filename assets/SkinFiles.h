#pragma once
// The sixteen pictures of the folder Layout, under the names the program looks for.

#include <QImage>
#include <QString>
#include <vector>

struct SkinFile {
    QString name; // file name with extension
    QImage (*paint)();
};

const std::vector<SkinFile>& skinFiles();

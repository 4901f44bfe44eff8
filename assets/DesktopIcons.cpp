#include "DesktopIcons.h"

#include "DialogPictures.h"

#include <QDir>
#include <QImage>
#include <stdexcept>

namespace DesktopIcons {

namespace {

void save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

void write(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create folder " + folder.toStdString());
    const QImage icon = DialogPictures::icon();
    save(icon, QDir(folder).filePath("tavelin.png"));
    // Whole pixels scaled without smoothing keep the tiles' sharp edges.
    save(icon.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation), QDir(folder).filePath("tavelin-128.png"));
}

} // namespace DesktopIcons

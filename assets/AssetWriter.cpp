/*
 * Renders the generated pictures and writes them to disk in three independent batches: the runtime
 * folder with skin and stone bitmaps, the pictures the build embeds, and the preview mock-ups.
 * Each batch first creates its target folder through madeFolder and then passes every image to
 * save. The first folder or file that fails stops the batch with a std::runtime_error naming its
 * path, and files already written stay on disk.
 */
#include "AssetWriter.h"

#include "DialogPictures.h"
#include "Preview.h"
#include "SkinFiles.h"
#include "SplashScene.h"
#include "StoneSets.h"

#include <QDir>
#include <QImage>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace AssetWriter {

namespace {

QDir madeFolder(const QString& path)
{
    // mkpath also returns true when the folder already exists, so writing again into an earlier
    // output folder is not an error.
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot create folder " + path.toStdString());
    return QDir(path);
}

void save(const QImage& image, const QDir& folder, const QString& name, const char* format, int quality = -1)
{
    const QString path = folder.filePath(name);
    if (!image.save(path, format, quality))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Bitmaps without alpha channel: 24 bits per pixel, the form every bitmap reader knows.
void saveBitmap(const QImage& image, const QDir& folder, const QString& name)
{
    // Converting to Format_RGB32 drops the alpha channel before the BMP writer sees the image.
    save(image.convertToFormat(QImage::Format_RGB32), folder, name, "BMP");
}

} // namespace

void writeRuntimeFolder(const QString& folder)
{
    const QDir layout = madeFolder(QDir(folder).filePath(u"Layout"_s));
    for (const SkinFile& file : skinFiles())
        saveBitmap(file.paint(), layout, file.name);
    for (const StoneSet& set : StoneSets) {
        const QDir setFolder = madeFolder(QDir(folder).filePath(QString::fromLatin1(set.folder)));
        for (int number = 1; number <= StoneFileCount; ++number) {
            saveBitmap(stoneImage(set.style, number), setFolder, u"Steine%1.bmp"_s.arg(number));
            saveBitmap(stoneImage(set.style, number, LargeStoneSize), setFolder, u"Steine%1@4x.bmp"_s.arg(number));
        }
    }
}

void writeEmbeddedPictures(const QString& folder)
{
    const QDir target = madeFolder(folder);
    save(DialogPictures::icon(), target, u"icon.png"_s, "PNG");
    save(DialogPictures::logo(), target, u"logo.png"_s, "PNG");
    // JPEG carries no alpha, so the splash is flattened to RGB32 first; 92 is the quality handed
    // to the JPEG writer.
    save(SplashScene::paint().convertToFormat(QImage::Format_RGB32), target, u"splash.jpg"_s, "JPEG", 92);
}

void writePreviews(const QString& folder)
{
    const QDir target = madeFolder(folder);
    save(Preview::mainWindow({890, 607}), target, u"window-normal.png"_s, "PNG");
    save(Preview::mainWindow({1920, 1080}), target, u"window-maximised.png"_s, "PNG");
    save(Preview::stoneSheet(), target, u"stones.png"_s, "PNG");
    save(Preview::buttonSheet(), target, u"buttons.png"_s, "PNG");
}

} // namespace AssetWriter

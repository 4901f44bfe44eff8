/*
 * Writes the generated pictures to disk in three independent batches: the program folder with the
 * skin bitmaps and stone sets, the resource pictures the build compiles in, and the preview
 * mock-ups. Each batch creates its folder with Angelegter_Ordner before saving. Any folder or file
 * that cannot be written ends the batch with a std::runtime_error naming its path, and earlier
 * files stay on disk.
 */
#include "Bildausgabe.h"

#include "Dialogbilder.h"
#include "Skindateien.h"
#include "Startbild.h"
#include "Steinsatzbilder.h"
#include "Vorschau.h"

#include <QDir>
#include <QImage>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Bildausgabe {

namespace {

QDir Angelegter_Ordner(const QString& pfad)
{
    // mkpath also returns true for a folder that already exists, so writing again into the same
    // place is not an error.
    if (!QDir().mkpath(pfad))
        throw std::runtime_error("cannot create folder " + pfad.toStdString());
    return QDir(pfad);
}

void Speichern(const QImage& bild, const QDir& ordner, const QString& name, const char* format, int qualitaet = -1)
{
    const QString pfad = ordner.filePath(name);
    if (!bild.save(pfad, format, qualitaet))
        throw std::runtime_error("cannot write " + pfad.toStdString());
}

// Bitmaps without alpha channel: 24 bits per pixel, the form every bitmap reader knows.
void Bitmap_Speichern(const QImage& bild, const QDir& ordner, const QString& name)
{
    // Format_RGB32 drops the alpha channel before the BMP writer sees the image.
    Speichern(bild.convertToFormat(QImage::Format_RGB32), ordner, name, "BMP");
}

} // namespace

void Programmordner_Schreiben(const QString& ordner)
{
    const QDir layout = Angelegter_Ordner(QDir(ordner).filePath(u"Layout"_s));
    for (const TSkindatei& datei : Skindateien()) {
        Bitmap_Speichern(datei.Malen(1), layout, datei.Basis + u".bmp"_s);
        if (datei.Doppelt)
            Bitmap_Speichern(datei.Malen(2), layout, datei.Basis + u"@2x.bmp"_s);
    }
    for (const TSteinsatz& satz : Steinsaetze) {
        const QDir satzordner = Angelegter_Ordner(QDir(ordner).filePath(QString::fromLatin1(satz.Ordner)));
        // Numbers run from 1 to Steindateianzahl inclusive; each gives a default-size file and an
        // @4x file painted at Grosse_Steingroesse.
        for (int nummer = 1; nummer <= Steindateianzahl; ++nummer) {
            Bitmap_Speichern(Steinbild(satz.Art, nummer), satzordner, u"Steine%1.bmp"_s.arg(nummer));
            Bitmap_Speichern(Steinbild(satz.Art, nummer, Grosse_Steingroesse), satzordner,
                             u"Steine%1@4x.bmp"_s.arg(nummer));
        }
    }
}

void Ressourcenbilder_Schreiben(const QString& ordner)
{
    const QDir ziel = Angelegter_Ordner(ordner);
    Speichern(Dialogbilder::Programmsymbol(), ziel, u"icon.png"_s, "PNG");
    Speichern(Dialogbilder::Logo(), ziel, u"logo.png"_s, "PNG");
    // JPEG has no alpha, so the splash is flattened to RGB32 first; 92 is the JPEG quality.
    Speichern(Startbild::Malen().convertToFormat(QImage::Format_RGB32), ziel, u"splash.jpg"_s, "JPEG", 92);
}

void Vorschauen_Schreiben(const QString& ordner)
{
    const QDir ziel = Angelegter_Ordner(ordner);
    Speichern(Vorschau::Hauptfenster({890, 607}), ziel, u"window-normal.png"_s, "PNG");
    Speichern(Vorschau::Hauptfenster({1920, 1080}), ziel, u"window-maximised.png"_s, "PNG");
    Speichern(Vorschau::Steinbogen(), ziel, u"stones.png"_s, "PNG");
    Speichern(Vorschau::Knopfbogen(), ziel, u"buttons.png"_s, "PNG");
}

} // namespace Bildausgabe

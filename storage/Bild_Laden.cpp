#include "Bild_Laden.h"

#include "BmpKopf.h"
#include "Dateisuche.h"
#include "Fehler.h"

#include <QBuffer>
#include <QImageReader>

#include <fstream>
#include <iterator>

namespace {

[[noreturn]] void Ungueltig()
{
    throw TFehler(QStringLiteral("Bitmap ist ungültig"));
}

QByteArray Datei_Lesen(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        Ungueltig();
    const std::string inhalt{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    if (datei.bad())
        Ungueltig();
    return QByteArray(inhalt.data(), qsizetype(inhalt.size()));
}

} // namespace

QImage Bitmap_Lesen(const QByteArray& Datei)
{
    const auto kopf = Bmp_Kopf_Pruefen(Datei);
    if (!kopf)
        Ungueltig();
    // Run-length data may skip pixels, and QImage leaves skipped pixels as it found them. It
    // decodes into an image of the right size and format that it is given, so it is given one
    // filled with colour 0; an image it had to make itself could hold uninitialised pixels.
    QImage bild(kopf->Breite, kopf->Hoehe, kopf->Format);
    if (bild.isNull())
        Ungueltig();
    bild.fill(0);
    const uchar* vorbereitet = bild.constBits();
    QBuffer puffer;
    puffer.setData(Datei);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, "bmp");
    if (!leser.read(&bild) || bild.constBits() != vorbereitet)
        Ungueltig();
    return bild.convertToFormat(QImage::Format_RGB32);
}

QImage Bild_Laden(const QString& Basis)
{
    const auto pfad = Datei_Suchen(Basis + QStringLiteral(".bmp"));
    if (!pfad)
        return {};
    return Bitmap_Lesen(Datei_Lesen(*pfad));
}

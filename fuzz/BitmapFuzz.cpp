// Arbitrary bytes as the content of a bitmap file: the reader gives an RGB32 image of the size
// the header announces, or raises "Bitmap ist ungültig"; anything else is a fault.
#include "Bild_Laden.h"
#include "BmpKopf.h"
#include "Fehler.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray datei = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        TBildbudget budget;
        const QImage bild = Bitmap_Lesen(datei, budget);
        const auto kopf = Bmp_Kopf_Pruefen(datei);
        if (bild.format() != QImage::Format_RGB32 || !kopf || bild.size() != QSize(kopf->Breite, kopf->Hoehe))
            std::abort();
    } catch (const TFehler& fehler) {
        if (fehler.Text() != QString::fromUtf8("Bitmap ist ungültig"))
            std::abort();
    }
    return 0;
}

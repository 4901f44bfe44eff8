// Arbitrary bytes as the content of a bitmap file, read from memory and, under a name with an
// umlaut stored in UTF-8 or in Windows-1252, found and loaded as a file. Both give the same RGB32
// image of the size the header announces, within the size caps and counted in a budget of its
// own, or both raise the same error (the file with its path on a second line): "Bitmap ist zu groß
// (B × H Pixel)" with the header's sides when only its size is refused, else "Bitmap ist
// ungültig"; anything else is a fault. libFuzzer's malloc limit (in CMakeLists.txt) makes an allocation beyond what
// the caps allow one too.
#include "Bild_Laden.h"
#include "BmpKopf.h"
#include "Fehler.h"
#include "support/Fuzzhilfen.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

struct TErgebnis {
    std::optional<QImage> Bild;
    QString Fehler;
};

template <typename F>
TErgebnis Ergebnis(F laden)
{
    try {
        return {laden(), {}};
    } catch (const TFehler& fehler) {
        return {std::nullopt, fehler.Text()};
    }
}

// Where the file goes: its name spelt in UTF-8, or in Windows-1252 as a copy from Windows has it.
std::filesystem::path Ablage(const QString& basis, bool ansi)
{
    const QByteArray name = ansi ? QFile::encodeName(Fuzz_Arbeitsordner()) + "/Butt_gedr" + char(0xFC) + "ckt.bmp"
                                 : QFile::encodeName(basis + ".bmp");
    return std::filesystem::path(name.toStdString());
}

// The image and what it took from a budget: the bytes of its decoded size.
bool Richtig(const QImage& bild, const QByteArray& datei, const TBildbudget& budget)
{
    const auto kopf = Bmp_Kopf_Pruefen(datei);
    const qint64 bytes = Bildbytes(bild.width(), bild.height());
    return kopf && bild.format() == QImage::Format_RGB32 && bild.size() == QSize(kopf->Breite, kopf->Hoehe)
           && bild.width() <= Hoechste_Seitenlaenge && bild.height() <= Hoechste_Seitenlaenge
           && budget.Passt(TBildbudget::Vorgabe - bytes) && !budget.Passt(TBildbudget::Vorgabe - bytes + 1);
}

// The error for bytes that do not load. A budget of its own holds any image within the caps, so
// only a side beyond them makes a picture too large.
QString Erwarteter_Fehler(const QByteArray& datei)
{
    const auto groesse = Bmp_Uebergroesse(datei);
    return groesse ? Bitmap_Zu_Gross_Text(*groesse) : QString::fromUtf8(Bitmap_Ungueltig);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray datei = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString basis = Fuzz_Arbeitsordner() + QString::fromUtf8("/Butt_gedrückt");
    const std::filesystem::path pfad = Ablage(basis, size % 2);
    std::ofstream(pfad, std::ios::binary).write(datei.constData(), datei.size());

    TBildbudget aus_speicher, aus_datei;
    const TErgebnis gelesen = Ergebnis([&] { return Bitmap_Lesen(datei, aus_speicher); });
    const TErgebnis geladen = Ergebnis([&] { return Bild_Laden(basis, aus_datei); });
    std::filesystem::remove(pfad);

    if (gelesen.Bild) {
        if (!Richtig(*gelesen.Bild, datei, aus_speicher) || geladen.Bild != gelesen.Bild
            || !Richtig(*geladen.Bild, datei, aus_datei))
            std::abort();
    } else if (gelesen.Fehler != Erwarteter_Fehler(datei) || geladen.Bild
               || geladen.Fehler != gelesen.Fehler + '\n' + basis + ".bmp") {
        std::abort();
    }
    return 0;
}

#include "Bild_Laden.h"

#include "BmpKopf.h"
#include "Dateisuche.h"
#include "Fehler.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace {

[[noreturn]] void Ungueltig() { throw TFehler(QString::fromUtf8(Bitmap_Ungueltig)); }

// The header from the first bytes, checked against the file's size and against what the budget
// has left, before anything large is read or made.
TBmpKopf Kopf_Pruefen(const QByteArray& anfang, qint64 dateigroesse, const TBildbudget& budget)
{
    const auto kopf = Bmp_Kopf_Lesen(anfang);
    if (!kopf || !Bmp_Groesse_Passt(*kopf, dateigroesse) || !budget.Passt(Bildbytes(kopf->Breite, kopf->Hoehe)))
        Ungueltig();
    return *kopf;
}

QByteArray Lesen(std::ifstream& datei, qint64 bytes)
{
    QByteArray gelesen(bytes, Qt::Uninitialized);
    datei.read(gelesen.data(), std::streamsize(bytes));
    gelesen.resize(qsizetype(datei.gcount()));
    return gelesen;
}

// The whole file, once its first bytes have shown a header that it matches.
QByteArray Datei_Lesen(const std::filesystem::path& pfad, const TBildbudget& budget)
{
    std::error_code fehler;
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    std::ifstream datei(pfad, std::ios::binary);
    if (fehler || !datei)
        Ungueltig();
    QByteArray inhalt = Lesen(datei, Bmp_Kopflaenge);
    Kopf_Pruefen(inhalt, qint64(groesse), budget);
    // Never more than the size the check saw; Bitmap_Lesen checks again what was read.
    inhalt += Lesen(datei, std::max<qint64>(0, qint64(groesse) - inhalt.size()));
    if (datei.bad())
        Ungueltig();
    return inhalt;
}

} // namespace

QImage Bitmap_Lesen(const QByteArray& Datei, TBildbudget& Budget)
{
    const TBmpKopf kopf = Kopf_Pruefen(Datei, Datei.size(), Budget);
    // Run-length data may skip pixels, and QImage leaves skipped pixels as it found them. It
    // decodes into an image of the right size and format that it is given, so it is given one
    // filled with colour 0; an image it had to make itself could hold uninitialised pixels.
    QImage bild(kopf.Breite, kopf.Hoehe, kopf.Format);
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
    QImage ergebnis = bild.convertToFormat(QImage::Format_RGB32);
    Budget.Aufnehmen(ergebnis);
    return ergebnis;
}

QImage Bild_Laden(const QString& Basis, TBildbudget& Budget)
{
    const QString name = Basis + QStringLiteral(".bmp");
    const auto pfad = Datei_Suchen(name);
    if (!pfad)
        return {};
    // The path on a second line tells a skin's author which file to mend.
    try {
        return Bitmap_Lesen(Datei_Lesen(*pfad, Budget), Budget);
    } catch (const TFehler& fehler) {
        throw TFehler(fehler.Text() + QLatin1Char('\n') + QDir::toNativeSeparators(name));
    }
}

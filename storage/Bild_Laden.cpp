#include "Bild_Laden.h"

#include "BmpKopf.h"
#include "Dateisuche.h"
#include "Fehler.h"
#include "Lesedatei.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

#include <algorithm>

namespace {

[[noreturn]] void Ungueltig() { throw TFehler(QString::fromUtf8(Bitmap_Ungueltig)); }

[[noreturn]] void Zu_Gross(QSize groesse) { throw TFehler(Bitmap_Zu_Gross_Text(groesse)); }

// The header from the first bytes, checked against what the budget has left and against the
// file's size, before anything large is read or made.
TBmpKopf Kopf_Pruefen(const QByteArray& anfang, qint64 dateigroesse, const TBildbudget& budget)
{
    const auto kopf = Bmp_Kopf_Lesen(anfang);
    if (!kopf) {
        if (const auto groesse = Bmp_Uebergroesse(anfang))
            Zu_Gross(*groesse);
        Ungueltig();
    }
    if (!budget.Passt(Bildbytes(kopf->Breite, kopf->Hoehe)))
        Zu_Gross(QSize(kopf->Breite, kopf->Hoehe));
    if (!Bmp_Groesse_Passt(*kopf, dateigroesse))
        Ungueltig();
    return *kopf;
}

// The whole file, once its first bytes have shown a header that it matches. Anything but a
// regular file (a pipe, a device) is refused when it is opened, without waiting for it.
QByteArray Datei_Lesen(const std::filesystem::path& pfad, const TBildbudget& budget)
{
    TLesedatei datei(pfad);
    if (!datei.Offen())
        Ungueltig();
    QByteArray inhalt = datei.Lesen(Bmp_Kopflaenge);
    Kopf_Pruefen(inhalt, datei.Groesse(), budget);
    // Never more than the size the check saw; Bitmap_Lesen checks again what was read.
    inhalt += datei.Lesen(std::max<qint64>(0, datei.Groesse() - inhalt.size()));
    if (datei.Fehler())
        Ungueltig();
    return inhalt;
}

} // namespace

QString Bitmap_Zu_Gross_Text(QSize Groesse)
{
    return QStringLiteral("Bitmap ist zu groß (%1 × %2 Pixel)").arg(Groesse.width()).arg(Groesse.height());
}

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

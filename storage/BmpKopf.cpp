/*
 * Reads the headers at the start of a BMP file and decides whether QImage can decode it. For such
 * a file it gives the decoded size and format, and the number of bytes the file must hold. TLeser
 * reads little-endian fields and marks a read past the end. Felder_Lesen picks the layout by the
 * info header's size: the old 12-byte one, or 40, 64, 108 or 124 bytes. Lesbare_Felder keeps only
 * kinds QImage reads. Bmp_Kopf_Lesen and Bmp_Uebergroesse then split on Hoechste_Seitenlaenge, so
 * a readable header yields exactly one of the two. Bmp_Groesse_Passt compares the expected file
 * size with the real one.
 */
#include "BmpKopf.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr qint64 Dateikopf_Groesse = 14;
constexpr qint64 Datenbeginn_Stelle = 10;
// The info header starts right after the 14-byte file header, and its first four bytes give its
// size.
constexpr qint64 Infokopf_Stelle = 14;
constexpr std::uint32_t Alter_Infokopf = 12;
constexpr std::uint32_t Infokopf = 40;
constexpr std::uint32_t Infokopf_OS2 = 64;
constexpr std::uint32_t Infokopf_V4 = 108;
constexpr std::uint32_t Infokopf_V5 = 124;
// After the 40-byte header come the red, green and blue masks at 54, 58 and 62, so the alpha mask
// is at 66.
constexpr std::uint32_t Alphamaske_Stelle = Infokopf_Stelle + Infokopf + 12;

enum Kompression : std::uint32_t { Ohne = 0, Lauflaenge8 = 1, Lauflaenge4 = 2, Bitfelder = 3 };

// Reads little-endian numbers; a read past the end gives 0 and marks the file as too short.
class TLeser {
public:
    explicit TLeser(const QByteArray& daten) : Daten(daten) {}

    // Bytes are gathered from the highest to the lowest: 28 00 00 00 gives 40.
    std::uint32_t Zahl(qint64 stelle, int bytes)
    {
        if (stelle + bytes > Daten.size()) {
            Zu_Kurz = true;
            return 0;
        }
        std::uint32_t wert = 0;
        for (int i = bytes - 1; i >= 0; --i)
            wert = (wert << 8) | std::uint8_t(Daten[stelle + i]);
        return wert;
    }

    // Stays set once any read has failed, so Felder_Lesen tests it once after all its reads.
    bool Zu_Kurz = false;

private:
    const QByteArray& Daten;
};

// The fields that decide how the file is decoded and how many bytes it must hold.
struct TFelder {
    std::uint32_t Datenbeginn = 0; // as the file header announces it
    std::uint32_t Kopfgroesse = 0;
    std::int32_t Breite = 0;
    std::int32_t Hoehe = 0;
    std::uint32_t Ebenen = 0;
    std::uint32_t Bits = 0;
    std::uint32_t Kompression = Ohne;
    std::uint32_t Bildgroesse = 0;
    std::uint32_t Farben = 0;
    std::uint32_t Alphamaske = 0;
};

void Alten_Kopf_Lesen(TLeser& leser, TFelder& f)
{
    // The old header holds 16-bit sides; the signed cast keeps a negative height, which marks rows
    // stored top-down.
    f.Breite = std::int16_t(leser.Zahl(18, 2));
    f.Hoehe = std::int16_t(leser.Zahl(20, 2));
    f.Ebenen = leser.Zahl(22, 2);
    f.Bits = leser.Zahl(24, 2);
}

void Kopf_Lesen(TLeser& leser, TFelder& f)
{
    // The cast turns a top-down height such as FFFFFF9C into -100.
    f.Breite = std::int32_t(leser.Zahl(18, 4));
    f.Hoehe = std::int32_t(leser.Zahl(22, 4));
    f.Ebenen = leser.Zahl(26, 2);
    f.Bits = leser.Zahl(28, 2);
    f.Kompression = leser.Zahl(30, 4);
    f.Bildgroesse = leser.Zahl(34, 4);
    f.Farben = leser.Zahl(46, 4);
    // Only the V4 and V5 headers hold an alpha mask; the others leave it 0.
    if (f.Kopfgroesse >= Infokopf_V4)
        f.Alphamaske = leser.Zahl(Alphamaske_Stelle, 4);
}

std::optional<TFelder> Felder_Lesen(const QByteArray& datei)
{
    TLeser leser(datei);
    TFelder f;
    f.Datenbeginn = leser.Zahl(Datenbeginn_Stelle, 4);
    f.Kopfgroesse = leser.Zahl(Infokopf_Stelle, 4);
    // Any other header size gives no fields at all.
    if (f.Kopfgroesse == Alter_Infokopf)
        Alten_Kopf_Lesen(leser, f);
    else if (f.Kopfgroesse == Infokopf || f.Kopfgroesse == Infokopf_OS2 || f.Kopfgroesse == Infokopf_V4
             || f.Kopfgroesse == Infokopf_V5)
        Kopf_Lesen(leser, f);
    else
        return std::nullopt;
    if (leser.Zu_Kurz)
        return std::nullopt;
    return f;
}

bool Art_Lesbar(const TFelder& f)
{
    switch (f.Kompression) {
    case Ohne:
        return f.Bits == 1 || f.Bits == 4 || f.Bits == 8 || f.Bits == 16 || f.Bits == 24 || f.Bits == 32;
    case Lauflaenge8:
        return f.Bits == 8;
    case Lauflaenge4:
        return f.Bits == 4;
    case Bitfelder:
        return f.Bits == 16 || f.Bits == 32;
    default:
        return false;
    }
}

qint64 Farbtabelle_Eintraege(const TFelder& f)
{
    if (f.Bits > 8)
        return 0;
    // A count of 0 means a full table: 8 bits give 256 entries, 1 bit gives 2.
    return f.Farben ? qint64(f.Farben) : (qint64(1) << f.Bits);
}

// Where the pixel data begins: at the announced offset, but never inside the headers and the
// colour table, because QImage goes on reading from there when the offset points back.
qint64 Datenbeginn(const TFelder& f)
{
    // The longer headers hold the masks themselves.
    const qint64 masken = (f.Kompression == Bitfelder && f.Kopfgroesse < Infokopf_V4) ? 12 : 0;
    // Entries of the old header's colour table take three bytes, the others four.
    const qint64 eintrag = f.Kopfgroesse == Alter_Infokopf ? 3 : 4;
    // With a 40-byte header, 8 bits and a full table, the table ends at 14 + 40 + 256 × 4 = 1078;
    // an announced offset of 54 is raised to that.
    const qint64 kopfende = Dateikopf_Groesse + f.Kopfgroesse + masken + Farbtabelle_Eintraege(f) * eintrag;
    return std::max(kopfende, qint64(f.Datenbeginn));
}

qint64 Pixelbytes(const TFelder& f)
{
    // Run-length data has no fixed row size, so the header's image size is taken as given.
    if (f.Kompression == Lauflaenge8 || f.Kompression == Lauflaenge4)
        return f.Bildgroesse;
    // Rows are padded to four bytes: width 3 at 24 bits gives (72 + 31) / 32 × 4 = 12 bytes.
    const qint64 zeile = (qint64(f.Breite) * f.Bits + 31) / 32 * 4;
    return zeile * std::abs(qint64(f.Hoehe));
}

QImage::Format Zielformat(const TFelder& f)
{
    if (f.Bits == 1)
        return QImage::Format_Mono;
    if (f.Bits <= 8)
        return QImage::Format_Indexed8;
    return (f.Kompression == Bitfelder && f.Alphamaske) ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// Also keeps the byte counts below far from overflowing.
bool Groesse_Erlaubt(const TFelder& f)
{
    return f.Breite <= Hoechste_Seitenlaenge && std::abs(qint64(f.Hoehe)) <= Hoechste_Seitenlaenge;
}

// The fields of a header of a kind QImage reads, whatever its size; nothing for anything else.
std::optional<TFelder> Lesbare_Felder(const QByteArray& Anfang)
{
    if (!Anfang.startsWith("BM"))
        return std::nullopt;
    const auto felder = Felder_Lesen(Anfang);
    if (!felder)
        return std::nullopt;
    const TFelder& f = *felder;
    // The width must be positive. The height may be negative but not 0 or INT32_MIN, and the
    // colour table may hold at most 256 entries.
    if (f.Ebenen != 1 || !Art_Lesbar(f) || f.Breite <= 0 || f.Hoehe == 0 || f.Hoehe == INT32_MIN
        || Farbtabelle_Eintraege(f) > 256)
        return std::nullopt;
    return felder;
}

} // namespace

std::optional<TBmpKopf> Bmp_Kopf_Lesen(const QByteArray& Anfang)
{
    const auto felder = Lesbare_Felder(Anfang);
    if (!felder || !Groesse_Erlaubt(*felder))
        return std::nullopt;
    const TFelder& f = *felder;
    // The height is given as its absolute value, and the file size is the start of the pixel data
    // plus their bytes.
    return TBmpKopf{f.Breite, int(std::abs(qint64(f.Hoehe))), Zielformat(f), Datenbeginn(f) + Pixelbytes(f)};
}

std::optional<QSize> Bmp_Uebergroesse(const QByteArray& Anfang)
{
    const auto felder = Lesbare_Felder(Anfang);
    // The opposite of Bmp_Kopf_Lesen: the sides are given only for a readable header that exceeds
    // the limit.
    if (!felder || Groesse_Erlaubt(*felder))
        return std::nullopt;
    return QSize(felder->Breite, int(std::abs(qint64(felder->Hoehe))));
}

bool Bmp_Groesse_Passt(const TBmpKopf& Kopf, qint64 Dateigroesse)
{
    // The file may not be shorter than announced, nor longer by more than Erlaubter_Ueberhang
    // bytes.
    return Dateigroesse >= Kopf.Dateigroesse && Dateigroesse - Kopf.Dateigroesse <= Erlaubter_Ueberhang;
}

std::optional<TBmpKopf> Bmp_Kopf_Pruefen(const QByteArray& Datei)
{
    const auto kopf = Bmp_Kopf_Lesen(Datei);
    if (!kopf || !Bmp_Groesse_Passt(*kopf, Datei.size()))
        return std::nullopt;
    return kopf;
}

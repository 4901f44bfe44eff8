#pragma once
// The byte layout of a BMP file, as far as loading it safely needs, and the check that a file
// holds everything its header announces.
//
// Layout (all numbers little-endian):
//   file header, 14 bytes:  "BM", file size (u32), reserved (2 × u16), pixel data offset (u32)
//   info header at 14:      its size (u32), then either the old 12-byte form
//                             width (i16), height (i16), planes (u16), bits per pixel (u16)
//                           or the 40-byte form and its longer versions (64, 108, 124 bytes)
//                             width (i32), height (i32, negative: rows stored top-down),
//                             planes (u16), bits (u16), compression (u32), image size (u32),
//                             resolution (2 × i32), colours used (u32), colours important (u32)
//   colour masks:           3 × u32 after a 40-byte header with bit-field compression
//   colour table:           for 1, 4 and 8 bits: colours used (or 2^bits) entries of 4 bytes,
//                           3 bytes after the old header
//   pixel data:             rows bottom-up, each padded to a multiple of 4 bytes; with
//                           run-length compression its length is the header's image size.
//
// QImage reads a file cut short inside its pixel data anyway and leaves the missing rows
// uninitialised, so a file is trusted only when it is long enough for all of them. A file much
// longer than that is refused as well, before it is read: nothing of the rest would be used.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

// The most pixels an image may have on each side (so at most 16 M pixels, 64 MB decoded). No
// skin or stone set needs more, and run-length data can announce any size in a few bytes.
constexpr int Hoechste_Seitenlaenge = 4096;

// How many bytes a file may hold beyond what its header announces: room for what some programs
// append, such as a colour profile.
constexpr qint64 Erlaubter_Ueberhang = qint64(1) << 20;

// How many bytes from the start of a file hold every header field read here.
constexpr qint64 Bmp_Kopflaenge = 14 + 124 + 12;

struct TBmpKopf {
    int Breite;
    int Hoehe; // number of rows, positive also for a top-down file
    // The format QImage decodes this file into.
    QImage::Format Format;
    // The bytes the file must hold: headers, colour table and pixel data.
    qint64 Dateigroesse;
};

// The header of a BMP file of a kind QImage reads (1, 4, 8, 16, 24 or 32 bits per pixel,
// uncompressed, run-length compressed with 4 or 8 bits, or with colour masks), not larger than
// Hoechste_Seitenlaenge on either side, from the file's first bytes (at least Bmp_Kopflaenge of
// them, or the whole file when it is shorter). Nothing for anything else.
std::optional<TBmpKopf> Bmp_Kopf_Lesen(const QByteArray& Anfang);

// The sides of an image whose header Bmp_Kopf_Lesen refuses only for its size: one side longer
// than Hoechste_Seitenlaenge. Nothing for a header it accepts, or refuses for anything else.
std::optional<QSize> Bmp_Uebergroesse(const QByteArray& Anfang);

// Whether a file of this size holds everything the header announces and at most
// Erlaubter_Ueberhang bytes more.
bool Bmp_Groesse_Passt(const TBmpKopf& Kopf, qint64 Dateigroesse);

// Both checks on a whole file.
std::optional<TBmpKopf> Bmp_Kopf_Pruefen(const QByteArray& Datei);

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
// uninitialised, so a file is trusted only when it is long enough for all of them.

#include <QByteArray>
#include <QImage>

#include <optional>

struct TBmpKopf {
    int Breite;
    int Hoehe; // number of rows, positive also for a top-down file
    // The format QImage decodes this file into.
    QImage::Format Format;
};

// The header of a complete BMP file of a kind QImage reads (1, 4, 8, 16, 24 or 32 bits per
// pixel, uncompressed, run-length compressed with 4 or 8 bits, or with colour masks), not larger
// than QImage's reader allows. Nothing for anything else, a file cut short included.
std::optional<TBmpKopf> Bmp_Kopf_Pruefen(const QByteArray& Datei);

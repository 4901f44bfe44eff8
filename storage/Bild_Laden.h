#pragma once
// Loading the program's bitmap files (the skin and the stone sets).

#include "Bildbudget.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The text of the error for a bitmap file that cannot be used.
inline constexpr char Bitmap_Ungueltig[] = "Bitmap ist ungültig";

// The image of the file Basis + ".bmp" as 32-bit RGB (QImage::Format_RGB32), counted in the
// budget. A null QImage when the file does not exist: a missing picture is no error, its place
// simply stays empty. The file name may also be stored in Windows-1252 (see Datei_Suchen).
// Raises TFehler("Bitmap ist ungültig", then the file's path on a second line) when the file
// exists but cannot be read, is no BMP the reader understands, is cut short or much longer than
// its header announces, or does not fit into the budget. The header is checked from the file's
// first bytes before the rest is read.
QImage Bild_Laden(const QString& Basis, TBildbudget& Budget);

// The image held by the bytes of a BMP file, as Bild_Laden decodes it and counts it; raises
// TFehler("Bitmap ist ungültig"), without a path.
QImage Bitmap_Lesen(const QByteArray& Datei, TBildbudget& Budget);

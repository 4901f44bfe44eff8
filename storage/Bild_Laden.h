#pragma once
// Loading the program's bitmap files (the skin and the stone sets).

#include "Bildbudget.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The text of the error for a bitmap file that cannot be used.
inline constexpr char Bitmap_Ungueltig[] = "Bitmap ist ungültig";

// The text of the error for a bitmap larger than the program takes: "Bitmap ist zu groß (4096 ×
// 4096 Pixel)", with the sides its header announces.
QString Bitmap_Zu_Gross_Text(QSize Groesse);

// The image of the file Basis + ".bmp" as 32-bit RGB (QImage::Format_RGB32), counted in the
// budget. A null QImage when no file has that name, or a folder has it: a missing picture is no
// error, its place simply stays empty. The file name may also be stored in Windows-1252 (see
// Datei_Suchen). Raises TFehler with the file's path on a second line:
// - "Bitmap ist zu groß (B × H Pixel)" when its header announces a side longer than
//   Hoechste_Seitenlaenge, or an image that does not fit into what is left of the budget;
// - "Bitmap ist ungültig" when it is no regular file (a pipe, a device: these are never waited
//   for nor read), cannot be read, is no BMP the reader understands, or is cut short or much
//   longer than its header announces.
// The header is checked from the file's first bytes before the rest is read.
QImage Bild_Laden(const QString& Basis, TBildbudget& Budget);

// The image held by the bytes of a BMP file, as Bild_Laden decodes it and counts it; raises the
// same errors without a path.
QImage Bitmap_Lesen(const QByteArray& Datei, TBildbudget& Budget);

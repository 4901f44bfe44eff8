#pragma once
// Loading the program's bitmap files (the skin and the stone sets).

#include <QByteArray>
#include <QImage>
#include <QString>

// The image of the file Basis + ".bmp" as 32-bit RGB (QImage::Format_RGB32). A null QImage when
// the file does not exist: a missing picture is no error, its place simply stays empty. The
// file name may also be stored in Windows-1252 (see Datei_Suchen).
// Raises TFehler("Bitmap ist ungültig") when the file exists but cannot be read, is no BMP the
// reader understands, or is cut short.
QImage Bild_Laden(const QString& Basis);

// The image held by the bytes of a BMP file, as Bild_Laden decodes it; raises the same error.
QImage Bitmap_Lesen(const QByteArray& Datei);

#pragma once
// The 8-bit text of the data files: Windows-1252, the code page the files were written in.
// Decoding never fails (the five bytes the code page leaves free map to the control characters of
// the same number, as Windows maps them), so a name read and written again keeps its bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text of Windows-1252 bytes.
QString Ansi_Dekodieren(QByteArrayView bytes);
// The same into a buffer of at least bytes.size() characters, for callers that decode many short
// texts and keep none of them.
void Ansi_Dekodieren(QByteArrayView bytes, char16_t* ziel);

// The Windows-1252 bytes of a text; a character the code page cannot hold becomes "?".
QByteArray Ansi_Kodieren(const QString& text);

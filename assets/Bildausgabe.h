#pragma once
// Writes the generated pictures into folders. Each function throws std::runtime_error naming the
// file that could not be written.

#include <QString>

namespace Bildausgabe {

// The folder beside the program: Layout/ with the skin bitmaps (and their @2x doubles) and one
// SET... folder per stone set.
void Programmordner_Schreiben(const QString& ordner);

// icon.png, logo.png (Qt writes no GIF, so the transparent logo is a PNG) and splash.jpg, which the
// build compiles into the program.
void Ressourcenbilder_Schreiben(const QString& ordner);

// Mock-ups of the main window at the normal size and at 1920 × 1080, and sheets of stones and buttons.
void Vorschauen_Schreiben(const QString& ordner);

} // namespace Bildausgabe

#pragma once
// Finding a file whose name may have come from Windows. A file copied from there can carry its
// name in the ANSI code page (Windows-1252: "ü" as the single byte 0xFC) instead of UTF-8, so the
// name is tried in both forms.

#include <QString>

#include <filesystem>
#include <optional>

// The path of the file named by Pfad: first its UTF-8 form, then the same folder with the file name
// in Windows-1252. Nothing when neither form names anything but a folder (a link counts as
// what it leads to). The result may name a pipe or a device: whoever opens it checks. It holds the
// bytes as they are on disk, so it opens the file even where the name is not valid UTF-8.
std::optional<std::filesystem::path> Datei_Suchen(const QString& Pfad);

#include "Dateisuche.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <string>
#include <system_error>

namespace {

// Anything but a folder: a pipe or a device there is no bitmap, and loading says so.
bool Ist_Datei(const std::filesystem::path& pfad)
{
    std::error_code fehler;
    const auto art = std::filesystem::status(pfad, fehler).type();
    return !fehler && art != std::filesystem::file_type::not_found && art != std::filesystem::file_type::directory;
}

std::filesystem::path Pfad_Aus_Bytes(const QByteArray& bytes)
{
    return std::filesystem::path(std::string(bytes.constData(), std::size_t(bytes.size())));
}

// The folder stays UTF-8 (it is a path of this system); only the name is given the Windows form.
// Nothing when the name has a character that Windows-1252 cannot hold.
std::optional<std::filesystem::path> Ansi_Pfad(const QString& Pfad)
{
    const QFileInfo info(Pfad);
    QStringEncoder ansi("windows-1252");
    const QByteArray name = ansi.encode(info.fileName());
    if (ansi.hasError())
        return std::nullopt;
    return Pfad_Aus_Bytes(QFile::encodeName(info.path())) / Pfad_Aus_Bytes(name);
}

} // namespace

std::optional<std::filesystem::path> Datei_Suchen(const QString& Pfad)
{
    const std::filesystem::path utf8 = Pfad_Aus_Bytes(QFile::encodeName(Pfad));
    if (Ist_Datei(utf8))
        return utf8;
    const auto ansi = Ansi_Pfad(Pfad);
    if (ansi && Ist_Datei(*ansi))
        return ansi;
    return std::nullopt;
}

// The INI reader on arbitrary bytes: every key reads as a value or as missing, never a crash; and
// setting a key changes that key alone.
#include "Einstellungen.h"
#include "IniText.h"

#include <cstdint>
#include <cstdlib>

namespace {

const char* const Schluessel[][2] = {
    {"Colors", "BackgroundColor"}, {"Colors", "LabelTextColor"}, {"Shadows", "Titel"},
    {"Caption", "ShowButtonCaption"}, {"Size", "Left"}, {"Size", "Full"}, {"Sets", "SetNr"},
};

std::vector<std::optional<QString>> Alle_Werte(const TIniText& text)
{
    std::vector<std::optional<QString>> werte;
    for (const auto& [sektion, name] : Schluessel)
        werte.push_back(text.Wert(QLatin1String(sektion), QLatin1String(name)));
    return werte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    TIniText text(QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    auto werte = Alle_Werte(text);
    for (const auto& wert : werte) {
        if (wert) {
            Zahl_Aus_Text(*wert);
            Farbe_Aus_Text(*wert);
        }
    }
    // Set each key in turn: afterwards it reads back, and the others read as before.
    for (std::size_t i = 0; i < std::size(Schluessel); ++i) {
        const QString wert = QString::number(int(i) - 3);
        text.Setzen(QLatin1String(Schluessel[i][0]), QLatin1String(Schluessel[i][1]), wert);
        werte[i] = wert;
        if (Alle_Werte(TIniText(text.Inhalt())) != werte)
            std::abort();
    }
    return 0;
}

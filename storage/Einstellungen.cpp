/*
 * Reads tavelin.ini into a TEinstellungen by walking three tables of section, key and member, one
 * table per value type, and writes the window state or the player's name back through
 * Ini_Schreiben. Each table entry names its member by pointer, so one loop per type fills every
 * field, and a missing key keeps the default the struct starts with. Name_Lesen and Name_Speichern
 * share one section constant and one key constant, so the name is read from the key it was written
 * to.
 */
#include "Einstellungen.h"

#include "IniDatei.h"

#include <QDir>

namespace {

// One key of the file and the member of TEinstellungen it fills; the member pointer lets
// Einstellungen_Lesen assign through einstellungen.*Feld for every entry of a table.
template <typename T>
struct TSchluessel {
    const char* Sektion;
    const char* Name;
    T TEinstellungen::*Feld;
};

constexpr TSchluessel<TColor> Farbschluessel[] = {
    {"Colors", "BackgroundColor", &TEinstellungen::BackgroundColor},
    {"Colors", "TitelColor", &TEinstellungen::TitelColor},
    {"Colors", "TitelShadowColor", &TEinstellungen::TitelShadowColor},
    {"Colors", "ButtonTextColor", &TEinstellungen::ButtonTextColor},
    {"Colors", "ButtonTextGedruecktColor", &TEinstellungen::ButtonTextGedruecktColor},
    {"Colors", "ButtonTextMarkiertColor", &TEinstellungen::ButtonTextMarkiertColor},
    {"Colors", "ButtonTextShadowColor", &TEinstellungen::ButtonTextShadowColor},
    {"Colors", "ButtonTextGedruecktShadowColor", &TEinstellungen::ButtonTextGedruecktShadowColor},
    {"Colors", "ButtonTextMarkiertShadowColor", &TEinstellungen::ButtonTextMarkiertShadowColor},
    {"Colors", "LabelTextColor", &TEinstellungen::LabelTextColor},
    {"Colors", "LabelTextShadowColor", &TEinstellungen::LabelTextShadowColor},
};

constexpr TSchluessel<bool> Schalterschluessel[] = {
    {"Shadows", "Titel", &TEinstellungen::Titel},
    {"Shadows", "Buttons", &TEinstellungen::Buttons},
    {"Shadows", "Summen", &TEinstellungen::Summen},
    {"Caption", "ShowButtonCaption", &TEinstellungen::ShowButtonCaption},
    {"Size", "Full", &TEinstellungen::Full},
    {"Game", "Animation", &TEinstellungen::Animation},
};

constexpr TSchluessel<int> Zahlschluessel[] = {
    {"Size", "Left", &TEinstellungen::Left},
    {"Size", "Top", &TEinstellungen::Top},
    {"Sets", "SetNr", &TEinstellungen::SetNr},
};

// The value of one hexadecimal character. '0' is not in the first range and falls through to the
// final 0, which is its value anyway; so does every character that is no hexadecimal digit.
int Hexziffer(QChar zeichen)
{
    const char16_t z = zeichen.unicode();
    if (z >= u'1' && z <= u'9')
        return z - u'0';
    if (z >= u'A' && z <= u'F')
        return z - u'A' + 10;
    if (z >= u'a' && z <= u'f')
        return z - u'a' + 10;
    return 0;
}

// Shared by reading and writing, so the name is found under the same key it is stored under.
constexpr QLatin1String Spielsektion("Game");
constexpr QLatin1String Namensschluessel("Name");

QString Datei(const QString& ordner) { return QDir(ordner).filePath(QStringLiteral("tavelin.ini")); }

} // namespace

TColor Farbe_Aus_Text(const QString& text)
{
    // Missing characters keep their 0, so "FF8" reads as FF, 80, 00. Each pair forms one channel
    // as 16 × high + low: "FF8000" gives 16·15+15 = 255, 16·8+0 = 128 and 0.
    int wert[6] = {};
    for (qsizetype i = 0; i < 6 && i < text.size(); ++i)
        wert[i] = Hexziffer(text[i]);
    return RGB_Farbe(std::uint8_t(16 * wert[0] + wert[1]), std::uint8_t(16 * wert[2] + wert[3]),
                     std::uint8_t(16 * wert[4] + wert[5]));
}

TEinstellungen Einstellungen_Lesen(const QString& ordner)
{
    const TIniDatei ini(Datei(ordner));
    TEinstellungen einstellungen;
    // A colour is only taken when its key is present; otherwise the member's default stays.
    for (const auto& [sektion, name, feld] : Farbschluessel)
        if (const auto text = ini.Text_Lesen(QLatin1String(sektion), QLatin1String(name)))
            einstellungen.*feld = Farbe_Aus_Text(*text);
    // The member's current value, its default, is passed as the fallback, so a missing key changes
    // nothing.
    for (const auto& [sektion, name, feld] : Schalterschluessel)
        einstellungen.*feld = ini.Bool_Lesen(QLatin1String(sektion), QLatin1String(name), einstellungen.*feld);
    for (const auto& [sektion, name, feld] : Zahlschluessel)
        einstellungen.*feld = ini.Zahl_Lesen(QLatin1String(sektion), QLatin1String(name), einstellungen.*feld);
    return einstellungen;
}

void Einstellungen_Speichern(const QString& ordner, const TFensterstand& stand, TDateisystem& system)
{
    // One replacement of the file for all the keys: each write reads and rewrites it whole.
    Ini_Schreiben(Datei(ordner),
                  {{QStringLiteral("Size"), QStringLiteral("Full"), stand.Full},
                   {QStringLiteral("Size"), QStringLiteral("Left"), stand.Left},
                   {QStringLiteral("Size"), QStringLiteral("Top"), stand.Top},
                   {QStringLiteral("Sets"), QStringLiteral("SetNr"), stand.SetNr},
                   {QStringLiteral("Game"), QStringLiteral("Animation"), stand.Animation}},
                  system);
}

QString Name_Lesen(const QString& ordner)
{
    return TIniDatei(Datei(ordner)).Text_Lesen(Spielsektion, Namensschluessel).value_or(QString());
}

void Name_Speichern(const QString& ordner, const QString& name, TDateisystem& system)
{
    Ini_Schreiben(Datei(ordner), {{Spielsektion, Namensschluessel, name}}, system);
}

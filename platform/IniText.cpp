#include "IniText.h"

#include "Ansi.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr char Bytereihenfolgemarke[] = "\xEF\xBB\xBF";

// What the rules need of each byte, taken from the character it decodes to, so that names in the
// file compare and trim exactly as their decoded text would: the character case-folded, as a
// comparison without regard to case folds it, and whether it counts as a space.
struct TZeichentafel {
    std::array<char16_t, 256> Gefaltet{};
    std::array<bool, 256> Leerraum{};
};

TZeichentafel Tafel_Bauen()
{
    TZeichentafel tafel;
    for (int wert = 0; wert < 256; ++wert) {
        const char byte = char(wert);
        char16_t zeichen = 0;
        Ansi_Dekodieren(QByteArrayView(&byte, 1), &zeichen);
        tafel.Gefaltet[std::size_t(wert)] = char16_t(QChar::toCaseFolded(char32_t(zeichen)));
        tafel.Leerraum[std::size_t(wert)] = QChar::isSpace(char32_t(zeichen));
    }
    return tafel;
}

// Made once when the program loads; asked for every byte of every line a look-up walks.
const TZeichentafel Tafel = Tafel_Bauen();

QByteArrayView Getrimmt(QByteArrayView text)
{
    const auto& leer = Tafel.Leerraum;
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && leer[std::uint8_t(text[anfang])])
        ++anfang;
    while (ende > anfang && leer[std::uint8_t(text[ende - 1])])
        --ende;
    return text.sliced(anfang, ende - anfang);
}

// The name asked for, each character folded on its own, as the comparison folds it.
QString Gefaltet(const QString& name)
{
    QString gefaltet(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i)
        gefaltet[i] = QChar(char16_t(QChar::toCaseFolded(char32_t(name[i].unicode()))));
    return gefaltet;
}

// Whether the name in the file is the one asked for (folded), without regard to case.
bool Gleich(QByteArrayView name, const QString& gefaltet)
{
    if (name.size() != gefaltet.size())
        return false;
    const auto& gefaltet_in_der_datei = Tafel.Gefaltet;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (gefaltet_in_der_datei[std::uint8_t(name[i])] != gefaltet[i].unicode())
            return false;
    return true;
}

// The name of a section's heading, or nothing when the line is none.
std::optional<QByteArrayView> Sektionsname(QByteArrayView rumpf)
{
    const QByteArrayView text = Getrimmt(rumpf);
    if (!text.startsWith('['))
        return std::nullopt;
    const qsizetype ende = text.indexOf(']');
    return Getrimmt(text.sliced(1, (ende < 0 ? text.size() : ende) - 1));
}

struct TSchluesselzeile {
    QByteArrayView Name;
    QByteArrayView Wert; // as it stands after the "=", spaces and quotes still around it
};

// The key of a line that is no heading, or nothing when it is a comment or has no key.
std::optional<TSchluesselzeile> Schluesselzeile(QByteArrayView rumpf)
{
    const QByteArrayView text = Getrimmt(rumpf);
    const qsizetype gleich = text.indexOf('=');
    if (text.startsWith(';') || gleich <= 0)
        return std::nullopt;
    return TSchluesselzeile{Getrimmt(text.first(gleich)), text.sliced(gleich + 1)};
}

QString Ohne_Anfuehrungszeichen(const QString& wert)
{
    const bool umschlossen =
        wert.size() >= 2 && (wert.front() == u'"' || wert.front() == u'\'') && wert.back() == wert.front();
    return umschlossen ? wert.mid(1, wert.size() - 2) : wert;
}

// A blank line holds nothing but ASCII white space (a no-break space makes it no blank line).
bool Leer(QByteArrayView zeile) { return zeile.trimmed().isEmpty(); }

int Ziffer(QChar zeichen, int basis)
{
    const char16_t z = zeichen.unicode();
    if (z >= u'0' && z <= u'9')
        return z - u'0';
    if (basis == 16 && z >= u'a' && z <= u'f')
        return z - u'a' + 10;
    if (basis == 16 && z >= u'A' && z <= u'F')
        return z - u'A' + 10;
    return -1;
}

} // namespace

TIniText::TIniText(QByteArray inhalt) : Text(std::move(inhalt))
{
    if (Text.startsWith(Bytereihenfolgemarke))
        Textanfang = qsizetype(sizeof Bytereihenfolgemarke - 1);
    // New lines follow the file's own line breaks; a new file gets those of Windows.
    const qsizetype erster_umbruch = Text.indexOf('\n');
    Zeilenende = erster_umbruch > 0 && Text[erster_umbruch - 1] == '\r' ? "\r\n" : erster_umbruch >= 0 ? "\n" : "\r\n";
}

std::optional<QString> TIniText::Wert(const QString& sektion, const QString& schluessel) const
{
    const auto erste = Sektion_Suchen(sektion);
    if (!erste)
        return std::nullopt;
    const auto zeile = Schluessel_Suchen(*erste, schluessel);
    if (!zeile)
        return std::nullopt;
    return Ohne_Anfuehrungszeichen(Ansi_Dekodieren(Schluesselzeile(Rumpf(*zeile))->Wert).trimmed());
}

void TIniText::Setzen(const QString& sektion, const QString& schluessel, const QString& wert)
{
    const QByteArray kodiert = Ansi_Kodieren(wert);
    const auto erste = Sektion_Suchen(sektion);
    if (!erste) {
        Einfuegen(Text.size(), '[' + Ansi_Kodieren(sektion) + ']');
        Einfuegen(Text.size(), Ansi_Kodieren(schluessel) + '=' + kodiert);
        return;
    }
    if (const auto zeile = Schluessel_Suchen(*erste, schluessel)) {
        // The key keeps its spelling in the file and the line its own line break.
        const QByteArrayView rumpf = Rumpf(*zeile);
        Text.replace(zeile->Anfang, rumpf.size(),
                     rumpf.first(rumpf.indexOf('=')).trimmed().toByteArray() + '=' + kodiert);
        return;
    }
    // The key goes after the last line of the section that is not blank.
    qsizetype stelle = Sektionsende(*erste);
    while (stelle > *erste) {
        const qsizetype vorige = Vorige_Zeile(stelle);
        if (!Leer(QByteArrayView(Text).sliced(vorige, stelle - vorige)))
            break;
        stelle = vorige;
    }
    Einfuegen(stelle, Ansi_Kodieren(schluessel) + '=' + kodiert);
}

TIniText::TZeile TIniText::Zeile_Ab(qsizetype anfang) const
{
    const char* text = Text.constData();
    const auto* umbruch = static_cast<const char*>(std::memchr(text + anfang, '\n', std::size_t(Text.size() - anfang)));
    const qsizetype naechste = umbruch ? umbruch - text + 1 : Text.size();
    qsizetype rumpfende = umbruch ? umbruch - text : Text.size();
    if (rumpfende > anfang && Text[rumpfende - 1] == '\r')
        --rumpfende;
    return {anfang, rumpfende, naechste};
}

QByteArrayView TIniText::Rumpf(const TZeile& zeile) const
{
    return QByteArrayView(Text).sliced(zeile.Anfang, zeile.Rumpfende - zeile.Anfang);
}

std::optional<qsizetype> TIniText::Sektion_Suchen(const QString& sektion) const
{
    const QString gesucht = Gefaltet(sektion);
    for (qsizetype stelle = Textanfang; stelle < Text.size();) {
        const TZeile zeile = Zeile_Ab(stelle);
        const auto name = Sektionsname(Rumpf(zeile));
        if (name && Gleich(*name, gesucht))
            return zeile.Naechste;
        stelle = zeile.Naechste;
    }
    return std::nullopt;
}

std::optional<TIniText::TZeile> TIniText::Schluessel_Suchen(qsizetype erste, const QString& schluessel) const
{
    const QString gesucht = Gefaltet(schluessel);
    for (qsizetype stelle = erste; stelle < Text.size();) {
        const TZeile zeile = Zeile_Ab(stelle);
        if (Sektionsname(Rumpf(zeile)))
            break;
        const auto schluesselzeile = Schluesselzeile(Rumpf(zeile));
        if (schluesselzeile && Gleich(schluesselzeile->Name, gesucht))
            return zeile;
        stelle = zeile.Naechste;
    }
    return std::nullopt;
}

qsizetype TIniText::Sektionsende(qsizetype erste) const
{
    qsizetype stelle = erste;
    while (stelle < Text.size()) {
        const TZeile zeile = Zeile_Ab(stelle);
        if (Sektionsname(Rumpf(zeile)))
            break;
        stelle = zeile.Naechste;
    }
    return stelle;
}

qsizetype TIniText::Vorige_Zeile(qsizetype stelle) const
{
    const qsizetype letztes = Text[stelle - 1] == '\n' ? stelle - 2 : stelle - 1;
    const qsizetype umbruch = letztes < Textanfang ? -1 : Text.lastIndexOf('\n', letztes);
    return umbruch < 0 ? Textanfang : umbruch + 1;
}

void TIniText::Einfuegen(qsizetype stelle, const QByteArray& zeile)
{
    QByteArray neu = zeile + Zeilenende;
    // A last line without its break gets one; a lone carriage return there is the first half of it.
    if (stelle > Textanfang && Text[stelle - 1] != '\n')
        neu.prepend(Text[stelle - 1] == '\r' ? QByteArray("\n") : Zeilenende);
    Text.insert(stelle, neu);
}

std::optional<int> Zahl_Aus_Text(const QString& text)
{
    QStringView rest = text;
    const bool negativ = rest.startsWith(u'-');
    if (negativ || rest.startsWith(u'+'))
        rest = rest.mid(1);
    int basis = 10;
    if (rest.startsWith(u'$')) {
        basis = 16;
        rest = rest.mid(1);
    } else if (rest.startsWith(u"0x", Qt::CaseInsensitive)) {
        basis = 16;
        rest = rest.mid(2);
    }
    const std::uint64_t grenze = basis == 16 ? 0xFFFFFFFFu : negativ ? 0x80000000u : 0x7FFFFFFFu;
    if (rest.isEmpty())
        return std::nullopt;
    std::uint64_t wert = 0;
    for (const QChar zeichen : rest) {
        const int ziffer = Ziffer(zeichen, basis);
        if (ziffer < 0)
            return std::nullopt;
        wert = wert * std::uint64_t(basis) + std::uint64_t(ziffer);
        if (wert > grenze)
            return std::nullopt;
    }
    const std::int64_t betrag = basis == 16 ? std::int64_t(std::int32_t(std::uint32_t(wert))) : std::int64_t(wert);
    return int(std::int32_t(negativ ? -betrag : betrag));
}

#include "IniText.h"

#include "Ansi.h"

#include <cstdint>

namespace {

constexpr char Bytereihenfolgemarke[] = "\xEF\xBB\xBF";

QByteArray Ohne_Zeilenende(const QByteArray& zeile)
{
    QByteArray rumpf = zeile;
    if (rumpf.endsWith('\n'))
        rumpf.chop(1);
    if (rumpf.endsWith('\r'))
        rumpf.chop(1);
    return rumpf;
}

QString Ohne_Anfuehrungszeichen(const QString& wert)
{
    const bool umschlossen =
        wert.size() >= 2 && (wert.front() == u'"' || wert.front() == u'\'') && wert.back() == wert.front();
    return umschlossen ? wert.mid(1, wert.size() - 2) : wert;
}

bool Gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool Leer(const QByteArray& zeile) { return zeile.trimmed().isEmpty(); }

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

TIniText::TZeile::TZeile(const QByteArray& roh) : Roh(roh)
{
    const QString text = Ansi_Dekodieren(Ohne_Zeilenende(roh)).trimmed();
    const qsizetype gleich = text.indexOf(u'=');
    if (text.startsWith(u'[')) {
        const qsizetype ende = text.indexOf(u']');
        Art = TArt::Sektion;
        Name = text.mid(1, ende < 0 ? -1 : ende - 1).trimmed();
    } else if (!text.startsWith(u';') && gleich > 0) {
        Art = TArt::Schluessel;
        Name = text.left(gleich).trimmed();
        Wert = Ohne_Anfuehrungszeichen(text.mid(gleich + 1).trimmed());
    }
}

TIniText::TIniText(const QByteArray& inhalt)
{
    if (inhalt.startsWith(Bytereihenfolgemarke))
        Marke = Bytereihenfolgemarke;
    qsizetype anfang = Marke.size();
    while (anfang < inhalt.size()) {
        const qsizetype umbruch = inhalt.indexOf('\n', anfang);
        const qsizetype ende = umbruch < 0 ? inhalt.size() : umbruch + 1;
        Zeilen.emplace_back(inhalt.mid(anfang, ende - anfang));
        anfang = ende;
    }
    // New lines follow the file's own line breaks; a new file gets those of Windows.
    const qsizetype erster_umbruch = inhalt.indexOf('\n');
    Zeilenende = erster_umbruch > 0 && inhalt[erster_umbruch - 1] == '\r' ? "\r\n"
                 : erster_umbruch >= 0                                    ? "\n"
                                                                          : "\r\n";
}

std::optional<QString> TIniText::Wert(const QString& sektion, const QString& schluessel) const
{
    const auto erste = Sektion_Suchen(sektion);
    if (!erste)
        return std::nullopt;
    const auto zeile = Schluessel_Suchen(*erste, schluessel);
    if (!zeile)
        return std::nullopt;
    return Zeilen[*zeile].Wert;
}

void TIniText::Setzen(const QString& sektion, const QString& schluessel, const QString& wert)
{
    const QByteArray kodiert = Ansi_Kodieren(wert);
    const auto erste = Sektion_Suchen(sektion);
    if (!erste) {
        Einfuegen(Zeilen.size(), '[' + Ansi_Kodieren(sektion) + ']');
        Einfuegen(Zeilen.size(), Ansi_Kodieren(schluessel) + '=' + kodiert);
        return;
    }
    if (const auto zeile = Schluessel_Suchen(*erste, schluessel)) {
        // The key keeps its spelling in the file and the line its own line break.
        const QByteArray& alt = Zeilen[*zeile].Roh;
        const QByteArray rumpf = Ohne_Zeilenende(alt);
        Zeilen[*zeile] = TZeile(rumpf.left(rumpf.indexOf('=')).trimmed() + '=' + kodiert + alt.mid(rumpf.size()));
        return;
    }
    std::size_t stelle = Sektionsende(*erste);
    while (stelle > *erste && Leer(Zeilen[stelle - 1].Roh))
        --stelle;
    Einfuegen(stelle, Ansi_Kodieren(schluessel) + '=' + kodiert);
}

QByteArray TIniText::Inhalt() const
{
    QByteArray inhalt = Marke;
    for (const TZeile& zeile : Zeilen)
        inhalt += zeile.Roh;
    return inhalt;
}

std::optional<std::size_t> TIniText::Sektion_Suchen(const QString& sektion) const
{
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        if (Zeilen[i].Art == TArt::Sektion && Gleich(Zeilen[i].Name, sektion))
            return i + 1;
    }
    return std::nullopt;
}

std::optional<std::size_t> TIniText::Schluessel_Suchen(std::size_t erste, const QString& schluessel) const
{
    const std::size_t ende = Sektionsende(erste);
    for (std::size_t i = erste; i < ende; ++i) {
        if (Zeilen[i].Art == TArt::Schluessel && Gleich(Zeilen[i].Name, schluessel))
            return i;
    }
    return std::nullopt;
}

std::size_t TIniText::Sektionsende(std::size_t erste) const
{
    std::size_t i = erste;
    while (i < Zeilen.size() && Zeilen[i].Art != TArt::Sektion)
        ++i;
    return i;
}

void TIniText::Einfuegen(std::size_t stelle, const QByteArray& zeile)
{
    // A last line without its break gets one; a lone carriage return there is the first half of it.
    if (stelle > 0) {
        QByteArray& vorige = Zeilen[stelle - 1].Roh;
        if (!vorige.endsWith('\n'))
            vorige += vorige.endsWith('\r') ? QByteArray("\n") : Zeilenende;
    }
    Zeilen.insert(Zeilen.begin() + std::ptrdiff_t(stelle), TZeile(zeile + Zeilenende));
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

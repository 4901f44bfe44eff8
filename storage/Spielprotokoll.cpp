/*
 * Writes and reads the tab-separated game log. Kodieren turns one line into bytes in a fixed
 * column order, and Dekodieren finds each column by its name in the first line before it reads the
 * lines with Zeile_Lesen. A line that fails is counted, not read. Protokoll_Anhaengen appends to a
 * log whose first line matches this program's own. Any other log is first rebuilt from its
 * readable lines, and the old bytes are kept beside it.
 */
#include "Spielprotokoll.h"

#include "Dateistrom.h"
#include "Fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <charconv>

namespace Spielprotokoll {

namespace {

// The order of the enumerators is that of Spaltennamen and of the fields Kodieren writes, and each
// one indexes both arrays.
enum TSpalte {
    Datum,
    Uhrzeit,
    Name,
    Punkte,
    Startwert,
    Farben,
    Tagesspiel,
    Zuege,
    Ruecknahmen,
    Tipps,
    Reststeine,
    Rechner
};
// Counts the columns from the last enumerator, so Rechner must stay the last.
constexpr int Spaltenzahl = Rechner + 1;

// The column names as the first line writes them, in UTF-8.
constexpr std::array<const char*, Spaltenzahl> Spaltennamen = {"Datum",
                                                               "Uhrzeit",
                                                               "Name",
                                                               "Punkte",
                                                               "Startwert",
                                                               "Farben",
                                                               "Spiel des Tages",
                                                               "Z\xC3\xBCge",
                                                               "R\xC3\xBC"
                                                               "cknahmen",
                                                               "Tipps",
                                                               "Reststeine",
                                                               "Rechner"};

constexpr char Ja[] = "ja";
constexpr char Nein[] = "nein";

QByteArray Zahl(std::int64_t zahl) { return QByteArray::number(zahl); }

QByteArray Vielleicht(const std::optional<int>& zahl) { return zahl ? Zahl(*zahl) : QByteArray(); }

// The whole field as a number from 0 to the bound, or nothing.
std::optional<std::int64_t> Zahl_Lesen(QByteArrayView feld, std::int64_t grenze)
{
    // from_chars takes no leading blank or plus sign. A minus sign is read and then refused by the
    // bound check, and a number too large for int64 gives an error. So "12a", " 12", "-3" and ""
    // all give nothing.
    std::int64_t zahl = 0;
    const char* ende = feld.data() + feld.size();
    const auto [stelle, fehler] = std::from_chars(feld.data(), ende, zahl);
    if (feld.isEmpty() || fehler != std::errc() || stelle != ende || zahl < 0 || zahl > grenze)
        return std::nullopt;
    return zahl;
}

// Three numbers joined by the separator, as in 2026-12-20 or 14:03:22.
std::optional<std::array<int, 3>> Dreiteilig(QByteArrayView feld, char trenner)
{
    std::array<int, 3> teile{};
    int n = 0;
    // The split reuses the bytes without copying them. A fourth part gives nothing through n < 3,
    // and two parts fail the count at the end. So "2026-12" and "1-2-3-4" both fail, while
    // "2026-13-40" passes here and fails later when QDate is built.
    for (QByteArrayView teil : QByteArray::fromRawData(feld.data(), feld.size()).split(trenner)) {
        const auto zahl = n < 3 ? Zahl_Lesen(teil, 9999) : std::nullopt;
        if (!zahl)
            return std::nullopt;
        teile[std::size_t(n++)] = int(*zahl);
    }
    return n == 3 ? std::optional(teile) : std::nullopt;
}

// Where each column of this program stands in the lines of a log; -1 where the log lacks it.
using TSpaltenstellen = std::array<int, Spaltenzahl>;

std::optional<TSpaltenstellen> Spalten_Finden(const QList<QByteArray>& kopf)
{
    TSpaltenstellen stellen;
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte)
        stellen[std::size_t(spalte)] = int(kopf.indexOf(QByteArray(Spaltennamen[std::size_t(spalte)])));
    // Only these three columns are required; every other one may be missing and is then unknown.
    for (const TSpalte noetig : {Datum, Uhrzeit, Punkte})
        if (stellen[noetig] < 0)
            return std::nullopt;
    return stellen;
}

class TZeilenleser {
public:
    // Holds references, so it must not outlive the positions and fields it was given; it lives
    // only inside Zeile_Lesen.
    TZeilenleser(const TSpaltenstellen& stellen, const QList<QByteArray>& felder) : Stellen(stellen), Felder(felder) {}

    QByteArrayView Feld(TSpalte spalte) const
    {
        const int stelle = Stellen[spalte];
        // Indexing is in range because Dekodieren calls Zeile_Lesen only when a line has as many
        // fields as the first line.
        return stelle < 0 ? QByteArrayView() : QByteArrayView(Felder[stelle]);
    }
    bool Vorhanden(TSpalte spalte) const { return Stellen[spalte] >= 0; }

    // A number of the column: unknown where the log lacks the column or the field is empty; a
    // field that is no such number spoils the line.
    std::optional<int> Anzahl(TSpalte spalte)
    {
        // An empty field leaves Gut as it was. Only text that is present and no number from 0 to
        // 1000000000 spoils the line, and that bound keeps the int conversion lossless.
        if (Feld(spalte).isEmpty())
            return std::nullopt;
        const auto zahl = Zahl_Lesen(Feld(spalte), 1'000'000'000);
        Gut = Gut && zahl.has_value();
        return zahl ? std::optional(int(*zahl)) : std::nullopt;
    }

    bool Gut = true;

private:
    const TSpaltenstellen& Stellen;
    const QList<QByteArray>& Felder;
};

std::optional<TProtokollzeile> Zeile_Lesen(const TSpaltenstellen& stellen, const QList<QByteArray>& felder)
{
    TZeilenleser leser(stellen, felder);
    const auto datum = Dreiteilig(leser.Feld(Datum), '-');
    const auto zeit = Dreiteilig(leser.Feld(Uhrzeit), ':');
    const auto punkte = Zahl_Lesen(leser.Feld(Punkte), 65535);
    // The hour, minute and second are checked here, because 25:00:00 passes Dreiteilig.
    if (!datum || !zeit || !punkte || !QTime::isValid((*zeit)[0], (*zeit)[1], (*zeit)[2]))
        return std::nullopt;
    TProtokollzeile zeile;
    zeile.Zeitpunkt =
        QDateTime(QDate((*datum)[0], (*datum)[1], (*datum)[2]), QTime((*zeit)[0], (*zeit)[1], (*zeit)[2]));
    zeile.Name = QString::fromUtf8(leser.Feld(Name));
    zeile.Punkte = int(*punkte);
    // Unlike the other numbers, an empty Startwert field spoils the line, since Zahl_Lesen refuses
    // empty text. Only a missing column leaves 0.
    if (leser.Vorhanden(Startwert)) {
        const auto startwert = Zahl_Lesen(leser.Feld(Startwert), 0xFFFFFFFF);
        leser.Gut = leser.Gut && startwert.has_value();
        zeile.Startwert = std::uint32_t(startwert.value_or(0));
    }
    zeile.Farben = leser.Anzahl(Farben).value_or(0);
    const QByteArrayView tagesspiel = leser.Feld(Tagesspiel);
    // Any text other than "ja" reads as false here; tag_gut below refuses anything other than
    // "ja", "nein" or a missing column.
    zeile.Tagesspiel = tagesspiel == Ja;
    zeile.Zuege = leser.Anzahl(Zuege);
    zeile.Ruecknahmen = leser.Anzahl(Ruecknahmen);
    zeile.Tipps = leser.Anzahl(Tipps);
    zeile.Reststeine = leser.Anzahl(Reststeine);
    zeile.Rechner = leser.Anzahl(Rechner);
    const bool tag_gut = !leser.Vorhanden(Tagesspiel) || tagesspiel == Ja || tagesspiel == Nein;
    // "7" fails the upper bound, and "0" fails because its field is not empty. An empty field
    // gives 0, which is how Kodieren writes an unknown count.
    const bool farben_gut = zeile.Farben <= 5 && (zeile.Farben > 0 || leser.Feld(Farben).isEmpty());
    // An impossible date such as 2026-02-30 makes QDate and so Zeitpunkt invalid.
    if (!leser.Gut || !tag_gut || !farben_gut || !zeile.Zeitpunkt.isValid())
        return std::nullopt;
    return zeile;
}

QByteArray Ohne_Zeilenende(QByteArray zeile)
{
    // Splitting at '\n' leaves the '\r' of a CRLF line, and it would otherwise stay in the last
    // field.
    if (zeile.endsWith('\r'))
        zeile.chop(1);
    return zeile;
}

} // namespace

QByteArray Kopfzeile()
{
    QList<QByteArray> namen;
    for (const char* name : Spaltennamen)
        namen << QByteArray(name);
    return namen.join('\t') + '\n';
}

QByteArray Kodieren(const TProtokollzeile& zeile)
{
    QString name = zeile.Name;
    // A tab or line break in the name would shift the columns or split the line, so each is
    // written as a blank.
    for (const QChar trenner : {QLatin1Char('\t'), QLatin1Char('\n'), QLatin1Char('\r')})
        name.replace(trenner, QLatin1Char(' '));
    const QList<QByteArray> felder = {zeile.Zeitpunkt.date().toString(Qt::ISODate).toUtf8(),
                                      zeile.Zeitpunkt.time().toString(QStringLiteral("HH:mm:ss")).toUtf8(),
                                      name.toUtf8(),
                                      Zahl(zeile.Punkte),
                                      Zahl(zeile.Startwert),
                                      zeile.Farben == 0 ? QByteArray() : Zahl(zeile.Farben),
                                      zeile.Tagesspiel ? Ja : Nein,
                                      Vielleicht(zeile.Zuege),
                                      Vielleicht(zeile.Ruecknahmen),
                                      Vielleicht(zeile.Tipps),
                                      Vielleicht(zeile.Reststeine),
                                      Vielleicht(zeile.Rechner)};
    return felder.join('\t') + '\n';
}

TProtokoll Dekodieren(QByteArrayView bytes)
{
    TProtokoll protokoll;
    // Text that ends with '\n' splits into a final empty element, which the loop skips as an empty
    // line.
    QList<QByteArray> zeilen = QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n');
    if (zeilen.isEmpty())
        return protokoll;
    const QList<QByteArray> kopf = Ohne_Zeilenende(zeilen.takeFirst()).split('\t');
    const auto stellen = Spalten_Finden(kopf);
    if (!stellen)
        ++protokoll.Beschaedigt;
    protokoll.Zeilen.reserve(std::size_t(zeilen.size()));
    for (const QByteArray& roh : std::as_const(zeilen)) {
        const QByteArray text = Ohne_Zeilenende(roh);
        if (text.isEmpty())
            continue;
        const QList<QByteArray> felder = text.split('\t');
        // A line with more or fewer fields than the first line is counted as damaged without being
        // read.
        const auto zeile = stellen && felder.size() == kopf.size() ? Zeile_Lesen(*stellen, felder) : std::nullopt;
        if (zeile)
            protokoll.Zeilen.push_back(*zeile);
        else
            ++protokoll.Beschaedigt;
    }
    return protokoll;
}

} // namespace Spielprotokoll

QString Spielprotokoll_Pfad(const QString& ordner)
{
    return QDir(ordner).filePath(QStringLiteral("tavelin-spiele.tsv"));
}

TProtokoll Protokoll_Lesen(const QString& ordner, TDateisystem& system)
{
    const QString pfad = Spielprotokoll_Pfad(ordner);
    // A log that is not there is no error and reads as empty.
    if (!QFileInfo::exists(pfad))
        return {};
    return Spielprotokoll::Dekodieren(
        TDateistrom(pfad, TDateistrom::TZugriff::Lesen, TDateistrom::Sperrfrist, system).Alles_Lesen());
}

namespace {

// Writes the log anew in this program's columns, the readable lines of the old one and the new
// line. The old bytes stay under the name with ".alt", so that a foreign file or a damaged line is
// not lost with the conversion.
void Umschreiben(const QString& pfad, const QByteArray& alt, const TProtokollzeile& zeile, TDateisystem& system)
{
    const QByteArray name = QFile::encodeName(pfad);
    // Any earlier .alt file is removed first, so that its name is free for the link to the current
    // file.
    system.Entfernen(name + ".alt");
    if (system.Verknuepfen(name, name + ".alt") != 0)
        throw TFehler(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(pfad + QStringLiteral(".alt")));
    QByteArray neu = Spielprotokoll::Kopfzeile();
    // Dekodieren leaves out damaged lines, so their bytes survive only in the .alt file.
    for (const TProtokollzeile& z : Spielprotokoll::Dekodieren(alt).Zeilen)
        neu += Spielprotokoll::Kodieren(z);
    neu += Spielprotokoll::Kodieren(zeile);
    Datei_Ersetzen(pfad, neu, TErsetzen::Ganz, system);
}

} // namespace

void Protokoll_Anhaengen(const QString& ordner, const TProtokollzeile& zeile, TDateisystem& system)
{
    const QString pfad = Spielprotokoll_Pfad(ordner);
    const QByteArray kopf = Spielprotokoll::Kopfzeile();
    QByteArray neu = Spielprotokoll::Kodieren(zeile);
    // A new log is made whole with its first line, or not at all.
    if (!QFileInfo::exists(pfad) && Datei_Anlegen(pfad, kopf + neu, system))
        return;
    TDateistrom datei(pfad, TDateistrom::TZugriff::Anhaengen, TDateistrom::Sperrfrist, system);
    const QByteArray alt = datei.Alles_Lesen();
    // This also covers an existing empty file, which lacks the first line and so is written anew.
    if (!alt.startsWith(kopf)) {
        Umschreiben(pfad, alt, zeile, system);
        return;
    }
    // A last line cut short, such as "…\t12" with no line break, gets one before the new line so
    // that the two stay apart.
    if (!alt.endsWith('\n'))
        neu.prepend('\n');
    datei.Anhaengen(neu);
}

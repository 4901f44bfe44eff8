#include "IniDatei.h"

#include "Dateistrom.h"
#include "Fehler.h"
#include "Lesedatei.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// The file's bytes, empty when it is missing, nothing when something is there that cannot be read
// as a file (a pipe, a device, a folder: see TLesedatei).
std::optional<QByteArray> Datei_Lesen(TDateisystem& system, const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    TLesedatei datei(name.toStdString(), system);
    struct stat stand {};
    if (!datei.Offen())
        return system.Status_Pfad(name, stand) == 0 ? std::nullopt : std::optional(QByteArray());
    QByteArray bytes = datei.Lesen(datei.Groesse());
    return datei.Fehler() ? std::nullopt : std::optional(std::move(bytes));
}

} // namespace

TIniDatei::TIniDatei(QString pfad)
    : Dateipfad(std::move(pfad)), Stand(Datei_Lesen(Dateisystem(), Dateipfad).value_or(QByteArray()))
{
}

std::optional<QString> TIniDatei::Text_Lesen(const QString& sektion, const QString& schluessel) const
{
    return Stand.Wert(sektion, schluessel);
}

int TIniDatei::Zahl_Lesen(const QString& sektion, const QString& schluessel, int vorgabe) const
{
    const auto text = Text_Lesen(sektion, schluessel);
    return text ? Zahl_Aus_Text(*text).value_or(vorgabe) : vorgabe;
}

bool TIniDatei::Bool_Lesen(const QString& sektion, const QString& schluessel, bool vorgabe) const
{
    return Zahl_Lesen(sektion, schluessel, vorgabe ? 1 : 0) != 0;
}

void TIniDatei::Schreiben(std::initializer_list<TIniEintrag> eintraege) { Stand = Ini_Schreiben(Dateipfad, eintraege); }

TIniEintrag::TIniEintrag(QString sektion, QString schluessel, int wert)
    : Sektion(std::move(sektion)), Schluessel(std::move(schluessel)), Wert(QString::number(wert))
{
}

TIniEintrag::TIniEintrag(QString sektion, QString schluessel, bool wert)
    : Sektion(std::move(sektion)), Schluessel(std::move(schluessel)),
      Wert(wert ? QStringLiteral("1") : QStringLiteral("0"))
{
}

TIniEintrag::TIniEintrag(QString sektion, QString schluessel, const QString& wert)
    : Sektion(std::move(sektion)), Schluessel(std::move(schluessel)), Wert(u'"' + wert + u'"')
{
}

TIniText Ini_Schreiben(const QString& pfad, std::initializer_list<TIniEintrag> eintraege, TDateisystem& system)
{
    const TFehler fehler(QStringLiteral("nach %1 kann nicht geschrieben werden").arg(pfad));
    Reste_Entfernen(pfad, system);
    // A file that exists but cannot be read is not replaced by one holding only these keys.
    auto alt = Datei_Lesen(system, pfad);
    if (!alt)
        throw fehler;
    TIniText neu(std::move(*alt));
    for (const TIniEintrag& eintrag : eintraege)
        neu.Setzen(eintrag.Sektion, eintrag.Schluessel, eintrag.Wert);
    try {
        // A writable file in a folder that takes no new files is still written, in place.
        Datei_Ersetzen(pfad, neu.Inhalt(), TErsetzen::Notfalls_Vor_Ort, system);
    } catch (const TFehler&) {
        throw fehler;
    }
    return neu;
}

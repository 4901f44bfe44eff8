#include "IniDatei.h"

#include "Fehler.h"

#include <QFile>
#include <QSaveFile>

namespace {

// The file's bytes, empty when it is missing, nothing when it exists but cannot be read.
std::optional<QByteArray> Datei_Lesen(const QString& pfad)
{
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly))
        return datei.readAll();
    return datei.exists() ? std::nullopt : std::optional<QByteArray>(QByteArray());
}

} // namespace

TIniDatei::TIniDatei(QString pfad) : Dateipfad(std::move(pfad)), Stand(Datei_Lesen(Dateipfad).value_or(QByteArray())) {}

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

TIniEintrag::TIniEintrag(QString sektion, QString schluessel, int wert)
    : Sektion(std::move(sektion)), Schluessel(std::move(schluessel)), Wert(QString::number(wert))
{
}

TIniEintrag::TIniEintrag(QString sektion, QString schluessel, bool wert)
    : Sektion(std::move(sektion)), Schluessel(std::move(schluessel)),
      Wert(wert ? QStringLiteral("1") : QStringLiteral("0"))
{
}

void TIniDatei::Schreiben(std::initializer_list<TIniEintrag> eintraege)
{
    const TFehler fehler(QStringLiteral("nach %1 kann nicht geschrieben werden").arg(Dateipfad));
    // A file that exists but cannot be read is not replaced by one holding only these keys.
    const auto alt = Datei_Lesen(Dateipfad);
    if (!alt)
        throw fehler;
    TIniText neu(*alt);
    for (const TIniEintrag& eintrag : eintraege)
        neu.Setzen(eintrag.Sektion, eintrag.Schluessel, eintrag.Wert);
    const QByteArray inhalt = neu.Inhalt();
    QSaveFile datei(Dateipfad);
    // A writable file in a folder that takes no new files is still written, in place.
    datei.setDirectWriteFallback(true);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit())
        throw fehler;
    Stand = neu;
}

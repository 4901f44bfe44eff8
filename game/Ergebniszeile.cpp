/*
 * Formats the result line. A German locale writes the points with thousands dots (2431 as 2.431)
 * and the day as dd.MM.yyyy. Exactly 1 point takes the singular Punkt.
 */
#include "Ergebniszeile.h"

#include <QLocale>

QString Ergebniszeile(std::uint32_t punkte, const QDate& tag, bool tagesspiel, std::optional<std::uint32_t> rechner)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QString zeile = QStringLiteral("Tavelin, %1 %2: %3 %4")
                        .arg(tagesspiel ? QStringLiteral("Spiel des Tages") : QStringLiteral("Spiel vom"),
                             tag.toString(QStringLiteral("dd.MM.yyyy")), deutsch.toString(punkte),
                             punkte == 1 ? QStringLiteral("Punkt") : QStringLiteral("Punkte"));
    // The computer's points follow in brackets only when given.
    if (rechner)
        zeile += QStringLiteral(" (Rechner %1)").arg(deutsch.toString(*rechner));
    return zeile;
}

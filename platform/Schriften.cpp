/*
 * Free functions that build QFont values; the modifying ones work on a copy and return it.
 */
#include "Schriften.h"

#include <QFontMetrics>

void Schriften_Einrichten()
{
    // The substitutions are global to the application.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Quicksand"));
    QFont::insertSubstitution(QStringLiteral("Wingdings"), QStringLiteral("DejaVu Sans"));
}

QFont Schrift(const QString& familie, int pixel, bool fett)
{
    QFont font(familie);
    font.setPixelSize(pixel);
    font.setBold(fett);
    return font;
}

QFont Schrift_Mit_Qualitaet(const QFont& font, bool antialiased)
{
    QFont kopie = font;
    kopie.setStyleStrategy(antialiased ? QFont::PreferAntialias : QFont::NoAntialias);
    return kopie;
}

QFont Schrift_Mit_Zellenhoehe(const QFont& font, int hoehe)
{
    QFont kopie = font;
    if (hoehe < 0) {
        kopie.setPixelSize(-hoehe);
    } else if (hoehe > 0) {
        int pixel = hoehe;
        kopie.setPixelSize(pixel);
        // Steps the pixel size down one at a time until the metrics' height fits, e.g. hoehe 16
        // tries 16, then 15, and so on, never going below 1.
        while (pixel > 1 && QFontMetrics(kopie).height() > hoehe)
            kopie.setPixelSize(--pixel);
    }
    return kopie;
}

int Punkte_Zu_Pixeln(int punkte)
{
    constexpr int Bildpunkte_Je_Zoll = 96;
    constexpr int Punkte_Je_Zoll = 72;
    // Adding half the divisor before integer division rounds to nearest: 11 pt gives (1056 + 36) /
    // 72 = 15 px, 10 pt gives 996 / 72 = 13 px.
    return (punkte * Bildpunkte_Je_Zoll + Punkte_Je_Zoll / 2) / Punkte_Je_Zoll;
}

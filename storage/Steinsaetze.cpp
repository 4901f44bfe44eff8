#include "Steinsaetze.h"

#include "Bild_Laden.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

// Windows listed the sets with the pattern "*.", which matches only names without an extension.
// Only the letters a to z count as the small forms of S, E and T.
bool Ist_Setname(const QString& name)
{
    const auto gross = [](QChar c) { return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c; };
    return name.size() >= 3 && gross(name[0]) == u'S' && gross(name[1]) == u'E' && gross(name[2]) == u'T'
           && !name.contains(QLatin1Char('.'));
}

QString Set_Ordner(const QStringList& SetListe, int& SetNr)
{
    if (SetListe.isEmpty())
        return {};
    if (SetNr < 0 || SetNr >= SetListe.size())
        SetNr = 0;
    return SetListe[SetNr] + QLatin1Char('/');
}

// The larger picture beside a stone file; none without the stone. When it cannot be read, the
// stone just counted in the budget is given back before the error goes on.
QImage Groesseres_Bild_Laden(const QString& basis, const QImage& stein, TBildbudget& Budget)
{
    if (stein.isNull())
        return {};
    try {
        return Bild_Laden(basis + QStringLiteral("@4x"), Budget);
    } catch (...) {
        Budget.Freigeben(stein);
        throw;
    }
}

} // namespace

QStringList Sets_Finden(const QString& Programmordner)
{
    const QDir ordner(Programmordner);
    QStringList namen = ordner.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    namen.removeIf([](const QString& name) { return !Ist_Setname(name); });

    QCollator vergleich{QLocale()};
    vergleich.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ only in case are both kept (Linux allows both), in a fixed order.
    std::sort(namen.begin(), namen.end(), [&vergleich](const QString& a, const QString& b) {
        const int ergebnis = vergleich.compare(a, b);
        return ergebnis != 0 ? ergebnis < 0 : a < b;
    });

    QStringList SetListe;
    for (const QString& name : namen)
        SetListe.append(ordner.filePath(name));
    return SetListe;
}

int SetNr_Schalten(int SetNr, int Setanzahl, TRichtung Richtung)
{
    if (Richtung == TRichtung::Zurueck)
        return SetNr == 0 ? Setanzahl - 1 : SetNr - 1;
    return SetNr == Setanzahl - 1 ? 0 : SetNr + 1;
}

void Steine_Laden(TSteinbilder& Steinbilder, const QStringList& SetListe, int& SetNr, TBildbudget& Budget,
                  const TFortschritt& Fortschritt)
{
    const QString ordner = Set_Ordner(SetListe, SetNr);
    for (int n = 1; n <= 10; ++n) {
        const QString basis = ordner + QStringLiteral("Steine%1").arg(n);
        QImage bild = Bild_Laden(basis, Budget);
        QImage gross = Groesseres_Bild_Laden(basis, bild, Budget);
        if (Fortschritt)
            Fortschritt(Steine_Fortschritt_Erste - 1 + n);
        Budget.Freigeben(Steinbilder[n]);
        Budget.Freigeben(Steinbilder.Gross[n]);
        Steinbilder[n] = std::move(bild);
        Steinbilder.Gross[n] = std::move(gross);
    }
}

QString TSteinsatzwahl::Name() const
{
    return Nr >= 0 && Nr < Liste.size() ? QFileInfo(Liste[Nr]).fileName() : QString();
}

void TSteinsatzwahl::Steine_Laden(TSteinbilder& Steinbilder, TBildbudget& Budget, const TFortschritt& Fortschritt)
{
    ::Steine_Laden(Steinbilder, Liste, Nr, Budget, Fortschritt);
    Gezeigt = Nr;
}

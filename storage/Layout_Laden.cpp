/*
 * Loads the skin by walking Layoutschritte once, storing each image through its member pointer and
 * reporting progress before and after each file. A second pass loads the @2x double of every
 * picture that is not a mask.
 */
#include "Layout_Laden.h"

#include "Bild_Laden.h"
#include "Doppelbild.h"
#include "Fehler.h"

namespace {

// Zero or less is no position; this is how Vorher = 0 reports nothing.
void Melden(const TFortschritt& Fortschritt, int Position)
{
    if (Fortschritt && Position > 0)
        Fortschritt(Position);
}

QString Layoutpfad(const QString& programmordner, const TLayoutschritt& schritt)
{
    return programmordner + QStringLiteral("/Layout/") + QString::fromUtf8(schritt.Basis);
}

// The double of one picture, or a null image.
QImage Doppelbild_Laden(const QString& basis, const QImage& einfach, TBildbudget& budget)
{
    QImage doppelt;
    try {
        doppelt = Bild_Laden(basis + QStringLiteral("@2x"), budget);
    } catch (const TFehler&) {
        return {};
    }
    if (Doppelbild_Passt(einfach, doppelt))
        return doppelt;
    // The double of the wrong size is given back to the budget, as it is not kept.
    budget.Freigeben(doppelt);
    return {};
}

} // namespace

TLayoutbilder Layout_Laden(const QString& programmordner, TBildbudget& budget, const TFortschritt& fortschritt)
{
    TLayoutbilder bilder;
    for (const TLayoutschritt& schritt : Layoutschritte) {
        Melden(fortschritt, schritt.Vorher);
        bilder.*schritt.Bild = Bild_Laden(Layoutpfad(programmordner, schritt), budget);
        // Butt_normal, for example, reports 9 through 15 once its file is loaded; an entry with
        // Von 0 and Bis -1 skips the loop.
        for (int position = schritt.Von; position <= schritt.Bis; ++position)
            Melden(fortschritt, position);
    }
    return bilder;
}

TLayoutbilder Doppelbilder_Laden(const QString& programmordner, const TLayoutbilder& einfach, TBildbudget& budget)
{
    TLayoutbilder doppelt;
    for (const TLayoutschritt& schritt : Layoutschritte)
        if (!schritt.Maske)
            doppelt.*schritt.Bild =
                Doppelbild_Laden(Layoutpfad(programmordner, schritt), einfach.*schritt.Bild, budget);
    return doppelt;
}

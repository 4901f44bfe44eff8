#include "Layout_Laden.h"

#include "Bild_Laden.h"

namespace {

void Melden(const TFortschritt& Fortschritt, int Position)
{
    if (Fortschritt && Position > 0)
        Fortschritt(Position);
}

} // namespace

TLayoutbilder Layout_Laden(const QString& programmordner, TBildbudget& budget, const TFortschritt& fortschritt)
{
    TLayoutbilder bilder;
    for (const TLayoutschritt& schritt : Layoutschritte) {
        Melden(fortschritt, schritt.Vorher);
        bilder.*schritt.Bild =
            Bild_Laden(programmordner + QStringLiteral("/Layout/") + QString::fromUtf8(schritt.Basis), budget);
        for (int position = schritt.Von; position <= schritt.Bis; ++position)
            Melden(fortschritt, position);
    }
    return bilder;
}

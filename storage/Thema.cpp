/*
 * Hands each loading call of the theme to the free loading functions with the program folder and
 * the one shared image budget, so skin and stone images are counted together.
 */
#include "Thema.h"

TThema::TThema(const QString& programmordner, qint64 bildgrenze)
    : Programmordner(programmordner), Bildbudget(bildgrenze), Steinsatzwahl(programmordner)
{
}

TLayoutbilder TThema::Layout_Laden(const TFortschritt& fortschritt)
{
    return ::Layout_Laden(Programmordner, Bildbudget, fortschritt);
}

TLayoutbilder TThema::Doppelbilder_Laden(const TLayoutbilder& einfach)
{
    return ::Doppelbilder_Laden(Programmordner, einfach, Bildbudget);
}

void TThema::Steine_Laden(const TFortschritt& fortschritt)
{
    Steinsatzwahl.Steine_Laden(Steine, Bildbudget, fortschritt);
}

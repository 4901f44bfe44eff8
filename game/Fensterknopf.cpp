/*
 * Small helpers that give a skinned button its accessible name and tooltip, its focus behaviour,
 * and its caption colours from the settings.
 */
#include "Fensterknopf.h"

#include "VeskButton.h"

void Knopf_Benennen(TVeskButton& knopf, const QString& name)
{
    knopf.setAccessibleName(name);
    // The tooltip repeats the name, so a mouse user reads what a screen reader says.
    knopf.setToolTip(name);
}

void Ohne_Fokus(TVeskButton& knopf)
{
    knopf.SetTabStop(false);
    knopf.SetKlickfokus(false);
}

void Knopf_Faerben(TVeskButton& knopf, const TEinstellungen& e)
{
    knopf.SetFontColor(e.ButtonTextColor);
    knopf.SetTextGedruecktColor(e.ButtonTextGedruecktColor);
    knopf.SetTextMarkiertColor(e.ButtonTextMarkiertColor);
    knopf.SetTextShadowColor(e.ButtonTextShadowColor);
    knopf.SetTextGedruecktShadowColor(e.ButtonTextGedruecktShadowColor);
    knopf.SetTextMarkiertShadowColor(e.ButtonTextMarkiertShadowColor);
    // The caption gets its shadow only while the Buttons setting is on.
    knopf.SetTextStyle(e.Buttons ? TTextStyle::taShadow : TTextStyle::taNone);
    knopf.SetTextShow(e.ShowButtonCaption);
}

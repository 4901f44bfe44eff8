/*
 * Turns the program's colour values into Qt colours and builds from them one palette for Qt's own
 * controls; each value is resolved to RGB first, so system colours come from the fixed classic
 * table.
 */
#include "Farben.h"

QColor Farbe_Zu_QColor(TColor farbe)
{
    const TColor rgb = Farbe_Aufloesen(farbe);
    // Red sits in the lowest byte: RGB_Farbe(10, 36, 106) is 0x6A240A and reads back as 10, 36,
    // 106.
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

QPalette System_Palette()
{
    QPalette palette(Farbe_Zu_QColor(clWindowText), Farbe_Zu_QColor(clBtnFace), Farbe_Zu_QColor(clBtnHighlight),
                     Farbe_Zu_QColor(clBtnShadow), Farbe_Zu_QColor(clBtnShadow), Farbe_Zu_QColor(clWindowText),
                     Farbe_Zu_QColor(clWhite), Farbe_Zu_QColor(clWindow), Farbe_Zu_QColor(clBtnFace));
    const struct {
        QPalette::ColorRole Rolle;
        TColor Farbe;
    } rollen[] = {
        {QPalette::ButtonText, clBtnText},
        {QPalette::Midlight, cl3DLight},
        {QPalette::Shadow, cl3DDkShadow},
        {QPalette::Highlight, clHighlight},
        {QPalette::HighlightedText, clHighlightText},
        {QPalette::ToolTipBase, clInfoBk},
        {QPalette::ToolTipText, clInfoText},
        {QPalette::AlternateBase, clBtnFace},
    };
    for (const auto& r : rollen)
        palette.setColor(r.Rolle, Farbe_Zu_QColor(r.Farbe));
    // This comes after the loop above, which sets every colour group, so only the disabled group
    // is overridden with grey text.
    for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, rolle, Farbe_Zu_QColor(clGrayText));
    return palette;
}

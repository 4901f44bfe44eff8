/*
 * Draws 3D edges from one-pixel lines. DrawEdge paints an outer part, then an inner part, in
 * system colours. Frame3D paints a given number of rings in two given colours. Each ring takes one
 * colour on its top and left sides and the other on its bottom and right sides, and then shrinks
 * the rectangle by one pixel on each side it drew.
 */
#include "Kanten.h"

#include <QPainter>

namespace {

struct TKantenfarben {
    TColor Oben;
    TColor Unten;
};

void Ring(QPainter& p, const QRect& r, TKantenfarben farben, unsigned seiten)
{
    const QColor oben = Farbe_Zu_QColor(farben.Oben);
    const QColor unten = Farbe_Zu_QColor(farben.Unten);
    if (seiten & BF_TOP)
        p.fillRect(r.x(), r.y(), r.width(), 1, oben);
    if (seiten & BF_LEFT)
        p.fillRect(r.x(), r.y(), 1, r.height(), oben);
    if (seiten & BF_BOTTOM)
        p.fillRect(r.x(), r.bottom(), r.width(), 1, unten);
    // Bottom and right are drawn last, so the top-right and bottom-left corner pixels take the
    // lower colour.
    if (seiten & BF_RIGHT)
        p.fillRect(r.right(), r.y(), 1, r.height(), unten);
}

void Einruecken(QRect& r, unsigned seiten)
{
    r.adjust(seiten & BF_LEFT ? 1 : 0, seiten & BF_TOP ? 1 : 0, seiten & BF_RIGHT ? -1 : 0,
             seiten & BF_BOTTOM ? -1 : 0);
}

// The colours of the outer or inner part of an edge.
TKantenfarben Teilfarben(bool aussen, bool erhaben, unsigned flags)
{
    if (flags & BF_MONO)
        return aussen ? TKantenfarben{clWindowFrame, clWindowFrame} : TKantenfarben{clWindow, clWindow};
    if (flags & BF_FLAT)
        return aussen ? TKantenfarben{clBtnShadow, clBtnShadow} : TKantenfarben{clBtnFace, clBtnFace};
    if (aussen)
        return erhaben ? TKantenfarben{cl3DLight, cl3DDkShadow} : TKantenfarben{clBtnShadow, clBtnHighlight};
    return erhaben ? TKantenfarben{clBtnHighlight, clBtnShadow} : TKantenfarben{cl3DDkShadow, cl3DLight};
}

// Draws one part when exactly one of its two bits is set; returns whether it drew.
bool Teil_Zeichnen(QPainter& p, QRect& innen, unsigned teil, unsigned erhabenBit, bool aussen, unsigned flags)
{
    if (teil == 0 || teil == (erhabenBit | (erhabenBit << 1)))
        return false;
    const unsigned seiten = flags & BF_RECT;
    Ring(p, innen, Teilfarben(aussen, teil == erhabenBit, flags), seiten);
    Einruecken(innen, seiten);
    return true;
}

} // namespace

void DrawEdge(QPainter& painter, QRect& r, unsigned edge, unsigned flags)
{
    QRect innen = r;
    Teil_Zeichnen(painter, innen, edge & 0x3u, BDR_RAISEDOUTER, true, flags);
    Teil_Zeichnen(painter, innen, edge & 0xCu, BDR_RAISEDINNER, false, flags);
    // With BF_ADJUST the caller's rectangle shrinks by one pixel per drawn part on each drawn
    // side: two parts on all sides turn 10×10 into 6×6.
    if (flags & BF_ADJUST)
        r = innen;
}

void Frame3D(QPainter& painter, QRect& r, TColor oben, TColor unten, int breite)
{
    // Unlike DrawEdge, r always shrinks, by breite pixels on each side; a breite of 0 or less
    // draws nothing.
    for (int i = 0; i < breite; ++i) {
        Ring(painter, r, {oben, unten}, BF_RECT);
        Einruecken(r, BF_RECT);
    }
}

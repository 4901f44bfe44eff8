#include "ProgBar.h"

#include "Ansage.h"
#include "Eigenschaft.h"
#include "Leinwand.h"
#include "Zugang.h"

#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <cfenv>
#include <cmath>

long long NearestInt(long double v)
{
    const int alt = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double gerundet = std::nearbyint(v);
    std::fesetround(alt);
    return static_cast<long long>(gerundet);
}

namespace {

QRgb Rgb(TColor farbe) { return Farbe_Zu_QColor(farbe).rgb(); }

void DrawFrame(TLeinwand& leinwand, long long x1, long long y1, long long x2, long long y2, TProgBarBorderStyle stil)
{
    switch (stil) {
    case TProgBarBorderStyle::sbsNone:
        return;
    case TProgBarBorderStyle::sbsSingle:
        leinwand.Linie(x1, y1, x2, y1, Rgb(clBlack));
        leinwand.Linie(x2, y1, x2, y2, Rgb(clBlack));
        leinwand.Linie(x2, y2, x1, y2, Rgb(clBlack));
        leinwand.Linie(x1, y2, x1, y1, Rgb(clBlack));
        return;
    case TProgBarBorderStyle::sbsLowered:
    case TProgBarBorderStyle::sbsRaised: {
        const bool gesenkt = stil == TProgBarBorderStyle::sbsLowered;
        const QRgb untenRechts = Rgb(gesenkt ? clBtnHighlight : clBtnShadow);
        const QRgb obenLinks = Rgb(gesenkt ? clBtnShadow : clBtnHighlight);
        // Both runs start at the bottom-left corner; the top-right corner stays undrawn.
        leinwand.Linie(x1, y2, x2, y2, untenRechts);
        leinwand.Linie(x2, y2, x2, y1, untenRechts);
        leinwand.Linie(x1, y2, x1, y1, obenLinks);
        leinwand.Linie(x1, y1, x2, y1, obenLinks);
        return;
    }
    }
}

// The segment size across a bar `dicke` pixels thick: S in ten-thousandths of a pixel, the pitch
// P in whole pixels.
struct TTeilung {
    long long S;
    long long P;
};

TTeilung Teilung(int dicke)
{
    const long long s = NearestInt(dicke * 0.6L * 10000);
    return {s, NearestInt(s / 10000.0L)};
}

} // namespace

TProgBar::TProgBar(QWidget* parent) : QWidget(parent), FBarColor(clActiveCaption)
{
    Zugang_Einrichten();
    resize(150, 13);
    // The control paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TProgBar::SetBarColor(TColor wert) { Aendern(*this, FBarColor, wert); }
void TProgBar::SetBarStyle(TProgBarBorderStyle wert) { Aendern(*this, FBarStyle, wert); }
void TProgBar::SetBorderStyle(TProgBarBorderStyle wert) { Aendern(*this, FBorderStyle, wert); }
void TProgBar::SetMax(std::int32_t wert) { Aendern(*this, FMax, wert); }
void TProgBar::SetMin(std::int32_t wert) { Aendern(*this, FMin, wert); }
void TProgBar::SetmitOffset(bool wert) { Aendern(*this, FmitOffset, wert); }
void TProgBar::SetOrientation(TBarOrientation wert) { Aendern(*this, FOrientation, wert); }
void TProgBar::SetSmooth(bool wert) { Aendern(*this, FSmooth, wert); }

void TProgBar::SetPosition(std::int32_t wert)
{
    if (!Neuer_Wert(FPosition, wert))
        return;
    // The splash screen advances the bar between loading steps, without an event loop turn.
    repaint();
    QAccessibleValueChangeEvent ereignis(this, FPosition);
    Ansagen(ereignis);
}

int TProgBar::Inset() const { return 1 + (FmitOffset ? 1 : 0) + (FBarStyle != TProgBarBorderStyle::sbsNone ? 1 : 0); }

long long TProgBar::Fuellung(int strecke) const
{
    // Divided first, then multiplied, in extended precision: the rounding depends on it.
    return NearestInt(static_cast<long double>(strecke) / FMax * FPosition);
}

void TProgBar::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, Bild()); }

void TProgBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

QImage TProgBar::Bild() const
{
    QImage bild(size(), QImage::Format_RGB32);
    bild.fill(palette().color(backgroundRole()));
    TLeinwand leinwand(bild);
    DrawFrame(leinwand, 0, 0, width() - 1, height() - 1, FBorderStyle);
    if (FMax != 0 && FPosition != 0) {
        if (FOrientation == TBarOrientation::pbHorizontal)
            Horizontal_Zeichnen(bild);
        else
            Vertikal_Zeichnen(bild);
    }
    return bild;
}

void TProgBar::Horizontal_Zeichnen(QImage& bild) const
{
    TLeinwand leinwand(bild);
    const QRgb farbe = Rgb(FBarColor);
    const int inset = Inset();
    const long long w = width();
    const long long unten = height() - inset;
    const long long ende = FPosition == FMax ? w - inset : Fuellung(width() - inset);
    if (FSmooth) {
        leinwand.Fuellen(inset, inset, ende, unten, farbe);
        DrawFrame(leinwand, inset - 1, inset - 1, ende, unten, FBarStyle);
        return;
    }
    const TTeilung teilung = Teilung(height());
    long long x = inset;
    do {
        // Whole by the exact pitch, allowing for the 3-pixel gap; otherwise cut at the end.
        const bool ganz = x * 10000 + teilung.S - 30000 <= (w - inset) * 10000;
        const long long rechts = ganz ? x + teilung.P - 3 : w - inset;
        leinwand.Fuellen(x, inset, rechts, unten, farbe);
        DrawFrame(leinwand, x - 1, inset - 1, rechts, unten, FBarStyle);
        // A pitch of 0 would never advance. Past the right edge every further segment is cut and
        // paints the same visible pixels, so a Position far above Max need not be walked through.
        if (teilung.P <= 0 || x > w + 1)
            break;
        x += teilung.P;
    } while (x <= ende);
}

void TProgBar::Vertikal_Zeichnen(QImage& bild) const
{
    TLeinwand leinwand(bild);
    const QRgb farbe = Rgb(FBarColor);
    const int inset = Inset();
    const long long rechts = width() - inset;
    const long long unten = height() - inset;
    const long long oben = FPosition == FMax ? inset : unten - Fuellung(height() - inset);
    if (FSmooth) {
        leinwand.Fuellen(inset, oben, rechts, unten, farbe);
        DrawFrame(leinwand, inset - 1, oben - 1, rechts, unten, FBarStyle);
        return;
    }
    const long long p = Teilung(width()).P;
    long long y = unten;
    do {
        // Whole by the integer pitch, without allowance for the gap; otherwise cut at the top.
        const long long d = y - p;
        if (d < inset) {
            leinwand.Fuellen(inset, inset, rechts, y, farbe);
            DrawFrame(leinwand, inset - 1, inset, rechts, y, FBarStyle);
        } else {
            leinwand.Fuellen(inset, y - p + 3, rechts, y, farbe);
            DrawFrame(leinwand, inset - 1, y - p + 2, rechts, y, FBarStyle);
        }
        // As in the horizontal bar: a pitch of 0, or segments above the top edge, end the loop.
        if (p <= 0 || y < 0)
            break;
        y = d;
    } while (y >= oben);
}

/*
 * Implements the label's line list and the 3D label widget. TTextStrings keeps the lines and asks
 * its owner widget for a repaint after structural changes. TCustomLabel3D's setters store through
 * small helpers and then resize, repaint or both. Measuring and drawing share one path: RenderText
 * with DT_CALCRECT only measures into the rectangle, otherwise it draws effect copies and then the
 * text, and Gemessen, Groesse_Anpassen, Schrift_Skalieren and Senkrecht_Platzieren all measure
 * through it. The Kuerzel member turns the caption's Alt accelerator into focusing FocusControl.
 */
#include "Label3D.h"

#include "Eigenschaft.h"
#include "Fehler.h"
#include "Kanten.h"
#include "Schriften.h"
#include "TextZeichnen.h"
#include "Zugang.h"

#include <QEvent>
#include <QPainter>
#include <array>

// ---- TTextStrings ----

int TTextStrings::Add(const QString& zeile)
{
    FZeilen.append(zeile);
    Neu_Zeichnen();
    // After the append Count is one past the new line, e.g. going from 2 lines to 3 returns index
    // 2.
    return Count() - 1;
}

void TTextStrings::Clear()
{
    FZeilen.clear();
    Neu_Zeichnen();
}

void TTextStrings::Delete(int index)
{
    // Delete, Put and Strings accept 0..Count()-1; Insert also accepts Count(), which appends.
    Index_Pruefen(index, Count() - 1);
    FZeilen.removeAt(index);
    Neu_Zeichnen();
}

void TTextStrings::Insert(int index, const QString& zeile)
{
    Index_Pruefen(index, Count());
    FZeilen.insert(index, zeile);
    Neu_Zeichnen();
}

void TTextStrings::Put(int index, const QString& zeile)
{
    Index_Pruefen(index, Count() - 1);
    FZeilen[index] = zeile;
}

void TTextStrings::Sort() { FZeilen.sort(); }

const QString& TTextStrings::Strings(int index) const
{
    Index_Pruefen(index, Count() - 1);
    return FZeilen[index];
}

void TTextStrings::Index_Pruefen(int index, int grenze) const
{
    // grenze is inclusive; on an empty list Delete's limit is -1, so every index throws.
    if (index < 0 || index > grenze)
        throw TFehler(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index));
}

void TTextStrings::Neu_Zeichnen() const
{
    // Without an owner the list changes without any repaint.
    if (FOwnerControl)
        FOwnerControl->update();
}

// ---- TCustomLabel3D ----

namespace {

// An Edge of 0 marks a style that draws no frame.
struct TKante {
    unsigned Edge;
    unsigned Flags;
};

// Indexed by TLabelBorderStyle.
constexpr std::array<TKante, 8> Kanten = {{
    {0, 0},
    {BDR_RAISEDOUTER, BF_MONO},
    {BDR_RAISEDOUTER, BF_FLAT},
    {BDR_SUNKENOUTER, 0},
    {BDR_RAISEDINNER, 0},
    {EDGE_BUMP, 0},
    {EDGE_ETCHED, 0},
    {EDGE_SUNKEN, 0},
}};

// One RenderText call's text, font and rectangle; draws copies of the text moved and coloured.
struct TAuftrag {
    QPainter& Leinwand;
    QFont Schrift;
    QString Text;
    QRect R;
    unsigned Flags;

    // Each copy moves the rectangle by Dx and Dy and draws in its own colour, e.g. a copy {1, 1,
    // c} draws one pixel right and one down in c.
    void Kopie(const TTextKopie& kopie) const
    {
        QRect r = R.translated(kopie.Dx, kopie.Dy);
        Leinwand.setPen(Farbe_Zu_QColor(kopie.Farbe));
        DrawText(Leinwand, Schrift, Text, r, Flags);
    }
};

} // namespace

TCustomLabel3D::TCustomLabel3D(QWidget* parent) : QWidget(parent), FText(this), FWorkFont(font())
{
    Zugang_Einrichten();
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(65, 17);
}

template <typename T>
void TCustomLabel3D::Anpassen(T& feld, T wert)
{
    // Resizes and repaints only when Neuer_Wert returns true.
    if (!Neuer_Wert(feld, wert))
        return;
    FitBoundsToText();
    update();
}

void TCustomLabel3D::SetAlignment(TAlignment wert) { Aendern(*this, FAlignment, wert); }
void TCustomLabel3D::SetLayout(TTextLayout wert) { Aendern(*this, FLayout, wert); }
void TCustomLabel3D::SetShowAccelChar(bool wert) { Aendern(*this, FShowAccelChar, wert); }
void TCustomLabel3D::SetBorderStyle(TLabelBorderStyle wert) { Aendern(*this, FBorderStyle, wert); }
void TCustomLabel3D::SetTextAntialiased(bool wert) { Aendern(*this, FTextAntialiased, wert); }
void TCustomLabel3D::SetTextShadowFill(bool wert) { Aendern(*this, FTextShadowFill, wert); }

TColor TCustomLabel3D::Color() const
{
    if (!FParentColor)
        return FColor;
    // Without a parent the label's own palette background is used.
    const QWidget* eltern = parentWidget() ? parentWidget() : this;
    const QColor farbe = eltern->palette().color(eltern->backgroundRole());
    return RGB_Farbe(std::uint8_t(farbe.red()), std::uint8_t(farbe.green()), std::uint8_t(farbe.blue()));
}

void TCustomLabel3D::SetColor(TColor wert)
{
    // Compares with the effective colour, so setting the colour the parent shows while ParentColor
    // is on returns here and leaves ParentColor on.
    if (Color() == wert)
        return;
    FColor = wert;
    FParentColor = false;
    update();
}

void TCustomLabel3D::SetParentColor(bool wert) { Aendern(*this, FParentColor, wert); }

void TCustomLabel3D::SetAutoSize(bool wert)
{
    if (FAutoSize == wert)
        return;
    // Only switching AutoSize off touches TextScale; switching it on leaves TextScale as it is.
    if (FAutoSize)
        FTextScale = false;
    FAutoSize = wert;
    FitBoundsToText();
    update(); // the side margins of the text depend on it
}

void TCustomLabel3D::SetWordWrap(bool wert) { Anpassen(FWordWrap, wert); }
void TCustomLabel3D::SetTextOffsetHorz(TTextOffset wert) { Anpassen(FTextOffsetHorz, wert); }
void TCustomLabel3D::SetTextOffsetVert(TTextOffset wert) { Anpassen(FTextOffsetVert, wert); }

void TCustomLabel3D::SetTextShadowWidth(TTextShadowWidth wert)
{
    // No comparison: even an unchanged width resizes and repaints.
    FTextShadowWidth = wert;
    FitBoundsToText();
    update();
}

void TCustomLabel3D::SetTextShadowColor(TColor wert) { Setzen(*this, FTextShadowColor, wert); }
void TCustomLabel3D::SetTextStyle(TTextStyle wert) { Setzen(*this, FTextStyle, wert); }

void TCustomLabel3D::SetTextScale(bool wert)
{
    if (FTextScale == wert)
        return;
    FTextScale = wert;
    // Only switching scaling off restores the widget font; switching it on leaves FWorkFont until
    // the next paint scales it.
    if (!wert)
        FWorkFont = font();
    update();
}

void TCustomLabel3D::SetText(const QStringList& zeilen)
{
    // Assign does not notify, hence the explicit resize and repaint.
    FText.Assign(zeilen);
    FitBoundsToText();
    update();
}

void TCustomLabel3D::SetTransparent(bool wert)
{
    if (Transparent() == wert)
        return;
    // Transparent is the inverse of WA_OpaquePaintEvent, so the attribute is the only stored
    // state.
    setAttribute(Qt::WA_OpaquePaintEvent, !wert);
    update();
}

void TCustomLabel3D::SetFocusControl(QWidget* wert)
{
    FFocusControl = wert;
    // The pointer converts to bool: the accelerator is registered only while a focus control is
    // set.
    Kuerzel.Anmelden(FCaption, FFocusControl);
}

void TCustomLabel3D::SetCaption(const QString& wert)
{
    if (FCaption == wert)
        return;
    FCaption = wert;
    Kuerzel.Anmelden(FCaption, FFocusControl);
    update();
    FitBoundsToText();
    update();
    // The side panel's points and colour counts change only through their captions.
    Namensaenderung_Melden(this);
}

void TCustomLabel3D::SetFontColor(TColor wert)
{
    if (Neuer_Wert(FFontColor, wert))
        Schrift_Geaendert();
}

void TCustomLabel3D::Schrift_Geaendert()
{
    FWorkFont = font();
    FitBoundsToText();
    update();
}

void TCustomLabel3D::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Schrift_Geaendert();
}

// ---- accelerator ----

void TCustomLabel3D::Beschleuniger_Ausloesen()
{
    // Fires only while the label is enabled and shows its accelerator and the target is enabled,
    // visible and can take focus.
    if (FFocusControl && isEnabled() && FShowAccelChar && FFocusControl->isEnabled() && FFocusControl->isVisible()
        && FFocusControl->focusPolicy() != Qt::NoFocus)
        FFocusControl->setFocus(Qt::ShortcutFocusReason);
}

// ---- size ----

void TCustomLabel3D::FitBoundsToText()
{
    const QRect alteLage = geometry();
    // Without AutoSize the geometry stays, but pending paints are still shown at once.
    if (FAutoSize)
        Groesse_Anpassen();
    Sofort_Zeigen(alteLage);
}

void TCustomLabel3D::Groesse_Anpassen()
{
    // Measured left-justified inside the current size. E.g. text 40 x 13, offsets 2 and 1,
    // taShadow with width 3: the label becomes 40+4+3 = 47 by 13+2+3 = 18.
    const QRect text = Gemessen(QRect(0, 0, width(), height()), Textformat(TAlignment::taLeftJustify, FWordWrap));
    // E.g. x 100, width 65, text 40 wide: the new left is 125, so with zero offsets and no shadow
    // the right edge stays at 165.
    const int links = FAlignment == TAlignment::taRightJustify ? x() + width() - text.width() : x();
    const int schatten = FTextStyle == TTextStyle::taShadow ? FTextShadowWidth : 0;
    setGeometry(links, y(), text.width() + 2 * FTextOffsetHorz + schatten,
                text.height() + 2 * FTextOffsetVert + schatten);
}

// Paints what is pending in the old and new place now, so that a changed caption shows even
// while the program is busy and does not return to the event loop.
void TCustomLabel3D::Sofort_Zeigen(const QRect& alteLage)
{
    // A hidden label has nothing to show.
    if (!isVisible())
        return;
    if (parentWidget())
        parentWidget()->repaint(QRegion(alteLage).united(geometry()));
    else
        repaint();
}

// ---- drawing ----

QString TCustomLabel3D::Anzeigetext(bool messen) const
{
    // The caption is used only while Text is empty.
    QString text = FCaption;
    if (FText.Count() > 0) {
        text.clear();
        // Each line gets a CRLF and trailing breaks are stripped below, so lines "a" and "b" give
        // "a\r\nb".
        for (const QString& zeile : FText.Zeilen())
            text += zeile + QStringLiteral("\r\n");
    }
    // A caption of just "&" with ShowAccelChar is treated like an empty text when measuring.
    if (messen && (text.isEmpty() || (FShowAccelChar && text == QStringLiteral("&"))))
        text += u' '; // an empty label still measures one line high
    // A Text of only empty lines is not padded, since it is not empty before stripping, and so
    // measures as an empty string.
    while (!text.isEmpty() && (text.back() == u'\n' || text.back() == u'\r'))
        text.chop(1);
    return text;
}

void TCustomLabel3D::RenderText(QPainter* painter, QRect& r, unsigned flags)
{
    const QString text = Anzeigetext(flags & DT_CALCRECT);
    // Without ShowAccelChar ampersands are drawn as ordinary characters.
    if (!FShowAccelChar)
        flags |= DT_NOPREFIX;
    const QFont schrift = Schrift_Mit_Qualitaet(FWorkFont, FTextAntialiased);
    if (flags & DT_CALCRECT) {
        DrawText(schrift, text, r, flags);
        return;
    }
    // A null painter without DT_CALCRECT draws nothing.
    if (!painter)
        return;
    const TAuftrag auftrag{*painter, schrift, text, r, flags};
    // A disabled label draws only the Gesperrter_Text copies, without effect or font colour.
    if (!isEnabled()) {
        for (const TTextKopie& kopie : Gesperrter_Text())
            auftrag.Kopie(kopie);
        return;
    }
    for (const TTextKopie& kopie :
         Effektkopien(FTextStyle, FTextShadowColor, FTextShadowFill ? 1 : FTextShadowWidth, FTextShadowWidth))
        auftrag.Kopie(kopie);
    // The text itself comes last so it lies on top of its copies.
    auftrag.Kopie({0, 0, FFontColor});
}

QRect TCustomLabel3D::Gemessen(const QRect& r, unsigned flags)
{
    QRect c = r;
    // Measures into a copy, so the caller's rectangle stays unchanged.
    RenderText(nullptr, c, flags | DT_CALCRECT);
    return c;
}

void TCustomLabel3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Hintergrund_Fuellen(p);
    // The text rectangle is built from what the frame leaves inside.
    QRect textrechteck = Textrechteck(Rahmen_Zeichnen(p));
    const unsigned flags = Textformat(FAlignment, FWordWrap);
    // Scaling comes before vertical placement so placement measures with the scaled font.
    if (FTextScale)
        Schrift_Skalieren(textrechteck, flags);
    Senkrecht_Platzieren(textrechteck, flags);
    RenderText(&p, textrechteck, flags);
}

void TCustomLabel3D::Hintergrund_Fuellen(QPainter& p) const
{
    if (!Transparent())
        p.fillRect(rect(), Farbe_Zu_QColor(Color()));
}

QRect TCustomLabel3D::Rahmen_Zeichnen(QPainter& p) const
{
    QRect r = rect();
    // The border style indexes the table; its eight entries follow the eight enumerators.
    const TKante kante = Kanten[std::size_t(FBorderStyle)];
    if (kante.Edge != 0)
        DrawEdge(p, r, kante.Edge, kante.Flags | BF_RECT | BF_ADJUST);
    return r;
}

// Two pixels of margin left and right, except on an auto-size label: it is exactly as wide as its
// text plus the offsets, and the margins would cut off the text's last pixels.
QRect TCustomLabel3D::Textrechteck(const QRect& innen) const
{
    const int h = FTextOffsetHorz + (FAutoSize ? 0 : 2);
    const int v = FTextOffsetVert;
    // E.g. a horizontal offset of 3 on a label without AutoSize insets 5 pixels on each side.
    return innen.adjusted(h, v, -h, -v);
}

// The first point size at which the text reaches the right or bottom edge; an empty text (only
// line breaks) stays at 1 point, since growing could never reach an edge.
void TCustomLabel3D::Schrift_Skalieren(const QRect& textrechteck, unsigned flags)
{
    // Each paint starts again from 1 point, so the result does not depend on the last paint.
    int punkte = 1;
    FWorkFont.setPixelSize(Punkte_Zu_Pixeln(punkte));
    QRect c = Gemessen(textrechteck, flags);
    // The size kept is the first that reaches an edge, so the text may pass it by up to one step.
    while (c.height() > 0 && c.width() < textrechteck.width() && c.height() < textrechteck.height()) {
        FWorkFont.setPixelSize(Punkte_Zu_Pixeln(++punkte));
        c = Gemessen(textrechteck, flags);
    }
}

void TCustomLabel3D::Senkrecht_Platzieren(QRect& textrechteck, unsigned flags)
{
    if (FLayout == TTextLayout::tlTop)
        return;
    // E.g. rectangle 30 high, text 13 high: 17 free, so tlBottom moves down 17 and centring moves
    // 8.
    const int frei = textrechteck.height() - Gemessen(textrechteck, flags).height();
    textrechteck.translate(0, FLayout == TTextLayout::tlBottom ? frei : frei / 2);
}

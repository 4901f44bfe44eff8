/*
 * Implements a panel drawn through an off-screen image: bevels and a border around a filled area,
 * an optional picture placed, stretched or tiled, then text lines with effect copies and optional
 * outlines. Setters store and repaint; the picture switches interlock so that docking excludes
 * stretching and centring. On Polish the caption becomes the first line of an empty Text list and
 * is cleared, so the lines are what is drawn. paintEvent paints in a fixed order: window border,
 * bevels and fill, picture, inner edge, the OnPaint signal, text, then copies the image to the
 * widget.
 */
#include "Panel3D.h"

#include "Eigenschaft.h"
#include "Kanten.h"
#include "Schriften.h"
#include "TextZeichnen.h"
#include "Transparenz.h"
#include "Zugang.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>

namespace {

// Rechts and Unten are one past the last pixel, unlike QRect::right and QRect::bottom.
int Rechts(const QRect& r) { return r.x() + r.width(); }
int Unten(const QRect& r) { return r.y() + r.height(); }

// Shrinks the rectangle by d on every side.
void Einruecken(QRect& r, int d) { r.adjust(d, d, -d, -d); }

struct TBevelfarben {
    TColor Oben;
    TColor Unten;
};

// The classic panel draws every bevel but a lowered one in the raised colours.
TBevelfarben Bevelfarben(TPanelBevel bevel)
{
    // A lowered bevel swaps the colours so the shadow lies top and left.
    if (bevel == TPanelBevel::bvLowered)
        return {clBtnShadow, clBtnHighlight};
    return {clBtnHighlight, clBtnShadow};
}

} // namespace

TPanel3D::TPanel3D(QWidget* parent) : QWidget(parent), FText(this), FLeinwandschrift(font())
{
    Zugang_Einrichten();
    resize(185, 41);
    // Painting fills the whole panel, so Qt need not draw the parent behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Puts FColor into the palette's background role.
    Palettenfarbe_Setzen();
}

// ---- setters ----

void TPanel3D::SetBevelInner(TPanelBevel wert) { Aendern(*this, FBevelInner, wert); }
void TPanel3D::SetBevelOuter(TPanelBevel wert) { Aendern(*this, FBevelOuter, wert); }
void TPanel3D::SetBorderStyle(TBorderStyle wert) { Aendern(*this, FBorderStyle, wert); }
void TPanel3D::SetBevelWidth(int wert) { Aendern(*this, FBevelWidth, wert); }
void TPanel3D::SetBorderWidth(int wert) { Aendern(*this, FBorderWidth, wert); }
void TPanel3D::SetColor(TColor wert)
{
    if (FColor == wert)
        return;
    FColor = wert;
    Palettenfarbe_Setzen();
    update();
}

void TPanel3D::Palettenfarbe_Setzen()
{
    QPalette palette = this->palette();
    palette.setColor(backgroundRole(), Farbe_Zu_QColor(FColor));
    setPalette(palette);
}
void TPanel3D::SetCaption(const QString& wert) { Aendern(*this, FCaption, wert); }
void TPanel3D::SetFontColor(TColor wert) { Aendern(*this, FFontColor, wert); }
void TPanel3D::SetAlignmentHorz(TAlignment wert) { Aendern(*this, FAlignmentHorz, wert); }
void TPanel3D::SetAlignmentVert(TAlignmentVert wert) { Aendern(*this, FAlignmentVert, wert); }
void TPanel3D::SetPictureAlignmentHorz(TAlignment wert) { Aendern(*this, FPictureAlignmentHorz, wert); }
void TPanel3D::SetPictureAlignmentVert(TAlignmentVert wert) { Aendern(*this, FPictureAlignmentVert, wert); }
void TPanel3D::SetPictureTransparent(bool wert) { Aendern(*this, FPictureTransparent, wert); }
void TPanel3D::SetTextAntialiased(bool wert) { Aendern(*this, FTextAntialiased, wert); }
void TPanel3D::SetTextOutline(bool wert) { Aendern(*this, FTextOutline, wert); }
void TPanel3D::SetTextScale(bool wert) { Aendern(*this, FTextScale, wert); }
void TPanel3D::SetTextAbstand(std::uint8_t wert) { Setzen(*this, FTextAbstand, wert); }
void TPanel3D::SetTextOutlineColor(TColor wert) { Setzen(*this, FTextOutlineColor, wert); }
void TPanel3D::SetTextOutlineMode(TPenMode wert) { Setzen(*this, FTextOutlineMode, wert); }
void TPanel3D::SetTextOutlineStyle(TPenStyle wert) { Setzen(*this, FTextOutlineStyle, wert); }
void TPanel3D::SetTextOutlineWidth(std::uint8_t wert) { Setzen(*this, FTextOutlineWidth, wert); }
void TPanel3D::SetTextShadowColor(TColor wert) { Setzen(*this, FTextShadowColor, wert); }
void TPanel3D::SetTextShadowWidth(std::uint8_t wert) { Setzen(*this, FTextShadowWidth, wert); }
void TPanel3D::SetTextStyle(TTextStyle wert) { Setzen(*this, FTextStyle, wert); }

void TPanel3D::SetPictureAll(bool wert)
{
    if (FPictureAll == wert)
        return;
    FPictureAll = wert;
    // FitToPicture itself returns unless PictureAutoSize is on.
    FitToPicture();
    update();
}

void TPanel3D::SetPictureAutoSize(bool wert)
{
    if (FPictureAutoSize == wert)
        return;
    FPictureAutoSize = wert;
    // Only switching on fits the size; switching off keeps the present size.
    if (wert)
        FitToPicture();
    update();
}

void TPanel3D::SetPictureCenter(bool wert)
{
    if (FPictureCenter == wert)
        return;
    FPictureCenter = wert;
    // Turning a flag off never touches the others, so the calls between these setters end after
    // one step.
    if (wert)
        SetPictureDock(false);
    update();
}

void TPanel3D::SetPictureDock(bool wert)
{
    if (FPictureDock == wert)
        return;
    FPictureDock = wert;
    if (wert) {
        // Docking excludes stretching and centring.
        SetPictureStretch(false);
        SetPictureCenter(false);
    }
    update();
}

void TPanel3D::SetPictureStretch(bool wert)
{
    if (FPictureStretch == wert)
        return;
    FPictureStretch = wert;
    if (wert)
        SetPictureDock(false);
    update();
}

void TPanel3D::SetText(const QStringList& zeilen)
{
    FText.Assign(zeilen);
    // Unlike the label, assigning the lines only repaints and never resizes.
    update();
}

// ---- picture ----

void TPanel3D::SetPicture(const QImage& wert)
{
    FPicture = wert;
    FGrafikTransparent = false; // a new graphic is opaque until it is told otherwise
    PictureModified();
}

void TPanel3D::PictureModified()
{
    bool opak = false;
    if (!FPicture.isNull()) {
        // A loaded picture takes its transparency from PictureTransparent.
        FGrafikTransparent = FPictureTransparent;
        // Opaque only for a non-transparent picture that covers the panel or is stretched, e.g.
        // 200 x 50 on a 185 x 41 panel covers it, 100 x 30 does not.
        opak =
            !FGrafikTransparent && (FPictureStretch || (FPicture.width() >= width() && FPicture.height() >= height()));
    }
    setAttribute(Qt::WA_OpaquePaintEvent, opak);
    // While PaintPicture runs no update is asked for, so painting does not schedule another paint.
    if (!FPaintingPicture)
        update();
    for (QWidget* kind : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        kind->update();
}

// Telling the graphic a new transparency is a change of the picture.
void TPanel3D::Grafik_Transparenz_Setzen(bool wert)
{
    if (FGrafikTransparent == wert)
        return;
    FGrafikTransparent = wert;
    PictureModified();
}

// The picture as drawn: with transparency, its transparent colour is left out.
QImage TPanel3D::Zeichenbild() const { return FGrafikTransparent ? Ohne_Transparente_Farbe(FPicture) : FPicture; }

void TPanel3D::PaintPicture(QPainter& p)
{
    // Keeping the previous value restores it correctly when calls nest.
    const bool vorher = FPaintingPicture;
    FPaintingPicture = true;
    p.save();
    // The guard restores the painter and the flag on every exit.
    const auto zurueck = qScopeGuard([&] {
        p.restore();
        FPaintingPicture = vorher;
    });
    // Goes through PictureModified, which skips its update because the flag is set.
    Grafik_Transparenz_Setzen(FPictureTransparent);
    const QRect r = PictureRect();
    p.setClipRect(r, Qt::IntersectClip);
    const QImage bild = Zeichenbild();
    // The picture is drawn at its own size first; stretching then draws it again scaled over the
    // rectangle, both clipped to it.
    p.drawImage(r.topLeft(), bild);
    if (FPictureStretch)
        p.drawImage(r, bild);
    // Tiles from the rectangle's top left corner.
    if (FPictureDock)
        Bild_Kacheln(p, bild, r);
}

void TPanel3D::Bild_Kacheln(QPainter& p, const QImage& bild, const QRect& r) const
{
    // A zero step would never advance the loops.
    if (bild.width() <= 0 || bild.height() <= 0)
        return;
    for (int y = r.y(); y < Unten(r); y += bild.height())
        for (int x = r.x(); x < Rechts(r); x += bild.width())
            p.drawImage(x, y, bild);
}

// ---- geometry ----

int TPanel3D::FrameWidth() const
{
    // E.g. outer bevel raised, inner lowered, bevel width 2, border 3: 3 + 2 + 3 = 8.
    return (FBevelOuter != TPanelBevel::bvNone ? FBevelWidth + 1 : 0)
           + (FBevelInner != TPanelBevel::bvNone ? FBevelWidth : 0) + FBorderWidth;
}

// Measured from the outer size: a window border is not subtracted.
QRect TPanel3D::TextArea() const
{
    QRect r = rect();
    Einruecken(r, FrameWidth());
    return r;
}

QRect TPanel3D::PictureRect() const
{
    const QRect client = ClientRect();
    QRect r = client;
    // With PictureAll the picture area loses only the outer bevel.
    if (FBevelOuter != TPanelBevel::bvNone)
        Einruecken(r, FBevelWidth);
    if (!FPictureAll)
        Einruecken(r, (FBevelInner != TPanelBevel::bvNone ? FBevelWidth : 0) + FBorderWidth);
    if (FPictureStretch || FPictureDock)
        return r;
    const int pw = FPicture.width();
    const int ph = FPicture.height();
    if (FPictureCenter)
        return QRect((client.width() - pw) / 2, (client.height() - ph) / 2, pw, ph);
    const int i = r.x();
    int x = i;
    if (FPictureAlignmentHorz == TAlignment::taRightJustify)
        x = Rechts(r) - pw;
    else if (FPictureAlignmentHorz == TAlignment::taCenter)
        x = (client.width() - pw) / 2;
    // The bottom case uses the same inset, e.g. client 41 high, inset 4, picture 20: y = 41-4-20 =
    // 17.
    int y = i;
    if (FPictureAlignmentVert == TAlignmentVert::taBottomJustify)
        y = client.height() - i - ph;
    else if (FPictureAlignmentVert == TAlignmentVert::taMiddleJustify)
        y = (client.height() - ph) / 2;
    return QRect(x, y, pw, ph);
}

QRect TPanel3D::ClientRect() const
{
    // The rectangle stays at origin 0 because Fensterrand_Zeichnen translates painting by the
    // border's pixel.
    const int rand = FBorderStyle == TBorderStyle::bsSingle ? 1 : 0;
    return QRect(0, 0, width() - 2 * rand, height() - 2 * rand);
}

// Uses the canvas font, so it follows the scaling.
int TPanel3D::LineHeight() const { return QFontMetrics(FLeinwandschrift).height(); }

void TPanel3D::FitToPicture()
{
    if (!FPictureAutoSize || FPicture.width() <= 0 || FPicture.height() <= 0)
        return;
    // E.g. picture 100 x 50 with FrameWidth 8 gives 116 x 66; with PictureAll only the bevel width
    // is added.
    const int e = FPictureAll ? FBevelWidth : FrameWidth();
    resize(FPicture.width() + 2 * e, FPicture.height() + 2 * e);
}

// ---- events ----

bool TPanel3D::event(QEvent* event)
{
    // Polish arrives before the widget is first shown.
    if (event->type() == QEvent::Polish)
        Fenster_Erzeugt();
    return QWidget::event(event);
}

// When the window comes into being the caption becomes the first line of an empty Text.
void TPanel3D::Fenster_Erzeugt()
{
    // Only an empty Text takes the caption, but the caption is cleared either way.
    if (FText.Count() == 0)
        FText.Add(FCaption);
    FCaption.clear();
    FLeinwandschrift = font();
}

void TPanel3D::resizeEvent(QResizeEvent* event)
{
    // With PictureAutoSize every resize returns to the picture's size.
    FitToPicture();
    QWidget::resizeEvent(event);
}

void TPanel3D::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit OnMouseLeave(this);
}

// ---- painting ----

void TPanel3D::paintEvent(QPaintEvent*)
{
    // An empty size would give a null image that cannot be painted on.
    if (size().isEmpty())
        return;
    // The client area is always filled by Rahmen_Und_Flaeche.
    QImage puffer(size(), QImage::Format_RGB32);
    {
        QPainter p(&puffer);
        Fensterrand_Zeichnen(p);
        Rahmen_Und_Flaeche(p);
        if (!FPicture.isNull())
            PaintPicture(p);
        if (FPictureAll)
            Innere_Kante_Zeichnen(p);
        // Handlers draw on the buffer after the picture and under the text, inside the translation
        // and clip of the window border.
        emit OnPaint(this, p);
        PaintTextLines(p);
    }
    QPainter(this).drawImage(0, 0, puffer);
}

// The single-line window border lies outside the client area: painting then moves into it.
void TPanel3D::Fensterrand_Zeichnen(QPainter& p) const
{
    if (FBorderStyle != TBorderStyle::bsSingle)
        return;
    QRect r = rect();
    Frame3D(p, r, clWindowFrame, clWindowFrame, 1);
    // After this translation the client rectangle at origin 0 lies at 1,1 of the buffer.
    p.translate(1, 1);
    p.setClipRect(ClientRect());
}

void TPanel3D::Rahmen_Und_Flaeche(QPainter& p) const
{
    QRect r = ClientRect();
    if (FBevelOuter != TPanelBevel::bvNone)
        Frame3D(p, r, Bevelfarben(FBevelOuter).Oben, Bevelfarben(FBevelOuter).Unten, FBevelWidth);
    Frame3D(p, r, FColor, FColor, FBorderWidth);
    if (FBevelInner != TPanelBevel::bvNone)
        Frame3D(p, r, Bevelfarben(FBevelInner).Oben, Bevelfarben(FBevelInner).Unten, FBevelWidth);
    // The fill covers whatever r holds after the frames.
    p.fillRect(r, Farbe_Zu_QColor(FColor));
}

void TPanel3D::Innere_Kante_Zeichnen(QPainter& p) const
{
    // Raised and lowered map to edge kinds; any other bevel draws no inner edge.
    unsigned kante = 0;
    if (FBevelInner == TPanelBevel::bvRaised)
        kante = BDR_RAISEDINNER;
    else if (FBevelInner == TPanelBevel::bvLowered)
        kante = BDR_SUNKENOUTER;
    if (kante == 0)
        return;
    QRect r = ClientRect();
    Einruecken(r, FBevelWidth + FBorderWidth);
    // One edge per pixel of bevel width, e.g. width 2 draws two nested edges.
    for (int i = 0; i < FBevelWidth; ++i)
        DrawEdge(p, r, kante, BF_RECT | BF_ADJUST);
}

void TPanel3D::PaintTextLines(QPainter& p)
{
    if (FText.Count() == 0)
        return;
    // Resetting the canvas font each paint lets scaling start from the widget's font.
    FLeinwandschrift = font();
    QRect r = TextArea();
    Einruecken(r, FTextAbstand);
    if (FTextScale)
        Schrift_Skalieren(r);
    Block_Platzieren(r);
    const QFont schrift = Schrift_Mit_Qualitaet(FLeinwandschrift, FTextAntialiased);
    QPainterPath pfad;
    for (const QString& zeile : FText.Zeilen()) {
        // With outlines the lines go into one path instead of being drawn, and the path is stroked
        // once after the loop.
        Zeile_Zeichnen(p, FTextOutline ? &pfad : nullptr, schrift, zeile, r);
        // Each line moves down one line height as the top of r moves.
        r.setTop(r.top() + LineHeight());
    }
    if (FTextOutline)
        Umrisse_Ziehen(p, pfad);
}

// Starts at a cell height that shares the height among the lines, then shrinks by 2 pixels while
// the line that was widest at the start is too wide, but not below 4 or 5 pixels.
void TPanel3D::Schrift_Skalieren(const QRect& r)
{
    // E.g. a text area 40 high with 3 lines gives (40-4)/3 = 12.
    int hoehe = (r.height() - 4) / FText.Count();
    FLeinwandschrift = Schrift_Mit_Zellenhoehe(font(), hoehe);
    const QString& breiteste = Breiteste_Zeile();
    if (Zeilenbreite(breiteste) <= r.width())
        return;
    // E.g. from 12 it tries 10, 8, 6 and stops at 4 at the latest; the test here is strict, unlike
    // the first one.
    while (hoehe < -5 || hoehe > 5) {
        hoehe += hoehe > 5 ? -2 : 2;
        FLeinwandschrift = Schrift_Mit_Zellenhoehe(font(), hoehe);
        if (Zeilenbreite(breiteste) < r.width())
            return;
    }
}

int TPanel3D::Zeilenbreite(const QString& zeile) const
{
    QRect r;
    // Measures one line from an empty rectangle; only the width is used.
    DrawText(FLeinwandschrift, zeile, r, DT_EXPANDTABS | DT_CALCRECT);
    return r.width();
}

// The first of the widest lines in the canvas font.
const QString& TPanel3D::Breiteste_Zeile() const
{
    const QStringList& zeilen = FText.Zeilen();
    qsizetype breiteste = 0;
    // Starting below zero picks the first line even when all widths are 0; ties keep the earlier
    // line.
    int breite = -1;
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (const int b = Zeilenbreite(zeilen[i]); b > breite) {
            breite = b;
            breiteste = i;
        }
    // Callers ensure Text is not empty, since PaintTextLines returns on an empty list.
    return zeilen[breiteste];
}

void TPanel3D::Block_Platzieren(QRect& r) const
{
    const int n = FText.Count();
    if (FAlignmentVert == TAlignmentVert::taBottomJustify)
        r.setTop(Unten(r) - n * (LineHeight() + 2));
    else if (FAlignmentVert == TAlignmentVert::taMiddleJustify)
        r.setTop(r.top() + (r.height() - n * LineHeight()) / 2);
}

// Draws the line's effect copies and the line, or adds their outlines to the path.
void TPanel3D::Zeile_Zeichnen(QPainter& p, QPainterPath* pfad, const QFont& schrift, const QString& zeile,
                              const QRect& r) const
{
    const unsigned flags = DT_EXPANDTABS | DT_Ausrichtung(FAlignmentHorz);
    // The panel passes the shadow width for both distances.
    std::vector<TTextKopie> kopien = Effektkopien(FTextStyle, FTextShadowColor, FTextShadowWidth, FTextShadowWidth);
    // The text itself comes last so it lies on top of its copies.
    kopien.push_back({0, 0, FFontColor});
    for (const TTextKopie& kopie : kopien) {
        QRect k = r.translated(kopie.Dx, kopie.Dy);
        if (pfad) {
            DrawText(*pfad, schrift, zeile, k, flags);
            continue;
        }
        p.setPen(Farbe_Zu_QColor(kopie.Farbe));
        DrawText(p, schrift, zeile, k, flags);
    }
}

void TPanel3D::Umrisse_Ziehen(QPainter& p, const QPainterPath& pfad) const
{
    // pmNop strokes nothing.
    if (FTextOutlineMode == TPenMode::pmNop)
        return;
    p.save();
    p.setCompositionMode(Mischmodus(FTextOutlineMode));
    p.strokePath(pfad, Stift(FTextOutlineMode, FTextOutlineStyle, FTextOutlineColor, FTextOutlineWidth));
    p.restore();
}

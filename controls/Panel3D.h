#pragma once
// TPanel3D: a panel that shows a picture and lines of text on its face. The picture sits in a
// corner or on an edge, is centred, stretched over the panel or tiled; the panel can size itself to
// it. The lines are drawn over it with the label's 3D effects (one shadow copy, raised or sunken
// letters), an optional growing or shrinking of the font to the panel, an antialiased font and an
// optional outline stroked from the letters' shapes. The classic panel frame (outer bevel, border,
// inner bevel) is drawn here too. Painting goes through an off-screen image of the panel's size.
//
// Setters that "repaint" ask for a later repaint of the whole panel; some compare first, some
// repaint also when nothing changed, and the three picture modes exclude each other as documented
// at the setters.

#include "Farben.h"
#include "Label3D.h"
#include "Stiftmodus.h"
#include "TextTypen.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdint>

class QPainter;
class QPainterPath;

enum class TAlignmentVert : std::uint8_t { taTopJustify, taBottomJustify, taMiddleJustify };
// A single-line window border around the panel, outside its client area.
enum class TBorderStyle : std::uint8_t { bsNone, bsSingle };
enum class TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
class TPanel3D : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TPanelBevel BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(TPanelBevel BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(TAlignment AlignmentHorz READ AlignmentHorz WRITE SetAlignmentHorz)
    Q_PROPERTY(TAlignmentVert AlignmentVert READ AlignmentVert WRITE SetAlignmentVert)
    Q_PROPERTY(QImage Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(TAlignment PictureAlignmentHorz READ PictureAlignmentHorz WRITE SetPictureAlignmentHorz)
    Q_PROPERTY(TAlignmentVert PictureAlignmentVert READ PictureAlignmentVert WRITE SetPictureAlignmentVert)
    Q_PROPERTY(bool PictureAll READ PictureAll WRITE SetPictureAll)
    Q_PROPERTY(bool PictureAutoSize READ PictureAutoSize WRITE SetPictureAutoSize)
    Q_PROPERTY(bool PictureCenter READ PictureCenter WRITE SetPictureCenter)
    Q_PROPERTY(bool PictureDock READ PictureDock WRITE SetPictureDock)
    Q_PROPERTY(bool PictureFullRepaint READ PictureFullRepaint WRITE SetPictureFullRepaint)
    Q_PROPERTY(bool PictureStretch READ PictureStretch WRITE SetPictureStretch)
    Q_PROPERTY(bool PictureTransparent READ PictureTransparent WRITE SetPictureTransparent)
    Q_PROPERTY(std::uint8_t TextAbstand READ TextAbstand WRITE SetTextAbstand)
    Q_PROPERTY(bool TextAntialiased READ TextAntialiased WRITE SetTextAntialiased)
    Q_PROPERTY(bool TextOutline READ TextOutline WRITE SetTextOutline)
    Q_PROPERTY(TColor TextOutlineColor READ TextOutlineColor WRITE SetTextOutlineColor)
    Q_PROPERTY(TPenMode TextOutlineMode READ TextOutlineMode WRITE SetTextOutlineMode)
    Q_PROPERTY(TPenStyle TextOutlineStyle READ TextOutlineStyle WRITE SetTextOutlineStyle)
    Q_PROPERTY(std::uint8_t TextOutlineWidth READ TextOutlineWidth WRITE SetTextOutlineWidth)
    Q_PROPERTY(bool TextScale READ TextScale WRITE SetTextScale)
    Q_PROPERTY(TColor TextShadowColor READ TextShadowColor WRITE SetTextShadowColor)
    Q_PROPERTY(std::uint8_t TextShadowWidth READ TextShadowWidth WRITE SetTextShadowWidth)
    Q_PROPERTY(TTextStyle TextStyle READ TextStyle WRITE SetTextStyle)

public:
    // 185 x 41 pixels.
    explicit TPanel3D(QWidget* parent = nullptr);

    // ---- the classic panel ----
    TPanelBevel BevelInner() const { return FBevelInner; } // bvNone
    void SetBevelInner(TPanelBevel wert);
    TPanelBevel BevelOuter() const { return FBevelOuter; } // bvRaised
    void SetBevelOuter(TPanelBevel wert);
    int BevelWidth() const { return FBevelWidth; } // 1
    void SetBevelWidth(int wert);
    TBorderStyle BorderStyle() const { return FBorderStyle; } // bsNone
    void SetBorderStyle(TBorderStyle wert);
    int BorderWidth() const { return FBorderWidth; } // 0
    void SetBorderWidth(int wert);
    // Also the background colour of the panel's palette, which the controls on the panel that
    // follow their parent's colour take.
    TColor Color() const { return FColor; } // clBtnFace
    void SetColor(TColor wert);
    // When the window is created an empty Text takes the caption as its first line.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& wert);
    // The font is the widget's font; its colour is kept here.
    TColor FontColor() const { return FFontColor; } // clWindowText
    void SetFontColor(TColor wert);

    // ---- placement of the text ----
    TAlignment AlignmentHorz() const { return FAlignmentHorz; } // taCenter
    void SetAlignmentHorz(TAlignment wert);
    TAlignmentVert AlignmentVert() const { return FAlignmentVert; } // taMiddleJustify
    void SetAlignmentVert(TAlignmentVert wert);

    // ---- the picture ----
    const QImage& Picture() const { return FPicture; } // empty
    // Takes a copy; runs PictureModified.
    void SetPicture(const QImage& wert);
    TAlignment PictureAlignmentHorz() const { return FPictureAlignmentHorz; } // taLeftJustify
    void SetPictureAlignmentHorz(TAlignment wert);
    TAlignmentVert PictureAlignmentVert() const { return FPictureAlignmentVert; } // taTopJustify
    void SetPictureAlignmentVert(TAlignmentVert wert);
    // The picture also covers the border and the inner bevel, which is drawn again over it.
    bool PictureAll() const { return FPictureAll; } // false
    void SetPictureAll(bool wert);
    // The panel takes the picture's size plus its frame.
    bool PictureAutoSize() const { return FPictureAutoSize; } // false
    void SetPictureAutoSize(bool wert);
    // Centre in the whole panel; switching it on switches PictureDock off.
    bool PictureCenter() const { return FPictureCenter; } // false
    void SetPictureCenter(bool wert);
    // Tile; switching it on switches PictureStretch and PictureCenter off.
    bool PictureDock() const { return FPictureDock; } // false
    void SetPictureDock(bool wert);
    // Stored only: a resized panel is always painted whole.
    bool PictureFullRepaint() const { return FPictureFullRepaint; } // true
    void SetPictureFullRepaint(bool wert) { FPictureFullRepaint = wert; }
    // Stretch (wins over PictureCenter); switching it on switches PictureDock off.
    bool PictureStretch() const { return FPictureStretch; } // false
    void SetPictureStretch(bool wert);
    // The colour of the picture's bottom-left pixel is left out.
    bool PictureTransparent() const { return FPictureTransparent; } // false
    void SetPictureTransparent(bool wert);

    // ---- the text ----
    TTextStrings& Text() { return FText; }
    const TTextStrings& Text() const { return FText; }
    void SetText(const QStringList& zeilen);
    // Inner margin of the text on all four sides.
    std::uint8_t TextAbstand() const { return FTextAbstand; } // 0
    void SetTextAbstand(std::uint8_t wert);
    bool TextAntialiased() const { return FTextAntialiased; } // true
    void SetTextAntialiased(bool wert);
    // Stroke the letters' outlines (of every copy) instead of filling them.
    bool TextOutline() const { return FTextOutline; } // false
    void SetTextOutline(bool wert);
    TColor TextOutlineColor() const { return FTextOutlineColor; } // clWhite
    void SetTextOutlineColor(TColor wert);
    TPenMode TextOutlineMode() const { return FTextOutlineMode; } // pmCopy
    void SetTextOutlineMode(TPenMode wert);
    TPenStyle TextOutlineStyle() const { return FTextOutlineStyle; } // psSolid
    void SetTextOutlineStyle(TPenStyle wert);
    // 0 draws one pixel wide.
    std::uint8_t TextOutlineWidth() const { return FTextOutlineWidth; } // 0
    void SetTextOutlineWidth(std::uint8_t wert);
    // Fit the font to the panel at every paint.
    bool TextScale() const { return FTextScale; } // false
    void SetTextScale(bool wert);
    TColor TextShadowColor() const { return FTextShadowColor; } // clGray
    void SetTextShadowColor(TColor wert);
    std::uint8_t TextShadowWidth() const { return FTextShadowWidth; } // 1
    void SetTextShadowWidth(std::uint8_t wert);
    TTextStyle TextStyle() const { return FTextStyle; } // taShadow
    void SetTextStyle(TTextStyle wert);

    // ---- geometry ----
    // The outer bevel counts BevelWidth + 1, the inner BevelWidth, then the border.
    int FrameWidth() const;
    // The inside of the window border, in its own coordinates (painting is moved into it).
    QRect ClientRect() const;
    // Inside FrameWidth from the outer size, in client coordinates.
    QRect TextArea() const;
    QRect PictureRect() const;
    // Cell height of the font the last paint drew the lines with.
    int LineHeight() const;
    // With PictureAutoSize: the picture's size plus twice the frame (only BevelWidth with PictureAll).
    void FitToPicture();

signals:
    // In every paint, after the picture and before the text, on the off-screen canvas.
    void OnPaint(TPanel3D* sender, QPainter& canvas);
    void OnMouseLeave(TPanel3D* sender);

protected:
    // Runs on every change of the picture: updates the opaque mark, repaints (unless painting the
    // picture) and has the children repaint over the new picture.
    void PictureModified();
    void PaintPicture(QPainter& p);
    void PaintTextLines(QPainter& p);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Fenster_Erzeugt();
    void Grafik_Transparenz_Setzen(bool wert);
    void Palettenfarbe_Setzen();
    QImage Zeichenbild() const;
    void Bild_Kacheln(QPainter& p, const QImage& bild, const QRect& r) const;

    void Fensterrand_Zeichnen(QPainter& p) const;
    void Rahmen_Und_Flaeche(QPainter& p) const;
    void Innere_Kante_Zeichnen(QPainter& p) const;
    void Schrift_Skalieren(const QRect& r);
    const QString& Breiteste_Zeile() const;
    int Zeilenbreite(const QString& zeile) const;
    void Block_Platzieren(QRect& r) const;
    void Zeile_Zeichnen(QPainter& p, QPainterPath* pfad, const QFont& schrift, const QString& zeile,
                        const QRect& r) const;
    void Umrisse_Ziehen(QPainter& p, const QPainterPath& pfad) const;

    TAlignment FAlignmentHorz = TAlignment::taCenter;
    TAlignmentVert FAlignmentVert = TAlignmentVert::taMiddleJustify;
    bool FPaintingPicture = false;
    QImage FPicture;
    bool FGrafikTransparent = false; // the transparency the picture's graphic was last given
    TAlignment FPictureAlignmentHorz = TAlignment::taLeftJustify;
    TAlignmentVert FPictureAlignmentVert = TAlignmentVert::taTopJustify;
    bool FPictureAll = false;
    bool FPictureAutoSize = false;
    bool FPictureCenter = false;
    bool FPictureDock = false;
    bool FPictureFullRepaint = true;
    bool FPictureStretch = false;
    bool FPictureTransparent = false;
    TTextStrings FText;
    std::uint8_t FTextAbstand = 0;
    bool FTextAntialiased = true;
    bool FTextOutline = false;
    TColor FTextOutlineColor = clWhite;
    TPenMode FTextOutlineMode = TPenMode::pmCopy;
    TPenStyle FTextOutlineStyle = TPenStyle::psSolid;
    std::uint8_t FTextOutlineWidth = 0;
    bool FTextScale = false;
    TColor FTextShadowColor = clGray;
    std::uint8_t FTextShadowWidth = 1;
    TTextStyle FTextStyle = TTextStyle::taShadow;

    TPanelBevel FBevelInner = TPanelBevel::bvNone;
    TPanelBevel FBevelOuter = TPanelBevel::bvRaised;
    int FBevelWidth = 1;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
    int FBorderWidth = 0;
    TColor FColor = clBtnFace;
    QString FCaption;
    TColor FFontColor = clWindowText;
    QFont FLeinwandschrift; // the canvas font: the font's copy that painting scales
};

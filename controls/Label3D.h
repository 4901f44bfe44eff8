#pragma once
// TLabel3D: the label of every window. It shows its caption, or the lines of its Text list when
// there is at least one, with a 3D effect (drop shadow, raised or sunken letters), an optional frame
// edge, a font drawn with or without antialiasing and an optional growing of the font to the label.
// An auto-size label measures its text and takes that size plus the offsets (and the shadow).
//
// Setters that "repaint" ask for a later repaint of the whole label; the table of which setters
// compare, which resize and which repaint is kept exactly, because forms rely on it. With AutoSize
// on, a change of the text or the font resizes the label at once and shows the change at once.

#include "Farben.h"
#include "Kuerzel.h"
#include "TextTypen.h"
#include "Texteffekte.h"

#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

class QPainter;

enum class TLabelBorderStyle : std::uint8_t {
    sbsNone,
    sbsSingle,
    sbsFlat,
    sbsLowered,
    sbsRaised,
    sbsFrame,
    sbsInFrame,
    sbsBorder
};
using TTextOffset = std::uint8_t;      // meant for 0..50, stored as given
using TTextShadowWidth = std::uint8_t; // meant for 1..15, stored as given

// A list of lines that asks its owner for a repaint after appending, inserting or deleting a line
// and after removing all lines. Assigning a line or sorting notifies nobody.
class TTextStrings {
public:
    explicit TTextStrings(QWidget* ownerControl) : FOwnerControl(ownerControl) {}

    // Returns the index of the new line.
    int Add(const QString& zeile);
    void Clear();
    // An index outside the list raises TFehler.
    void Delete(int index);
    void Insert(int index, const QString& zeile);

    void Put(int index, const QString& zeile);
    void Sort();
    // Takes a copy of the lines; notifies nobody.
    void Assign(const QStringList& zeilen) { FZeilen = zeilen; }

    int Count() const { return int(FZeilen.size()); }
    const QString& Strings(int index) const;
    const QStringList& Zeilen() const { return FZeilen; }
    QWidget* OwnerControl() const { return FOwnerControl; }

private:
    void Index_Pruefen(int index, int grenze) const;
    void Neu_Zeichnen() const;

    QWidget* FOwnerControl; // not owned
    QStringList FZeilen;
};

class TCustomLabel3D : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(TLabelBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(bool TextAntialiased READ TextAntialiased WRITE SetTextAntialiased)
    Q_PROPERTY(TTextOffset TextOffsetHorz READ TextOffsetHorz WRITE SetTextOffsetHorz)
    Q_PROPERTY(TTextOffset TextOffsetVert READ TextOffsetVert WRITE SetTextOffsetVert)
    Q_PROPERTY(bool TextScale READ TextScale WRITE SetTextScale)
    Q_PROPERTY(TColor TextShadowColor READ TextShadowColor WRITE SetTextShadowColor)
    Q_PROPERTY(bool TextShadowFill READ TextShadowFill WRITE SetTextShadowFill)
    Q_PROPERTY(TTextShadowWidth TextShadowWidth READ TextShadowWidth WRITE SetTextShadowWidth)
    Q_PROPERTY(TTextStyle TextStyle READ TextStyle WRITE SetTextStyle)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(QFont WorkFont READ WorkFont)

public:
    // 65 x 17 pixels, opaque.
    explicit TCustomLabel3D(QWidget* parent = nullptr);

    TAlignment Alignment() const { return FAlignment; } // taLeftJustify
    void SetAlignment(TAlignment wert);
    bool AutoSize() const { return FAutoSize; } // true
    // Switching it off also switches TextScale off (WorkFont keeps its size).
    virtual void SetAutoSize(bool wert);
    TLabelBorderStyle BorderStyle() const { return FBorderStyle; } // sbsNone
    void SetBorderStyle(TLabelBorderStyle wert);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& wert);
    // The background when not Transparent: the parent's colour (the one its background shows)
    // while ParentColor is on, as it is until a colour is set.
    TColor Color() const;
    // A colour other than the present one switches ParentColor off.
    void SetColor(TColor wert);
    bool ParentColor() const { return FParentColor; } // true
    void SetParentColor(bool wert);
    // Receives the focus when the caption's accelerator is typed with Alt; not owned.
    QWidget* FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget* wert);
    // The font is the widget's font; its colour is kept here. A change of either is a font change.
    TColor FontColor() const { return FFontColor; } // clWindowText
    void SetFontColor(TColor wert);
    TTextLayout Layout() const { return FLayout; } // tlTop
    void SetLayout(TTextLayout wert);
    bool ShowAccelChar() const { return FShowAccelChar; } // true
    void SetShowAccelChar(bool wert);
    // Lines that replace the caption when there is at least one. Changing the list repaints;
    // assigning the whole property also resizes.
    TTextStrings& Text() { return FText; }
    const TTextStrings& Text() const { return FText; }
    void SetText(const QStringList& zeilen);
    bool TextAntialiased() const { return FTextAntialiased; } // true
    void SetTextAntialiased(bool wert);
    TTextOffset TextOffsetHorz() const { return FTextOffsetHorz; } // 0
    void SetTextOffsetHorz(TTextOffset wert);
    TTextOffset TextOffsetVert() const { return FTextOffsetVert; } // 0
    void SetTextOffsetVert(TTextOffset wert);
    // Grow the font at every paint, one point at a time from 1 point, until the text reaches the
    // text rectangle's right or bottom edge.
    bool TextScale() const { return FTextScale; } // false
    void SetTextScale(bool wert);
    TColor TextShadowColor() const { return FTextShadowColor; } // clGray
    void SetTextShadowColor(TColor wert);
    // A solid run of shadow copies at every distance from 1 to TextShadowWidth, or one copy.
    bool TextShadowFill() const { return FTextShadowFill; } // true
    void SetTextShadowFill(bool wert);
    TTextShadowWidth TextShadowWidth() const { return FTextShadowWidth; } // 1
    void SetTextShadowWidth(TTextShadowWidth wert);
    TTextStyle TextStyle() const { return FTextStyle; } // taNone
    void SetTextStyle(TTextStyle wert);
    // Without a background of its own the parent shows through.
    bool Transparent() const { return !testAttribute(Qt::WA_OpaquePaintEvent); } // false
    void SetTransparent(bool wert);
    bool WordWrap() const { return FWordWrap; } // false
    void SetWordWrap(bool wert);
    // The font the label measures and draws with: a copy of the font, resized by TextScale.
    const QFont& WorkFont() const { return FWorkFont; }

    // With AutoSize on: the size of the text plus twice the offsets (plus the shadow width for
    // taShadow); a right-justified label keeps its text's right end. Then shows pending changes.
    // The text is inset by the offsets plus 2 pixels left and right; an auto-size label leaves
    // those 2 pixels out, so that its text fits.
    virtual void FitBoundsToText();

protected:
    // Draws the text with its effect in r, or with DT_CALCRECT only measures it into r (then the
    // painter may be null).
    virtual void RenderText(QPainter* painter, QRect& r, unsigned flags);

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Compare, store, fit the size, repaint.
    template <typename T>
    void Anpassen(T& feld, T wert);
    void Schrift_Geaendert();
    void Sofort_Zeigen(const QRect& alteLage);
    void Groesse_Anpassen();
    void Beschleuniger_Ausloesen();

    QString Anzeigetext(bool messen) const;
    void Hintergrund_Fuellen(QPainter& p) const;
    QRect Rahmen_Zeichnen(QPainter& p) const;
    QRect Textrechteck(const QRect& innen) const;
    QRect Gemessen(const QRect& r, unsigned flags);
    void Schrift_Skalieren(const QRect& textrechteck, unsigned flags);
    void Senkrecht_Platzieren(QRect& textrechteck, unsigned flags);

    QPointer<QWidget> FFocusControl;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FAutoSize = true;
    TTextLayout FLayout = TTextLayout::tlTop;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
    TLabelBorderStyle FBorderStyle = TLabelBorderStyle::sbsNone;
    TTextStrings FText;
    bool FTextAntialiased = true;
    TTextOffset FTextOffsetHorz = 0;
    TTextOffset FTextOffsetVert = 0;
    bool FTextScale = false;
    TColor FTextShadowColor = clGray;
    bool FTextShadowFill = true;
    TTextShadowWidth FTextShadowWidth = 1;
    TTextStyle FTextStyle = TTextStyle::taNone;
    QFont FWorkFont;

    QString FCaption;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    TColor FFontColor = clWindowText;
    TKuerzel Kuerzel{*this, false, [this] { Beschleuniger_Ausloesen(); }};
};

// The label as forms use it; it adds nothing.
class TLabel3D : public TCustomLabel3D {
    Q_OBJECT

public:
    using TCustomLabel3D::TCustomLabel3D;
};

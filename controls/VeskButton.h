#pragma once
// TVeskButton: the bitmap-skinned command button. It has no frame or face of its own: it
// stretches one of three bitmaps (normal, marked, pressed) over its area and draws its caption
// over it, with an optional effect and a colour that depends on the state. A fourth bitmap, the
// mask, gives it any shape: it reacts to the pointer only where the mask is pure black. It works
// as a push button or as a toggle (ButtTyp Schalter), optionally in a group of mutually
// exclusive toggles among its sibling TVeskButtons. Hovering is detected by polling the pointer
// with a 10 ms timer while the pointer is over the button; no leave event is used.
//
// TCustomVeskButton holds the whole behaviour; forms use TVeskButton, and the group operations
// consider only TVeskButton siblings, in the parent's order of children.
//
// Setters of the caption properties return early when nothing changes, store the value and ask
// for a later repaint. The four bitmaps are owned and reachable as objects: the skin loader fills
// them in place, which bypasses the setters; the next paint shows the new images.

#include "Farben.h"
#include "Kuerzel.h"
#include "Tastaturfokus.h"
#include "TextTypen.h"
#include "Texteffekte.h"

#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QAction;
class QTimer;
class TVeskButton;

enum class TButtTyp : std::uint8_t { Button, Schalter };

class TCustomVeskButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE SetAllowAllUp)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QImage ButtGedrueckt READ ButtGedrueckt WRITE SetButtGedrueckt)
    Q_PROPERTY(QImage ButtMarkiert READ ButtMarkiert WRITE SetButtMarkiert)
    Q_PROPERTY(QImage ButtMaske READ ButtMaske WRITE SetButtMaske)
    Q_PROPERTY(QImage ButtNormal READ ButtNormal WRITE SetButtNormal)
    Q_PROPERTY(bool ButtShowFocus READ ButtShowFocus WRITE SetButtShowFocus)
    Q_PROPERTY(bool ButtTransparent READ ButtTransparent WRITE SetButtTransparent)
    Q_PROPERTY(TButtTyp ButtTyp READ ButtTyp WRITE SetButtTyp)
    Q_PROPERTY(bool Down READ Down WRITE SetDown NOTIFY DownChanged)
    Q_PROPERTY(std::int32_t GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(TColor TextGedruecktColor READ TextGedruecktColor WRITE SetTextGedruecktColor)
    Q_PROPERTY(TColor TextGedruecktShadowColor READ TextGedruecktShadowColor WRITE SetTextGedruecktShadowColor)
    Q_PROPERTY(TTextLayout TextLayout READ TextLayout WRITE SetTextLayout)
    Q_PROPERTY(TColor TextMarkiertColor READ TextMarkiertColor WRITE SetTextMarkiertColor)
    Q_PROPERTY(TColor TextMarkiertShadowColor READ TextMarkiertShadowColor WRITE SetTextMarkiertShadowColor)
    Q_PROPERTY(std::uint8_t TextOffsetHorz READ TextOffsetHorz WRITE SetTextOffsetHorz)
    Q_PROPERTY(std::uint8_t TextOffsetVert READ TextOffsetVert WRITE SetTextOffsetVert)
    Q_PROPERTY(TColor TextShadowColor READ TextShadowColor WRITE SetTextShadowColor)
    Q_PROPERTY(bool TextShow READ TextShow WRITE SetTextShow)
    Q_PROPERTY(bool TextShowFocus READ TextShowFocus WRITE SetTextShowFocus)
    Q_PROPERTY(TTextStyle TextStyle READ TextStyle WRITE SetTextStyle)
    Q_PROPERTY(bool TextWordWrap READ TextWordWrap WRITE SetTextWordWrap)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool Klickfokus READ Klickfokus WRITE SetKlickfokus)
    Q_PROPERTY(QAction* Action READ Action WRITE SetAction)

public:
    // 101 x 25 pixels, in the tab order.
    explicit TCustomVeskButton(QWidget* parent = nullptr);
    ~TCustomVeskButton() override;

    TAlignment Alignment() const { return FAlignment; } // taCenter
    void SetAlignment(TAlignment wert);
    // In a group of toggles, a click on the down button releases it. Setting it passes the value
    // on to every sibling with the same GroupIndex (0 included).
    bool AllowAllUp() const { return FAllowAllUp; } // false
    void SetAllowAllUp(bool wert);
    // The size follows ButtNormal (when it is not empty), at every size change, shown or hidden.
    bool AutoSize() const { return FAutoSize; } // false
    void SetAutoSize(bool wert);

    // Face of the pressed and the down state; the setter repaints only while pressed.
    QImage& ButtGedrueckt() { return FButtGedrueckt; }
    void SetButtGedrueckt(const QImage& bild);
    // Face of the marked state (pointer on the button, or focus shown); the setter does not repaint.
    QImage& ButtMarkiert() { return FButtMarkiert; }
    void SetButtMarkiert(const QImage& bild);
    // Hit mask: pure black pixels are the active area. The setter stretches it to the button, and
    // so does every later size change; a mask filled in place keeps its size until then.
    QImage& ButtMaske();
    void SetButtMaske(const QImage& bild);
    // Normal face, also the fallback for the other two.
    QImage& ButtNormal() { return FButtNormal; }
    void SetButtNormal(const QImage& bild);
    // The three faces drawn at twice their size, filled in place like the faces: on a screen of
    // more device pixels than pixels each is drawn where its face would be, if it is exactly twice
    // that face's size (see Doppelbild.h). Size and mask keep to the faces.
    struct TDoppelgesichter {
        QImage Normal, Markiert, Gedrueckt;
    };
    TDoppelgesichter& Doppelgesichter() { return FDoppelgesichter; }

    // While the button has the focus it shows the marked face. Stored only.
    bool ButtShowFocus() const { return FButtShowFocus; } // false
    void SetButtShowFocus(bool wert) { FButtShowFocus = wert; }
    // Faces leave out the colour of their bottom-left pixel, showing the button's colour there.
    bool ButtTransparent() const { return FButtTransparent; } // false
    void SetButtTransparent(bool wert);
    TButtTyp ButtTyp() const { return FButtTyp; } // Button
    void SetButtTyp(TButtTyp wert) { FButtTyp = wert; }
    // Down state of a toggle. Ignored on a Button; True releases the group's other buttons. No
    // click is raised; the button repaints at once.
    bool Down() const { return FDown; } // false
    void SetDown(bool wert);
    // Group of toggles among the siblings; 0 means none. Setting it copies AllowAllUp from the
    // first sibling (in the parent's order, this button included) of the new group.
    std::int32_t GroupIndex() const { return FGroupIndex; } // 0
    void SetGroupIndex(std::int32_t wert);

    TColor TextGedruecktColor() const { return FTextGedruecktColor; } // clBlack
    void SetTextGedruecktColor(TColor wert);
    TColor TextGedruecktShadowColor() const { return FTextGedruecktShadowColor; } // clWhite
    void SetTextGedruecktShadowColor(TColor wert);
    TTextLayout TextLayout() const { return FTextLayout; } // tlCenter
    void SetTextLayout(TTextLayout wert);
    TColor TextMarkiertColor() const { return FTextMarkiertColor; } // clBlack
    void SetTextMarkiertColor(TColor wert);
    TColor TextMarkiertShadowColor() const { return FTextMarkiertShadowColor; } // clWhite
    void SetTextMarkiertShadowColor(TColor wert);
    // Left and right margin of the caption.
    std::uint8_t TextOffsetHorz() const { return FTextOffsetHorz; } // 0
    void SetTextOffsetHorz(std::uint8_t wert);
    // Top and bottom margin of the caption.
    std::uint8_t TextOffsetVert() const { return FTextOffsetVert; } // 0
    void SetTextOffsetVert(std::uint8_t wert);
    TColor TextShadowColor() const { return FTextShadowColor; } // clWhite
    void SetTextShadowColor(TColor wert);
    bool TextShow() const { return FTextShow; } // true
    void SetTextShow(bool wert);
    // While the button has the focus: caption in the marked colours and a focus rectangle. Stored only.
    bool TextShowFocus() const { return FTextShowFocus; } // false
    void SetTextShowFocus(bool wert) { FTextShowFocus = wert; }
    TTextStyle TextStyle() const { return FTextStyle; } // taNone
    void SetTextStyle(TTextStyle wert);
    bool TextWordWrap() const { return FTextWordWrap; } // false
    void SetTextWordWrap(bool wert);

    // The caption; an ampersand marks the next character as the Alt mnemonic.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& wert);
    // Caption colour of the normal state (the font's colour).
    TColor FontColor() const { return FFontColor; } // clWindowText
    void SetFontColor(TColor wert);
    // Pointer shape over the active area; none means the default.
    const std::optional<QCursor>& Cursor() const { return FCursor; }
    void SetCursor(const std::optional<QCursor>& wert);
    // Whether Tab reaches the button and whether it follows focus changes (HasFocus).
    bool TabStop() const { return FTabStop; } // true
    void SetTabStop(bool wert);
    // Whether a press or a click gives the button the keyboard focus. Without it the focus stays
    // where it was, normally on the board, and the press or click goes on as if the button held
    // it; only Tab brings it there then.
    bool Klickfokus() const { return FKlickfokus; } // true
    void SetKlickfokus(bool wert) { FKlickfokus = wert; }
    // A bound action supplies caption, enabled state and hint, and a click triggers it unless Click
    // has a receiver of its own. Not owned.
    QAction* Action() const { return FAction; }
    void SetAction(QAction* action);

    // The picture the button paints in its present state, at the widget's device pixel ratio. Once
    // the player moved the focus onto the button with Tab, a dotted frame in the caption's colour
    // lies around the caption (see Tastaturfokus.h).
    QImage Bild() const;

    // Clicks the button as Space on the focused button does; a screen reader presses it so.
    void Klicken();

signals:
    // A click: by the mouse, by Enter, Escape or space on the focused button, or by the mnemonic
    // (Alt, with or without Shift). A handler sees the new Down. A button whose Click has a
    // receiver leaves its bound action alone; one without triggers the action instead.
    void Click();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    // Also every 10 ms while the pointer rests on the button, then without shift state at (0, 0).
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    // The down state of a toggle changed: by a click, by SetDown, or by another button of its
    // group going down.
    void DownChanged(bool down);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The five visual states, in the order in which their rules are tried.
    enum class TZustand { Normal = 1, Markiert, TextMarkiert, BeideMarkiert, Gedrueckt };

    // Behaviour
    void UpdateHot();
    void Bewegen(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void Druecken(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void Klick();
    void Loslassen(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void Tastaturklick();
    void Kuerzel_Getippt();
    // Stores the down state and reports a change.
    void Down_Merken(bool wert);
    bool Ist_Dialogtaste(const QKeyEvent& event) const;
    bool Kann_Fokus() const;
    bool Fokus_Nehmen();
    void Fokuswechsel(QWidget* neu);
    void HoverTimer_Beenden();
    void Cursor_Anwenden();
    void Klick_Ausloesen();
    void Aktion_Uebernehmen();
    void Automatische_Groesse();
    void Maske_Strecken();
    void Maske_Nachfuehren();

    // Groups: the parent's TVeskButtons in its order of children, with and without this one.
    QList<TVeskButton*> Knoepfe_Des_Parents() const;
    QList<TVeskButton*> Geschwister() const;
    void Gruppe_Loesen();

    // Painting
    TZustand Zustand() const;
    const QImage& Gesicht(TZustand zustand) const;
    // The double of one of the faces that Gesicht returns.
    const QImage& Doppelgesicht(const QImage& gesicht) const;
    void Gesicht_Zeichnen(QPainter& painter, TZustand zustand) const;
    QRect Textrechteck() const;
    // One drawing of the caption: offset from its place and colour. The effect's come first.
    // The caption's effect copies and the caption itself, in drawing order.
    std::vector<TTextKopie> Textdurchgaenge(TZustand zustand) const;
    void Fokusrahmen_Zeichnen(QImage& bild, const QRect& r, TZustand zustand) const;
    void Beschriftung_Zeichnen(QPainter& painter, const QRect& r, TZustand zustand) const;

    TAlignment FAlignment = TAlignment::taCenter;
    bool FAllowAllUp = false;
    bool FAutoSize = false;
    QImage FButtGedrueckt;
    QImage FButtMarkiert;
    QImage FButtMaske;
    QImage FButtNormal;
    TDoppelgesichter FDoppelgesichter;
    bool FButtShowFocus = false;
    bool FButtTransparent = false;
    TButtTyp FButtTyp = TButtTyp::Button;
    bool FDown = false;
    std::int32_t FGroupIndex = 0;
    TColor FTextGedruecktColor = clBlack;
    TColor FTextGedruecktShadowColor = clWhite;
    TTextLayout FTextLayout = TTextLayout::tlCenter;
    TColor FTextMarkiertColor = clBlack;
    TColor FTextMarkiertShadowColor = clWhite;
    std::uint8_t FTextOffsetHorz = 0;
    std::uint8_t FTextOffsetVert = 0;
    TColor FTextShadowColor = clWhite;
    bool FTextShow = true;
    bool FTextShowFocus = false;
    TTextStyle FTextStyle = TTextStyle::taNone;
    bool FTextWordWrap = false;
    QString FCaption;
    TColor FFontColor = clWindowText;
    std::optional<QCursor> FCursor;
    bool FTabStop = true;
    bool FKlickfokus = true;
    QPointer<QAction> FAction;

    bool Hot = false;
    bool Pressed = false;
    bool PressIgnored = false;
    bool KeyboardClick = false;
    bool HasFocus = false;
    // The toolkit's mark of a left press that may end in a click; a double click's press has none.
    bool KlickMarkiert = false;
    QTimer* HoverTimer = nullptr;
    // Only a first press of the mnemonic counts, not the key's repetition.
    TKuerzel Kuerzel{*this, true, [this] { Kuerzel_Getippt(); }};
    TTastaturfokus Tastaturfokus{*this};
    // The button's size when the mask was last fitted to it. Qt tells a hidden widget of no size
    // change, so the mask catches up wherever it is used.
    QSize Maskengroesse;
};

class TVeskButton : public TCustomVeskButton {
    Q_OBJECT

public:
    using TCustomVeskButton::TCustomVeskButton;
};

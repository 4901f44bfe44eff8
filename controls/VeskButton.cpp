#include "VeskButton.h"

#include "Ansage.h"
#include "Doppelbild.h"
#include "Eigenschaft.h"
#include "Label3D.h"
#include "Leinwand.h"
#include "Mauszeiger.h"
#include "TextZeichnen.h"
#include "Transparenz.h"
#include "Zugang.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <utility>
#include <vector>

// How the button's handlers sit on Qt's events:
// - mousePressEvent: a left press is marked for a click (Qt grabs the mouse by itself until the
//   release), then the press handling runs. mouseDoubleClickEvent is the second press of a double
//   click: press handling without the mark, so its release gives no second click.
// - mouseReleaseEvent: a marked left release inside the button runs the click handling first, then
//   the release handling runs in every case.
// - mouseMoveEvent: mouse tracking is on, so moves arrive without a button held, as the hover test
//   needs; the hover timer and focus changes run the same handling at (0, 0).
// - enterEvent: the pointer came onto the button. It runs the move handling too, because Qt drops
//   a move to the point where it last saw the pointer: a pointer that left the window and comes
//   back to that point, then clicks, brings no move, and the press would find the button not hot.
// - keyPressEvent: space, Enter and Escape on the focused button. The Alt mnemonic is a shortcut
//   of the window (QEvent::Shortcut, see TKuerzel), so it reaches a button without the focus.
// - Size changes: Qt reports none to a hidden widget until it is shown. AutoSize is a fixed size
//   constraint, which Qt applies to every resize, and the mask is fitted to the size wherever it
//   is used, so both hold at once whether the button is shown or not.
// - focusInEvent / focusOutEvent: focus entered and left, when the focus moves between controls.
//   Focus that Qt takes away for a pop-up menu or another window and gives back afterwards never
//   left the window's focused control in the toolkit's sense, so it is neither. The application's
//   focusChanged signal stands for the notification that every control of the form gets when the
//   focused control changes.
// - The button's own pointer shape is set on the widget only while it is hot or pressed, so that
//   over an inactive part of a masked button the parent's shape shows.

namespace {

// The pointer shape of the form that holds the button; none when the form has its default (a
// window keeps its set-cursor flag after unsetCursor(), with the arrow).
std::optional<QCursor> Formcursor(const QWidget& knopf)
{
    const QWidget* form = knopf.window();
    if (form == &knopf || !form->testAttribute(Qt::WA_SetCursor) || form->cursor().shape() == Qt::ArrowCursor)
        return std::nullopt;
    return form->cursor();
}

// A rectangle of pixels as the device pixels of a picture drawn at that ratio.
QRect Geraetepixel(const QRect& r, qreal verhaeltnis)
{
    return QRectF(QPointF(r.topLeft()) * verhaeltnis, QSizeF(r.size()) * verhaeltnis).toRect();
}

bool Ist_Schwarz(const QImage& maske, QPoint p) { return maske.valid(p) && (maske.pixel(p) & 0xFFFFFFu) == 0; }

// The hint of a bound action: Qt makes a tooltip up from the text when none was set, and the
// action has no hint then.
QString Hinweis(const QAction& action)
{
    QAction ohneHinweis;
    ohneHinweis.setText(action.text());
    return action.toolTip() == ohneHinweis.toolTip() ? QString() : action.toolTip();
}

} // namespace

TCustomVeskButton::TCustomVeskButton(QWidget* parent) : QWidget(parent)
{
    Zugang_Einrichten();
    resize(101, 25);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // The button paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    Maskengroesse = size();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) { Fokuswechsel(neu); });
}

TCustomVeskButton::~TCustomVeskButton()
{
    // QWidget's destructor gives the focus away and would report it to this half-destroyed button.
    disconnect(qApp, nullptr, this, nullptr);
    if (Hot)
        Mauszeiger().Form_Setzen(std::nullopt);
}

void TCustomVeskButton::SetAlignment(TAlignment wert) { Aendern(*this, FAlignment, wert); }
void TCustomVeskButton::SetTextGedruecktColor(TColor wert) { Aendern(*this, FTextGedruecktColor, wert); }
void TCustomVeskButton::SetTextGedruecktShadowColor(TColor wert) { Aendern(*this, FTextGedruecktShadowColor, wert); }
void TCustomVeskButton::SetTextLayout(TTextLayout wert) { Aendern(*this, FTextLayout, wert); }
void TCustomVeskButton::SetTextMarkiertColor(TColor wert) { Aendern(*this, FTextMarkiertColor, wert); }
void TCustomVeskButton::SetTextMarkiertShadowColor(TColor wert) { Aendern(*this, FTextMarkiertShadowColor, wert); }
void TCustomVeskButton::SetTextOffsetHorz(std::uint8_t wert) { Aendern(*this, FTextOffsetHorz, wert); }
void TCustomVeskButton::SetTextOffsetVert(std::uint8_t wert) { Aendern(*this, FTextOffsetVert, wert); }
void TCustomVeskButton::SetTextShadowColor(TColor wert) { Aendern(*this, FTextShadowColor, wert); }
void TCustomVeskButton::SetTextShow(bool wert) { Aendern(*this, FTextShow, wert); }
void TCustomVeskButton::SetTextStyle(TTextStyle wert) { Aendern(*this, FTextStyle, wert); }
void TCustomVeskButton::SetTextWordWrap(bool wert) { Aendern(*this, FTextWordWrap, wert); }
void TCustomVeskButton::SetFontColor(TColor wert) { Aendern(*this, FFontColor, wert); }
void TCustomVeskButton::SetButtTransparent(bool wert) { Aendern(*this, FButtTransparent, wert); }

void TCustomVeskButton::SetCaption(const QString& wert)
{
    if (!Neuer_Wert(FCaption, wert))
        return;
    Kuerzel.Anmelden(FCaption);
    update();
    Namensaenderung_Melden(this);
}

void TCustomVeskButton::SetAutoSize(bool wert)
{
    FAutoSize = wert;
    Automatische_Groesse();
}

void TCustomVeskButton::SetButtNormal(const QImage& bild)
{
    FButtNormal = bild;
    if (FAutoSize)
        Automatische_Groesse();
    update();
}

void TCustomVeskButton::SetButtMarkiert(const QImage& bild) { FButtMarkiert = bild; }

void TCustomVeskButton::SetButtGedrueckt(const QImage& bild)
{
    FButtGedrueckt = bild;
    if (Pressed)
        update();
}

void TCustomVeskButton::SetButtMaske(const QImage& bild)
{
    FButtMaske = bild;
    Maske_Strecken();
}

QImage& TCustomVeskButton::ButtMaske()
{
    Maske_Nachfuehren();
    return FButtMaske;
}

void TCustomVeskButton::SetCursor(const std::optional<QCursor>& wert)
{
    FCursor = wert;
    Cursor_Anwenden();
}

void TCustomVeskButton::SetTabStop(bool wert)
{
    FTabStop = wert;
    setFocusPolicy(wert ? Qt::TabFocus : Qt::NoFocus);
}

void TCustomVeskButton::SetAction(QAction* action)
{
    if (FAction == action)
        return;
    if (FAction)
        disconnect(FAction, nullptr, this, nullptr);
    FAction = action;
    if (!action)
        return;
    connect(action, &QAction::changed, this, &TCustomVeskButton::Aktion_Uebernehmen);
    Aktion_Uebernehmen();
}

void TCustomVeskButton::Aktion_Uebernehmen()
{
    SetCaption(FAction->text());
    setEnabled(FAction->isEnabled());
    setToolTip(Hinweis(*FAction));
}

// ---- Groups ----

QList<TVeskButton*> TCustomVeskButton::Knoepfe_Des_Parents() const
{
    QList<TVeskButton*> knoepfe;
    if (parentWidget())
        for (QObject* kind : parentWidget()->children())
            if (auto* knopf = qobject_cast<TVeskButton*>(kind))
                knoepfe.append(knopf);
    return knoepfe;
}

QList<TVeskButton*> TCustomVeskButton::Geschwister() const
{
    QList<TVeskButton*> geschwister = Knoepfe_Des_Parents();
    geschwister.removeOne(this);
    return geschwister;
}

void TCustomVeskButton::Gruppe_Loesen()
{
    for (TVeskButton* knopf : Geschwister())
        if (knopf->FGroupIndex == FGroupIndex)
            knopf->SetDown(false);
}

void TCustomVeskButton::SetDown(bool wert)
{
    if (FButtTyp == TButtTyp::Button || FDown == wert)
        return;
    Down_Merken(wert);
    if (FDown && FGroupIndex != 0)
        Gruppe_Loesen();
    repaint();
}

void TCustomVeskButton::Down_Merken(bool wert)
{
    if (!Neuer_Wert(FDown, wert))
        return;
    QAccessible::State geaendert;
    geaendert.checked = true;
    QAccessibleStateChangeEvent ereignis(this, geaendert);
    Ansagen(ereignis);
    emit DownChanged(FDown);
}

void TCustomVeskButton::SetAllowAllUp(bool wert)
{
    if (FAllowAllUp == wert)
        return;
    FAllowAllUp = wert;
    // Each sibling passes it on in turn; the chain ends at buttons that have the value already.
    for (TVeskButton* knopf : Geschwister())
        if (knopf->FGroupIndex == FGroupIndex)
            knopf->SetAllowAllUp(wert);
}

void TCustomVeskButton::SetGroupIndex(std::int32_t wert)
{
    if (FGroupIndex == wert)
        return;
    FGroupIndex = wert;
    for (const TVeskButton* knopf : Knoepfe_Des_Parents()) {
        if (knopf->FGroupIndex == wert) {
            FAllowAllUp = knopf->FAllowAllUp;
            return;
        }
    }
}

// ---- Behaviour ----

void TCustomVeskButton::UpdateHot()
{
    if (PressIgnored)
        return;
    Maske_Nachfuehren();
    const QPoint p = mapFromGlobal(Mauszeiger().Position());
    // Column 0 and row 0 count as outside.
    const bool innen = (p.x() > 0 && p.x() < width() && p.y() > 0 && p.y() < height()) || Pressed;
    Hot = innen && (FButtMaske.isNull() || Ist_Schwarz(FButtMaske, p));
    if (!Hot)
        Mauszeiger().Form_Setzen(std::nullopt);
    Cursor_Anwenden();
}

void TCustomVeskButton::Cursor_Anwenden()
{
    if ((Hot || Pressed) && FCursor)
        setCursor(*FCursor);
    else
        unsetCursor();
}

void TCustomVeskButton::Bewegen(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos)
{
    UpdateHot();
    if (Hot) {
        Mauszeiger().Form_Setzen(FCursor);
        if (!HoverTimer) {
            HoverTimer = new QTimer(this);
            connect(HoverTimer, &QTimer::timeout, this, [this] { Bewegen({}, {}, QPoint(0, 0)); });
            HoverTimer->start(10);
        }
    } else {
        HoverTimer_Beenden();
        Mauszeiger().Form_Setzen(Formcursor(*this));
    }
    emit MouseMove(buttons, shift, pos);
    repaint();
}

void TCustomVeskButton::HoverTimer_Beenden()
{
    if (!HoverTimer)
        return;
    // This may run inside the timer's own tick: stop it now, free it after the tick.
    HoverTimer->stop();
    HoverTimer->deleteLater();
    HoverTimer = nullptr;
}

bool TCustomVeskButton::Kann_Fokus() const { return isVisible() && isEnabled(); }

// Windows makes a window active before a click reaches it. Under X the window manager's
// activation may arrive after the press: the button asks for it as well, and holds the focus once
// it is its window's focus widget. A button without Klickfokus leaves the focus where it is.
bool TCustomVeskButton::Fokus_Nehmen()
{
    if (!isActiveWindow())
        window()->activateWindow();
    if (!FKlickfokus)
        return true;
    if (window()->focusWidget() != this)
        setFocus(Qt::MouseFocusReason);
    return window()->focusWidget() == this;
}

void TCustomVeskButton::Druecken(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    PressIgnored = true;
    // Hot is not re-evaluated here: the last hover test counts.
    if (!Hot || !Fokus_Nehmen())
        return;
    if (button == Qt::LeftButton) {
        Pressed = true;
        PressIgnored = false;
    }
    emit MouseDown(button, shift, pos);
    repaint();
}

void TCustomVeskButton::Klick()
{
    UpdateHot();
    const bool vonTastatur = std::exchange(KeyboardClick, false);
    if (!((Hot && !PressIgnored) || vonTastatur))
        return;
    if (!Fokus_Nehmen())
        return;
    if (FButtTyp == TButtTyp::Schalter)
        Down_Merken(FGroupIndex == 0 || FAllowAllUp ? !FDown : true);
    if (FGroupIndex != 0 && FDown)
        Gruppe_Loesen();
    Pressed = false;
    repaint();
    Klick_Ausloesen();
}

// As the toolkit's action binding does: a click handler of the button's own runs instead of the
// bound action; without one, the action runs.
void TCustomVeskButton::Klick_Ausloesen()
{
    if (FAction && !isSignalConnected(QMetaMethod::fromSignal(&TCustomVeskButton::Click)))
        FAction->trigger();
    else
        emit Click();
}

void TCustomVeskButton::Loslassen(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    if (std::exchange(PressIgnored, false))
        return;
    UpdateHot();
    // Qt ends its mouse grab by itself when the last button is released.
    Pressed = false;
    Cursor_Anwenden();
    if (Hot)
        emit MouseUp(button, shift, pos);
    else
        Mauszeiger().Form_Setzen(Formcursor(*this));
    repaint();
}

void TCustomVeskButton::Klicken() { Tastaturklick(); }

void TCustomVeskButton::Tastaturklick()
{
    Hot = true;
    KeyboardClick = true;
    Klick();
}

bool TCustomVeskButton::Ist_Dialogtaste(const QKeyEvent& event) const
{
    const int taste = event.key();
    if (taste != Qt::Key_Return && taste != Qt::Key_Enter && taste != Qt::Key_Escape)
        return false;
    const bool ohneUmschalter = !(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    return ohneUmschalter && hasFocus() && Kann_Fokus();
}

void TCustomVeskButton::Fokuswechsel(QWidget* neu)
{
    // Only changes inside the button's own window count, as in a form of the original toolkit;
    // a dialog taking the focus leaves HasFocus as it was.
    if (!FTabStop || !neu || neu->window() != window())
        return;
    HasFocus = neu == this;
    if (HasFocus)
        Bewegen({}, {}, QPoint(0, 0));
}

// Without a normal face the size is the one asked for.
void TCustomVeskButton::Automatische_Groesse()
{
    if (FAutoSize && !FButtNormal.isNull()) {
        setFixedSize(FButtNormal.size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// ---- Qt events ----

void TCustomVeskButton::Kuerzel_Getippt()
{
    if (Kann_Fokus())
        Tastaturklick();
}

void TCustomVeskButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        KlickMarkiert = true;
    Druecken(event->button(), event->modifiers(), event->position().toPoint());
}

void TCustomVeskButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    Druecken(event->button(), event->modifiers(), event->position().toPoint());
}

void TCustomVeskButton::mouseMoveEvent(QMouseEvent* event)
{
    Bewegen(event->buttons(), event->modifiers(), event->position().toPoint());
}

void TCustomVeskButton::enterEvent(QEnterEvent* event)
{
    Bewegen(QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers(), event->position().toPoint());
}

void TCustomVeskButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && std::exchange(KlickMarkiert, false) && rect().contains(pos))
        Klick();
    Loslassen(event->button(), event->modifiers(), pos);
}

void TCustomVeskButton::keyPressEvent(QKeyEvent* event)
{
    const bool leertaste = event->text() == QStringLiteral(" ") && hasFocus();
    if (leertaste || Ist_Dialogtaste(*event)) {
        Tastaturklick();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TCustomVeskButton::focusInEvent(QFocusEvent* event)
{
    if (Fokus_Zwischen_Controls(*event)) {
        Hot = true;
        update();
    }
    QWidget::focusInEvent(event);
}

void TCustomVeskButton::focusOutEvent(QFocusEvent* event)
{
    if (Fokus_Zwischen_Controls(*event)) {
        Hot = false;
        update();
    }
    QWidget::focusOutEvent(event);
}

void TCustomVeskButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void TCustomVeskButton::resizeEvent(QResizeEvent*)
{
    // A face filled in place may have brought another size along.
    if (FAutoSize)
        Automatische_Groesse();
    Maske_Nachfuehren();
}

void TCustomVeskButton::Maske_Nachfuehren()
{
    if (size() != Maskengroesse)
        Maske_Strecken();
}

void TCustomVeskButton::Maske_Strecken()
{
    // The mask follows the button's size, so that its pixels match client coordinates. An empty
    // size would lose the mask for good, so it is kept as it is then.
    Maskengroesse = size();
    if (!FButtMaske.isNull() && !size().isEmpty())
        FButtMaske = FButtMaske.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    update();
}

// ---- Painting ----

void TCustomVeskButton::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, Bild()); }

QImage TCustomVeskButton::Bild() const
{
    const qreal verhaeltnis = devicePixelRatioF();
    QImage bild((QSizeF(size()) * verhaeltnis).toSize(), QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(palette().color(backgroundRole()));
    const TZustand zustand = Zustand();
    const QRect r = Textrechteck();
    {
        QPainter painter(&bild);
        Gesicht_Zeichnen(painter, zustand);
        if (FTextShow)
            Beschriftung_Zeichnen(painter, r, zustand);
    }
    Fokusrahmen_Zeichnen(bild, r, zustand);
    return bild;
}

// The dotted frames lie on the device pixels around the caption's place.
void TCustomVeskButton::Fokusrahmen_Zeichnen(QImage& bild, const QRect& r, TZustand zustand) const
{
    const qreal verhaeltnis = bild.devicePixelRatio();
    if (HasFocus && FTextShowFocus)
        TLeinwand(bild).Fokusrahmen(Geraetepixel(r.adjusted(-2, 0, 2, 0), verhaeltnis));
    if (Tastaturfokus.Sichtbar()) {
        const QRgb farbe = Farbe_Zu_QColor(Textdurchgaenge(zustand).back().Farbe).rgb();
        TLeinwand(bild).Punktrahmen(Geraetepixel(r.adjusted(-4, -2, 4, 2), verhaeltnis), farbe);
    }
}

TCustomVeskButton::TZustand TCustomVeskButton::Zustand() const
{
    const bool markiert = Hot && !Pressed;
    TZustand zustand = TZustand::Normal;
    if (markiert || (HasFocus && FButtShowFocus))
        zustand = TZustand::Markiert;
    if (markiert || (HasFocus && FTextShowFocus))
        zustand = TZustand::TextMarkiert;
    if (markiert || (HasFocus && FTextShowFocus && FButtShowFocus))
        zustand = TZustand::BeideMarkiert;
    if (FDown || (Hot && Pressed))
        zustand = TZustand::Gedrueckt;
    return zustand;
}

const QImage& TCustomVeskButton::Gesicht(TZustand zustand) const
{
    switch (zustand) {
    case TZustand::Markiert:
    case TZustand::BeideMarkiert:
        return FButtMarkiert.isNull() ? FButtNormal : FButtMarkiert;
    case TZustand::Gedrueckt:
        return FButtGedrueckt.isNull() ? FButtNormal : FButtGedrueckt;
    default:
        return FButtNormal;
    }
}

const QImage& TCustomVeskButton::Doppelgesicht(const QImage& gesicht) const
{
    if (&gesicht == &FButtMarkiert)
        return FDoppelgesichter.Markiert;
    if (&gesicht == &FButtGedrueckt)
        return FDoppelgesichter.Gedrueckt;
    return FDoppelgesichter.Normal;
}

void TCustomVeskButton::Gesicht_Zeichnen(QPainter& painter, TZustand zustand) const
{
    const QImage& gesicht = Gesicht(zustand);
    if (gesicht.isNull())
        return;
    const auto ohne = [this](const QImage& bild) { return FButtTransparent ? Ohne_Transparente_Farbe(bild) : bild; };
    Doppelbild_Zeichnen(painter, rect(), ohne(gesicht), ohne(Doppelgesicht(gesicht)));
}

QRect TCustomVeskButton::Textrechteck() const
{
    const int w = width();
    const int h = height();
    QRect r(FTextOffsetHorz, FTextOffsetVert, w - 2 * FTextOffsetHorz, h - 2 * FTextOffsetVert);
    const int breite = r.width();
    DrawText(font(), FCaption, r, Textformat(FAlignment, FTextWordWrap) | DT_CALCRECT);
    // Broken into lines, the caption keeps the rectangle's width and only grows downwards.
    if (FTextWordWrap)
        r.setWidth(breite);
    // Right and bottom edges as the Windows rectangle has them (one past the last pixel).
    const int rechts = r.x() + r.width();
    const int unten = r.y() + r.height();
    int dx = 0;
    int dy = 0;
    // A centred caption is centred between the left margin and the right edge.
    if (FAlignment == TAlignment::taCenter)
        dx = (w - rechts) / 2;
    else if (FAlignment == TAlignment::taRightJustify)
        dx = w - rechts - FTextOffsetHorz;
    if (FTextLayout == TTextLayout::tlCenter)
        dy = (h - unten) / 2;
    else if (FTextLayout == TTextLayout::tlBottom)
        dy = h - unten - FTextOffsetVert;
    return r.translated(dx, dy);
}

std::vector<TTextKopie> TCustomVeskButton::Textdurchgaenge(TZustand zustand) const
{
    if (!isEnabled())
        return Gesperrter_Text();
    const bool gedrueckt = zustand == TZustand::Gedrueckt;
    const bool markiert = !gedrueckt && zustand != TZustand::Normal;
    const TColor schatten = gedrueckt  ? FTextGedruecktShadowColor
                            : markiert ? FTextMarkiertShadowColor
                                       : FTextShadowColor;
    const TColor text = gedrueckt ? FTextGedruecktColor : markiert ? FTextMarkiertColor : FFontColor;
    std::vector<TTextKopie> durchgaenge = Effektkopien(FTextStyle, schatten, 1, 1);
    durchgaenge.push_back({0, 0, text});
    return durchgaenge;
}

void TCustomVeskButton::Beschriftung_Zeichnen(QPainter& painter, const QRect& r, TZustand zustand) const
{
    for (const TTextKopie& d : Textdurchgaenge(zustand)) {
        QRect ziel = r.translated(d.Dx, d.Dy);
        painter.setPen(Farbe_Zu_QColor(d.Farbe));
        DrawText(painter, font(), FCaption, ziel, Textformat(FAlignment, FTextWordWrap));
    }
}

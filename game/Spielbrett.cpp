/*
 * Shows the game board and turns the mouse and the board's keys into moves. The controller's cell
 * reports draw into the board picture and gather the changed image pixels in Geaendert. The
 * following board report then starts or ends a removal animation, repaints only that region scaled
 * to the widget, and sends the announcement for the screen reader. A click on a marked cell stores
 * the position before it in Entfernung, so that a board report made during that click animates
 * from it. Every key press and every mouse press or release first ends a running animation.
 */
#include "Spielbrett.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The cursor frame: a light line with a dark one on each side, visible on every stone colour.
constexpr int Rahmenbreite = 3;

// A frame of a light line with a dark one on each side, along the inside of r.
void Rahmen_Zeichnen(QPainter& maler, const QRect& r)
{
    // Antialiasing is off so that each one-pixel line falls on whole pixels. The -1 keeps the
    // outline inside r, because a one-pixel pen draws the rectangle one pixel wider and taller.
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setBrush(Qt::NoBrush);
    maler.setPen(QPen(Qt::black, 1));
    maler.drawRect(r.adjusted(0, 0, -1, -1));
    // With Rahmenbreite 3 this gives a dark line at inset 0, white lines at insets 1 and 2 and a
    // dark line at inset 3: four pixels on each side.
    maler.drawRect(r.adjusted(Rahmenbreite, Rahmenbreite, -1 - Rahmenbreite, -1 - Rahmenbreite));
    maler.setPen(QPen(Qt::white, 1));
    for (int i = 1; i < Rahmenbreite; ++i)
        maler.drawRect(r.adjusted(i, i, -1 - i, -1 - i));
}

// The cell's square in the board image.
QRect Bildzelle(TZelle zelle)
{
    // These are image pixels, not widget pixels: cell (2, 1) gives x 64, y 32, 32 × 32.
    return {zelle.Spalte * Zellengroesse, zelle.Zeile * Zellengroesse, Zellengroesse, Zellengroesse};
}

template <std::size_t N>
bool Eine_Von(const std::array<Qt::Key, N>& tasten, int taste)
{
    // taste is a plain int from QKeyEvent::key, compared against the Qt::Key entries.
    return std::find(tasten.begin(), tasten.end(), taste) != tasten.end();
}
} // namespace

TSpielbrett::TSpielbrett(const TSteinbilder& bilder, TSpielsteuerung& spielsteuerung, QWidget* parent)
    : QWidget(parent), Feldbild(bilder), Spielsteuerung(spielsteuerung)
{
    // The picture covers every pixel; the pointer shape follows moves without a button held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The board holds the keyboard focus, so that no command button catches Enter or Escape.
    setFocusPolicy(Qt::StrongFocus);
    Brettzugang_Einrichten();
    Steuerung_Verbinden();
    // Each animation step repaints the whole widget, and the end of the animation brings back the
    // still board.
    connect(&Uhr, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&Uhr, &QVariantAnimation::finished, this, &TSpielbrett::Animation_Beenden);
}

void TSpielbrett::Steuerung_Verbinden()
{
    connect(&Spielsteuerung, &TSpielsteuerung::Stein_Gezeichnet, this, &TSpielbrett::Stein_Zeichnen);
    connect(&Spielsteuerung, &TSpielsteuerung::Brett_Geaendert, this, &TSpielbrett::Spielfeld_Ausgeben);
    connect(&Spielsteuerung, &TSpielsteuerung::Tipp_Gezeigt, this, [this](int spalte, int zeile) {
        Marke_Setzen({spalte, zeile});
    });
}

void TSpielbrett::Stein_Zeichnen(int spalte, int zeile, std::uint8_t code)
{
    Feldbild.Stein_Zeichnen(spalte, zeile, code);
    // The changed area collects in image pixels until Spielfeld_Ausgeben shows it and clears it.
    Geaendert += Bildzelle({spalte, zeile});
}

void TSpielbrett::Spielfeld_Ausgeben()
{
    // Entfernung holds a value only while Zelle_Klicken is running. So only a board report made
    // during the player's own click animates. Any other change ends a running animation.
    if (Entfernung) {
        Animation_Starten(*Entfernung);
        Entfernung.reset();
    } else
        Animation_Beenden();
    Bereich_Aktualisieren(Geaendert);
    Geaendert = QRegion();
    // The announcement goes out after every board report and includes the cursor's cell.
    Ansage.Brett_Melden(Regeln(), Markenzelle);
}

void TSpielbrett::Animation_Setzen(bool an)
{
    Animiert = an;
    if (!an)
        Animation_Beenden();
}

void TSpielbrett::Animation_Starten(const TSpielstand& vorher)
{
    Ablauf.emplace(vorher);
    // Stopping first makes a new removal restart the clock from zero, even if an earlier one is
    // still running.
    Uhr.stop();
    Uhr.setStartValue(0);
    // The start and end values and the duration are the same number, so currentTime in paintEvent
    // can be passed straight to Ablauf->Bild.
    Uhr.setEndValue(Ablauf->Dauer());
    Uhr.setDuration(Ablauf->Dauer());
    Uhr.start();
    update();
}

void TSpielbrett::Animation_Beenden()
{
    // This is called on every key and mouse press, so it does nothing (and asks for no repaint)
    // when no animation runs.
    if (!Ablauf)
        return;
    Ablauf.reset();
    Uhr.stop();
    update();
}

void TSpielbrett::Alles_Zeigen()
{
    Feldbild.Alles_Zeichnen(Regeln());
    Geaendert = QRegion(Feldbild.Grundbild().rect());
    Spielfeld_Ausgeben();
}

void TSpielbrett::Bereich_Aktualisieren(const QRegion& bildbereich)
{
    // Example: at 1472 × 960, sx = sy = 2. Image pixels x 64..95 become widget x 127..193, because
    // the spare pixel on each side covers the rounding.
    const double sx = double(width()) / Spielfeldbreite;
    const double sy = double(height()) / Spielfeldhoehe;
    QRegion flaeche;
    for (const QRect& r : bildbereich) {
        const QPoint oben(int(std::floor(r.left() * sx)) - 1, int(std::floor(r.top() * sy)) - 1);
        const QPoint unten(int(std::ceil((r.right() + 1) * sx)) + 1, int(std::ceil((r.bottom() + 1) * sy)) + 1);
        flaeche += QRect(oben, unten);
    }
    // The spare pixels can reach past the widget, so the area is clipped to it.
    update(flaeche.intersected(rect()));
}

void TSpielbrett::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    // An animation frame is drawn whole; the still board redraws only the cells that meet the
    // paint event's rectangle.
    if (Ablauf)
        Feldbild.Bewegung_Zeichnen(maler, size(), Ablauf->Bild(Uhr.currentTime()));
    else
        Feldbild.Zeichnen(maler, size(), event->rect());
    if (Marke_Sichtbar())
        Marke_Zeichnen(maler);
    if (Tastaturfokus.Sichtbar())
        Rahmen_Zeichnen(maler, rect());
}

// The cell as the board shows it, in the paint box's pixels.
QRect TSpielbrett::Zellfeld(TZelle zelle) const { return Zellrechteck(zelle.Spalte, zelle.Zeile, size()); }

void TSpielbrett::Marke_Zeichnen(QPainter& maler) const { Rahmen_Zeichnen(maler, Zellfeld(Markenzelle)); }

void TSpielbrett::Marke_Setzen(TZelle zelle)
{
    // The old cell's square is taken before the change, so both the old and the new cell are
    // repainted. The announcement is sent even when the cursor is hidden.
    const QRect alt = Bildzelle(Markenzelle);
    Markenzelle = zelle;
    if (Marke_Sichtbar())
        Bereich_Aktualisieren(QRegion(alt) + Bildzelle(zelle));
    Ansage.Marke_Melden(zelle);
}

void TSpielbrett::Marke_Bewegen(int taste)
{
    TZelle ziel = Markenzelle;
    switch (taste) {
    case Qt::Key_Left:
        // The cursor is clamped at the edges. A key press at the edge still makes the cursor
        // visible and sends the announcement for the same cell.
        ziel.Spalte = std::max(ziel.Spalte - 1, 0);
        break;
    case Qt::Key_Right:
        ziel.Spalte = std::min(ziel.Spalte + 1, Spaltenanzahl - 1);
        break;
    case Qt::Key_Up:
        ziel.Zeile = std::max(ziel.Zeile - 1, 0);
        break;
    case Qt::Key_Down:
        ziel.Zeile = std::min(ziel.Zeile + 1, Letzte_Zeile);
        break;
    default:
        return;
    }
    Sichtbar = true;
    Marke_Setzen(ziel);
}

void TSpielbrett::keyPressEvent(QKeyEvent* event)
{
    // This runs for every key, even keys that go on to QWidget.
    Animation_Beenden();
    const int taste = event->key();
    if (Eine_Von(Markentasten, taste))
        Marke_Bewegen(taste);
    else if (Eine_Von(Klicktasten, taste))
        Zelle_Klicken(Markenzelle);
    else if (Eine_Von(Abbruchtasten, taste))
        Spielsteuerung.Auswahl_Abbrechen();
    else
        QWidget::keyPressEvent(event);
}

void TSpielbrett::mousePressEvent(QMouseEvent* event)
{
    Animation_Beenden();
    // A press only ends the animation; the move itself is made on release.
    QWidget::mousePressEvent(event);
}

void TSpielbrett::mouseReleaseEvent(QMouseEvent* event)
{
    Animation_Beenden();
    const QPoint punkt = event->position().toPoint();
    // MouseUp is sent for every button, the left one after it has already played.
    if (event->button() == Qt::LeftButton)
        Image1MouseUp(punkt);
    emit MouseUp(event->button(), punkt);
}

void TSpielbrett::Image1MouseUp(QPoint punkt)
{
    // Zelle_Finden uses a rounded grid, so a click near a cell edge can hit the cell next to the
    // one drawn.
    const std::optional<TZelle> zelle = Zelle_Finden(punkt, size());
    if (!zelle)
        return;
    Marke_Setzen(*zelle);
    Zelle_Klicken(*zelle);
}

void TSpielbrett::Zelle_Klicken(TZelle zelle)
{
    // Only the player's own removals move; the replay of the computer's line steps as it is.
    if (Animiert && !Spielsteuerung.Spielende() && !Spielsteuerung.Zeigt_Loesung()
        && Ist_Markiert(Regeln().Code(zelle.Spalte, zelle.Zeile)))
        Entfernung = Regeln().Spielstand();
    Spielsteuerung.Zelle_Klicken(zelle.Spalte, zelle.Zeile);
    Entfernung.reset();
}

void TSpielbrett::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is on, so the pointer shape updates on every move, not only while a button is
    // held.
    setCursor(Zeigerform(Regeln(), event->position().toPoint(), size()));
}

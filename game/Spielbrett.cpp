#include "Spielbrett.h"

#include "Spielfeldansicht.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TSpielbrett::TSpielbrett(const TSpielfeldansicht& ansicht, QWidget* parent) : QWidget(parent), Ansicht(ansicht)
{
    // The picture covers every pixel; the pointer shape follows moves without a button held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The board holds the keyboard focus, so that no command button catches Enter or Escape.
    setFocusPolicy(Qt::StrongFocus);
}

void TSpielbrett::Bereich_Aktualisieren(const QRegion& bildbereich)
{
    const double sx = double(width()) / Spielfeldbreite;
    const double sy = double(height()) / Spielfeldhoehe;
    QRegion flaeche;
    for (const QRect& r : bildbereich) {
        const QPoint oben(int(std::floor(r.left() * sx)) - 1, int(std::floor(r.top() * sy)) - 1);
        const QPoint unten(int(std::ceil((r.right() + 1) * sx)) + 1, int(std::ceil((r.bottom() + 1) * sy)) + 1);
        flaeche += QRect(oben, unten);
    }
    update(flaeche.intersected(rect()));
}

void TSpielbrett::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    Ansicht.Zeichnen(maler, size(), event->rect());
}

void TSpielbrett::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->button(), event->position().toPoint());
}

void TSpielbrett::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(event->position().toPoint());
}

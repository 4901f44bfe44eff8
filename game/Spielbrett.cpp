#include "Spielbrett.h"

#include "Spielfeldansicht.h"

#include <QMouseEvent>
#include <QPainter>

TSpielbrett::TSpielbrett(const TSpielfeldansicht& ansicht, QWidget* parent) : QWidget(parent), Ansicht(ansicht)
{
    // The picture covers every pixel; the pointer shape follows moves without a button held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TSpielbrett::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    Ansicht.Zeichnen(maler, size());
}

void TSpielbrett::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->button(), event->position().toPoint());
}

void TSpielbrett::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(event->position().toPoint());
}

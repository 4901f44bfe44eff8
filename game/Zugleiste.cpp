/*
 * A press hands the drag to the window system when it takes it; otherwise Griff keeps the
 * pointer's offset from the window, and each move puts the window at pointer minus Griff until
 * release.
 */
#include "Zugleiste.h"

#include <QMouseEvent>
#include <QWindow>

TZugleiste::TZugleiste(QWidget* parent, std::function<bool()> gesperrt) : QWidget(parent), Gesperrt(std::move(gesperrt))
{
}

void TZugleiste::mousePressEvent(QMouseEvent* event)
{
    if (Gesperrt())
        return;
    QWindow* fenster = window()->windowHandle();
    if (fenster && fenster->startSystemMove())
        return;
    Zieht = true;
    Griff = event->globalPosition().toPoint() - window()->pos();
}

void TZugleiste::mouseMoveEvent(QMouseEvent* event)
{
    if (Zieht)
        window()->move(event->globalPosition().toPoint() - Griff);
}

void TZugleiste::mouseReleaseEvent(QMouseEvent*) { Zieht = false; }

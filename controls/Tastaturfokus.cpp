/*
 * Installs itself as an event filter on the control and tracks whether Tab or Shift+Tab brought
 * the focus; mouse presses clear that, and each change repaints the control.
 */
#include "Tastaturfokus.h"

#include <QFocusEvent>
#include <QWidget>

bool Fokus_Zwischen_Controls(const QFocusEvent& ereignis)
{
    return ereignis.reason() != Qt::ActiveWindowFocusReason && ereignis.reason() != Qt::PopupFocusReason;
}

TTastaturfokus::TTastaturfokus(QWidget& control) : Control(control) { control.installEventFilter(this); }

bool TTastaturfokus::eventFilter(QObject*, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const auto& fokus = static_cast<const QFocusEvent&>(*ereignis);
        const bool vonTastatur = fokus.reason() == Qt::TabFocusReason || fokus.reason() == Qt::BacktabFocusReason;
        // Focus taken by a pop-up or another window and given back leaves the state unchanged.
        if (Fokus_Zwischen_Controls(fokus))
            Setzen(fokus.gotFocus() && vonTastatur);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Setzen(false);
        break;
    default:
        break;
    }
    // The control still receives every event.
    return false;
}

void TTastaturfokus::Setzen(bool sichtbar)
{
    if (Gezeigt == sichtbar)
        return;
    Gezeigt = sichtbar;
    Control.update();
}

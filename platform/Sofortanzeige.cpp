#include "Sofortanzeige.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int Hoechstwartezeit = 2000;

} // namespace

void Zeigen_Und_Malen(QWidget& fenster)
{
    fenster.show();
    const QWindow* handle = fenster.windowHandle();
    // Ends the wait, and wakes it, when the window system stays silent.
    QTimer frist;
    frist.setSingleShot(true);
    frist.start(Hoechstwartezeit);
    while (!handle->isExposed() && frist.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    fenster.repaint();
}

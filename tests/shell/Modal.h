#pragma once
// Driving modal dialogs from a test: the step runs inside the dialog's own event loop, as soon as
// a modal dialog of the wanted type is the active one.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

// Runs `schritt` with the active modal dialog once it is a T, looking at once and then every
// 10 ms, also while the program waits for work of its own with the event loop running. Gives up
// after `versuche` looks (at least ten seconds by default, so that only a broken build reaches it)
// and then closes whatever modal dialog is open, so that a test fails instead of hanging. The step
// is dropped when `kontext` goes away first.
template <typename T>
void Bei_Modal(std::function<void(T&)> schritt, QObject* kontext = qApp, int versuche = 1000, int abstand_ms = 0)
{
    QTimer::singleShot(abstand_ms, kontext, [schritt = std::move(schritt), kontext, versuche] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()))
            schritt(*dialog);
        else if (versuche > 0)
            Bei_Modal<T>(schritt, kontext, versuche - 1, 10);
        else if (QWidget* anderer = QApplication::activeModalWidget())
            anderer->close();
    });
}

// Shows the dialog modally once for each way of closing it (a step on the open dialog); gives the
// index of the first way that found the dialog not shown or left it open, -1 when all closed it.
template <typename T>
int Erster_Weg_Der_Nicht_Schliesst(T& dialog, const std::vector<std::function<void(T&)>>& wege)
{
    for (int i = 0; i < int(wege.size()); ++i) {
        bool gezeigt = false;
        Bei_Modal<T>([&](T& offen) {
            gezeigt = offen.isVisible();
            wege[std::size_t(i)](offen);
        });
        dialog.exec();
        if (!gezeigt || dialog.isVisible())
            return i;
    }
    return -1;
}

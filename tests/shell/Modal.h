#pragma once
// Driving modal dialogs from a test: the step runs inside the dialog's own event loop, as soon as
// a modal dialog of the wanted type is the active one.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `schritt` with the active modal dialog once it is a T. Gives up after `versuche` turns of
// the event loop and then closes whatever modal dialog is open, so that a test fails instead of
// hanging. The step is dropped when `kontext` goes away first.
template <typename T>
void Bei_Modal(std::function<void(T&)> schritt, QObject* kontext = qApp, int versuche = 200)
{
    QTimer::singleShot(0, kontext, [schritt = std::move(schritt), kontext, versuche] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()))
            schritt(*dialog);
        else if (versuche > 0)
            Bei_Modal<T>(schritt, kontext, versuche - 1);
        else if (QWidget* anderer = QApplication::activeModalWidget())
            anderer->close();
    });
}

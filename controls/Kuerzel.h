#pragma once
// The Alt accelerator of a control's caption: the character after its first single ampersand,
// typed with Alt. It is a shortcut of the control's window, so it reaches a control that does not
// hold the focus. The character is compared without regard to case, so Alt with Shift types it
// as well. The accelerator watches the control's events itself and calls back when it is typed,
// so the control needs no event handler of its own for it.

#include <QList>
#include <QObject>

#include <functional>

class QEvent;
class QString;
class QWidget;

class TKuerzel : public QObject {
public:
    // `nurErsterDruck`: a held key's repetitions do not count. `ausloesen` runs when the
    // accelerator is typed.
    TKuerzel(QWidget& control, bool nurErsterDruck, std::function<void()> ausloesen);

    // Takes the caption's accelerator in place of the previous one; a caption without one, or
    // `aktiv` false, leaves none.
    void Anmelden(const QString& caption, bool aktiv = true);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QWidget& Control;
    bool NurErsterDruck;
    std::function<void()> Ausloesen;
    QList<int> Ids;
};

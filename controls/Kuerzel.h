#pragma once
// The Alt accelerator of a control's caption: the character after its first single ampersand,
// typed with Alt. It is a shortcut of the control's window, so it reaches a control that does not
// hold the focus. The character is compared without regard to case, so Alt with Shift types it
// as well.

#include <QList>

class QEvent;
class QString;
class QWidget;

class TKuerzel {
public:
    // `nurErsterDruck`: a held key's repetitions do not count.
    TKuerzel(QWidget& control, bool nurErsterDruck) : Control(control), NurErsterDruck(nurErsterDruck) {}
    TKuerzel(const TKuerzel&) = delete;
    TKuerzel& operator=(const TKuerzel&) = delete;

    // Takes the caption's accelerator in place of the previous one; a caption without one, or
    // `aktiv` false, leaves none.
    void Anmelden(const QString& caption, bool aktiv = true);
    // Whether the event is this accelerator being typed.
    bool Getroffen(const QEvent& event) const;

private:
    QWidget& Control;
    bool NurErsterDruck;
    QList<int> Ids;
};

#pragma once
// Whether a control shows that it holds the keyboard focus. It shows it only once the player moved
// the focus there with Tab or Shift+Tab, as browsers show a visible focus: a mouse press on the
// control hides it again, so that a game played by mouse never shows a focus frame. Focus that a
// pop-up or another window takes away and gives back keeps the state it had. It watches the
// control's events itself and repaints the control when the state changes; the control holds it
// as a member.

#include <QObject>

class QFocusEvent;
class QWidget;

// Whether the focus moved between controls, rather than going to a pop-up or another window and
// coming back.
bool Fokus_Zwischen_Controls(const QFocusEvent& Ereignis);

class TTastaturfokus : public QObject {
public:
    explicit TTastaturfokus(QWidget& Control);

    // The control holds the focus that the keyboard brought.
    bool Sichtbar() const { return Gezeigt; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Setzen(bool sichtbar);

    QWidget& Control;
    bool Gezeigt = false;
};

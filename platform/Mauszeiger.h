#pragma once
// The application's mouse pointer as the controls see it: where it stands on the screen, read from
// QCursor::pos() unless a test feeds it from a function of its own, and the one application-wide
// pointer shape that the buttons set like a single global value of the old toolkit. There is one
// per program (Mauszeiger()); it holds the state that would otherwise sit at file level in the
// controls.

#include <QCursor>
#include <QPoint>

#include <functional>
#include <optional>

class TMauszeiger {
public:
    using TQuelle = std::function<QPoint()>;

    // The pointer's screen position, from the source set or else from QCursor::pos().
    QPoint Position() const;
    // Where Position reads from; an empty function restores QCursor::pos(). Tests drive the
    // pointer through it.
    void Quelle_Setzen(TQuelle Quelle);

    // The application-wide pointer shape; none means the default. At most one entry of Qt's
    // override stack is ours, so that the stack stays balanced.
    void Form_Setzen(const std::optional<QCursor>& Form);

private:
    TQuelle Quelle;
    bool Ueberschrieben = false;
};

// The program's one pointer.
TMauszeiger& Mauszeiger();

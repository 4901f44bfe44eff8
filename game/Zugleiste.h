#pragma once
// The invisible strip along the top of the title by which the player drags the frameless window.
// The window manager moves the window where it can; without one the strip moves it by the
// pointer's own movement.

#include <QPoint>
#include <QWidget>

#include <functional>

class TZugleiste : public QWidget {
public:
    // While Gesperrt gives true (the window is maximised) a press does nothing.
    TZugleiste(QWidget* parent, std::function<bool()> Gesperrt);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<bool()> Gesperrt;
    bool Zieht = false;
    // Pointer position relative to the window's top-left corner at the press.
    QPoint Griff;
};

#pragma once
// The paint box PB: shows the board view's picture stretched over its whole area and reports
// mouse releases and pointer moves in its own pixels. It holds no game state.

#include <QWidget>

class TSpielfeldansicht;

class TSpielbrett : public QWidget {
    Q_OBJECT

public:
    TSpielbrett(const TSpielfeldansicht& Ansicht, QWidget* parent);

signals:
    void MouseUp(Qt::MouseButton Button, QPoint Punkt);
    void MouseMove(QPoint Punkt);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const TSpielfeldansicht& Ansicht;
};

#pragma once
// The paint box PB: shows the board view's board over its whole area and reports
// mouse releases and pointer moves in its own pixels. It holds no game state.

#include <QRegion>
#include <QWidget>

class TSpielfeldansicht;

class TSpielbrett : public QWidget {
    Q_OBJECT

public:
    TSpielbrett(const TSpielfeldansicht& Ansicht, QWidget* parent);

    // Asks for a repaint of the parts of the paint box that show the given region of the board
    // image, with a pixel to spare for the rounding of the stretch.
    void Bereich_Aktualisieren(const QRegion& Bildbereich);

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

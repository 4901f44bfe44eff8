#pragma once
// The paint box PB: shows the board view's board over its whole area and reports
// mouse releases and pointer moves in its own pixels. It holds no game state, only the keyboard
// cursor: the arrow keys move it over the cells, Space and Enter report its cell, Escape is
// reported as well.

#include "Spielfeldansicht.h"

#include <QRegion>
#include <QWidget>

class TSpielbrett : public QWidget {
    Q_OBJECT

public:
    TSpielbrett(const TSpielfeldansicht& Ansicht, QWidget* parent);

    // Asks for a repaint of the parts of the paint box that show the given region of the board
    // image, with a pixel to spare for the rounding of the stretch.
    void Bereich_Aktualisieren(const QRegion& Bildbereich);

    // The cell of the keyboard cursor; it starts on column 12, bottom row.
    TZelle Marke() const { return Markenzelle; }
    void Marke_Setzen(TZelle Zelle);
    // The cursor is drawn only once an arrow key has moved it, so a mouse player never sees it.
    bool Marke_Sichtbar() const { return Sichtbar; }
    // An arrow key: the cursor moves one cell and stops at the edges.
    void Marke_Bewegen(int Taste);

signals:
    void MouseUp(Qt::MouseButton Button, QPoint Punkt);
    void MouseMove(QPoint Punkt);
    // Space or Enter on the cursor's cell.
    void Zelle_Gewaehlt(TZelle Zelle);
    void Abgebrochen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Marke_Zeichnen(QPainter& Maler) const;
    QRect Zellfeld(TZelle Zelle) const;

    const TSpielfeldansicht& Ansicht;
    TZelle Markenzelle{Mittelspalte, Letzte_Zeile};
    bool Sichtbar = false;
};

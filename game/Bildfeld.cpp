/*
 * Holds a picture and its double and paints both through Doppelbild_Zeichnen, either over the
 * whole widget or at the picture's own size.
 */
#include "Bildfeld.h"

#include "Doppelbild.h"

#include <QPainter>

TBildfeld::TBildfeld(QWidget* parent, bool stretch) : QWidget(parent), Stretch(stretch) {}

void TBildfeld::SetPicture(const QImage& bild, const QImage& doppelt)
{
    Bild = bild;
    Doppelt = doppelt;
    update();
}

void TBildfeld::paintEvent(QPaintEvent*)
{
    if (Bild.isNull())
        return;
    QPainter maler(this);
    Doppelbild_Zeichnen(maler, Stretch ? rect() : QRect(QPoint(0, 0), Bild.size()), Bild, Doppelt);
}

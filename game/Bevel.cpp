/*
 * Paints the widget's one-pixel raised bevel around its whole rectangle.
 */
#include "Bevel.h"

#include "Kanten.h"

#include <QPainter>

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    QRect r = rect();
    Frame3D(maler, r, clBtnHighlight, clBtnShadow, 1);
}

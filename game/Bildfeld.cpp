#include "Bildfeld.h"

#include <QPainter>

TBildfeld::TBildfeld(QWidget* parent, bool stretch) : QWidget(parent), Stretch(stretch) {}

void TBildfeld::SetPicture(const QImage& bild)
{
    Bild = bild;
    update();
}

void TBildfeld::paintEvent(QPaintEvent*)
{
    if (Bild.isNull())
        return;
    QPainter maler(this);
    if (Stretch)
        maler.drawImage(rect(), Bild);
    else
        maler.drawImage(0, 0, Bild);
}

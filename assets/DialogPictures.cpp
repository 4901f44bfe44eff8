#include "DialogPictures.h"

#include "Palette.h"
#include "Shading.h"

#include <QPainter>

using Shading::mix;

namespace DialogPictures {

namespace {

// A square stone with a raised edge: light on the upper left, shadow on the lower right.
void paintTile(QPainter& painter, const QRect& cell, const QColor& base)
{
    painter.fillRect(cell, base);
    painter.fillRect(cell.left(), cell.top(), cell.width(), 1, mix(base, Qt::white, 0.55));
    painter.fillRect(cell.left(), cell.top(), 1, cell.height(), mix(base, Qt::white, 0.4));
    painter.fillRect(cell.left(), cell.bottom(), cell.width(), 1, mix(base, Qt::black, 0.5));
    painter.fillRect(cell.right(), cell.top() + 1, 1, cell.height() - 1, mix(base, Qt::black, 0.4));
}

} // namespace

QImage icon()
{
    // Colour indices laid out like a corner of a dealt board, with a few neighbours alike.
    constexpr int Pattern[4][4] = {{0, 1, 1, 2}, {4, 0, 1, 3}, {2, 4, 0, 0}, {3, 2, 4, 1}};
    QImage image = Shading::canvas(32, 32);
    QPainter painter(&image);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            paintTile(painter, QRect(column * 8, row * 8, 7, 7), Palette::Stones[Pattern[row][column]]);
    return image;
}

QImage logo()
{
    struct Ball {
        QPointF centre;
        int colour;
    };
    constexpr double Radius = 6.8;
    const Ball pyramid[] = {{{30, 8}, 1},  {{23, 20.5}, 3}, {{37, 20.5}, 0},
                            {{16, 33}, 2}, {{30, 33}, 4},   {{44, 33}, 0}};
    QImage image = Shading::canvas(60, 41);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A soft shadow on the ground under the bottom row.
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(QPointF(31, 38.5), 24, 2.5);
    for (const Ball& ball : pyramid)
        Shading::paintSphere(painter, ball.centre, Radius, Palette::Stones[ball.colour]);
    return image;
}

} // namespace DialogPictures

#include "SplashScene.h"

#include "Palette.h"
#include "Shading.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

using Shading::mix;

namespace SplashScene {

namespace {

constexpr int Columns = 9;
constexpr int Rows = 7;
constexpr double StoneRadius = 0.46; // in board cells

// A pinhole camera above the near edge of the board, looking down at it.
struct Camera {
    double focal = 135.0;
    double distance = 6.0;
    double height = 9.0;
    double horizon = -54.0;

    // Board coordinates: x across (0 in the middle), z away from the viewer (0 at the near edge).
    double scale(double z) const { return focal / (z + distance); }
    QPointF project(double x, double z) const { return {Width / 2.0 + x * scale(z), horizon + height * scale(z)}; }
};

// The stones of the scene; the group of green stones around the middle is highlighted.
int colourAt(int column, int row)
{
    const bool group =
        (row == 2 && column >= 3 && column <= 5) || (row == 3 && column == 4) || (row == 1 && column == 4);
    if (group)
        return 2;
    const int colour = static_cast<int>((Shading::grain(row * 31 + column * 7 + 5) + 1.0) * 2.5) % 5;
    return colour == 2 ? 4 : colour;
}

bool highlightedAt(int column, int row)
{
    return colourAt(column, row) == 2 && row >= 1 && row <= 3 && column >= 3 && column <= 5;
}

void paintBackdrop(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0.0, QColor(4, 6, 12));
    sky.setColorAt(0.55, Palette::FrameBody);
    sky.setColorAt(1.0, Palette::FrameDeep);
    painter.fillRect(0, 0, Width, Height, sky);
    QColor light = Palette::Glow;
    light.setAlpha(40);
    Shading::paintGlow(painter, {Width * 0.5, 40}, 0, 140, light);
}

void paintBoard(QPainter& painter, const Camera& camera)
{
    const double half = Columns / 2.0 + 0.15;
    const QPointF corners[] = {camera.project(-half, -0.15), camera.project(half, -0.15),
                               camera.project(half, Rows + 0.15), camera.project(-half, Rows + 0.15)};
    QLinearGradient surface(0, corners[2].y(), 0, corners[0].y());
    surface.setColorAt(0.0, QColor(8, 10, 14));
    surface.setColorAt(1.0, QColor(24, 28, 36));
    painter.setRenderHint(QPainter::Antialiasing);
    // The board is a slab: its front face shows below the near edge.
    const QPointF thickness(0, 7);
    const QPointF front[] = {corners[0], corners[1], corners[1] + thickness, corners[0] + thickness};
    QLinearGradient side(0, corners[0].y(), 0, corners[0].y() + thickness.y());
    side.setColorAt(0.0, Palette::FrameRaised);
    side.setColorAt(1.0, Palette::FrameShadow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(side);
    painter.drawPolygon(front, 4);
    painter.setPen(QPen(Palette::FrameEdge, 1.0));
    painter.setBrush(surface);
    painter.drawPolygon(corners, 4);
    // The near edge catches the light.
    painter.setPen(QPen(Palette::SteelMid, 1.2));
    painter.drawLine(corners[0], corners[1]);
}

void paintStone(QPainter& painter, const Camera& camera, int column, int row)
{
    const double x = column - (Columns - 1) / 2.0;
    const double z = row + 0.5;
    const double radius = StoneRadius * camera.scale(z);
    const QPointF ground = camera.project(x, z);
    const QPointF centre = ground - QPointF(0, radius * 0.75);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawEllipse(ground + QPointF(radius * 0.35, 0), radius * 1.05, radius * 0.45);
    QColor base = Palette::Stones[colourAt(column, row)];
    if (highlightedAt(column, row)) {
        QColor halo = mix(base, Qt::white, 0.4);
        halo.setAlpha(120);
        Shading::paintGlow(painter, centre, radius, radius * 1.7, halo);
        base = mix(base, Qt::white, 0.3);
    }
    Shading::paintSphere(painter, centre, radius, base);
}

void paintVignette(QPainter& painter)
{
    QRadialGradient shade(QPointF(Width / 2.0, Height * 0.55), Width * 0.75);
    shade.setColorAt(0.6, Qt::transparent);
    shade.setColorAt(1.0, QColor(0, 0, 0, 150));
    painter.fillRect(0, 0, Width, Height, shade);
}

} // namespace

QImage paint()
{
    QImage image = Shading::canvas(Width, Height, Qt::black);
    QPainter painter(&image);
    const Camera camera;
    paintBackdrop(painter);
    paintBoard(painter, camera);
    // Far rows first, so that nearer stones cover the ones behind them.
    for (int row = Rows - 1; row >= 0; --row)
        for (int column = 0; column < Columns; ++column)
            paintStone(painter, camera, column, row);
    paintVignette(painter);
    return image;
}

} // namespace SplashScene

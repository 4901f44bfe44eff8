/*
 * Paints a command-button face for one of three states and the matching mask. face starts from a
 * column-toned panel background, then draws the rounded bar filled by barFill, its edges by
 * paintEdges and finally the lamp by paintLamp, so the lamp lies on top. All of these share the
 * file-scope Bar rectangle and Lamp point. mask fills the same bar shape, slightly widened, in
 * black on white.
 */
#include "CommandButton.h"

#include "FrameTones.h"
#include "Palette.h"
#include "Shading.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using Shading::mix;

namespace CommandButton {

namespace {

// Inset by 2.5 on each side, the bar's 1-pixel outline falls on pixel centres; at 154 × 30 the bar
// spans 149 × 25.
const QRectF Bar(2.5, 2.5, Width - 5.0, Height - 5.0);
// The lamp centre sits 13.5 pixels from the left edge on the horizontal midline, at y = 15 for a
// height of 30.
const QPointF Lamp(13.5, Height / 2.0);

QPainterPath barPath(const QRectF& rect)
{
    QPainterPath path;
    // A corner radius of half the height turns both short ends into full semicircles.
    path.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    return path;
}

QLinearGradient verticalGradient(std::initializer_list<std::pair<double, QColor>> stops)
{
    // The gradient runs from the bar's top to its bottom, so stop offsets 0 and 1 fall on Bar's
    // edges rather than the image's.
    QLinearGradient gradient(0, Bar.top(), 0, Bar.bottom());
    for (const auto& [at, colour] : stops)
        gradient.setColorAt(at, colour);
    return gradient;
}

QLinearGradient barFill(ButtonState state)
{
    using namespace Palette;
    switch (state) {
    case ButtonState::Normal:
        return verticalGradient({{0.0, SteelLight},
                                 {0.48, SteelMid},
                                 {0.55, mix(SteelMid, SteelDark, 0.6)},
                                 {1.0, mix(SteelMid, SteelLight, 0.5)}});
    case ButtonState::Marked:
        return verticalGradient({{0.0, QColor(40, 104, 150)}, {0.5, QColor(22, 66, 104)}, {1.0, QColor(12, 38, 64)}});
    case ButtonState::Pressed:
        // Pressed falls through to the return after the switch, which also serves any value
        // outside the three named states.
        break;
    }
    return verticalGradient({{0.0, SteelDark}, {0.6, SteelMid}, {1.0, mix(SteelMid, SteelLight, 0.4)}});
}

QColor lampColour(ButtonState state)
{
    switch (state) {
    case ButtonState::Normal:
        return mix(Palette::Glow, Palette::FrameDeep, 0.75);
    case ButtonState::Marked:
        return Palette::Glow;
    case ButtonState::Pressed:
        break;
    }
    return Palette::Ember;
}

void paintLamp(QPainter& painter, ButtonState state)
{
    const QColor colour = lampColour(state);
    // Only the lit lamps of Marked and Pressed get a halo; the Normal lamp is a bare sphere.
    if (state != ButtonState::Normal) {
        QColor halo = colour;
        halo.setAlpha(150);
        Shading::paintGlow(painter, Lamp, 3.0, 7.0, halo);
    }
    Shading::paintSphere(painter, Lamp, 3.4, colour);
}

// Edges: a lit rim for the marked bar, a bright top edge on the raised bar, a shadow inside the
// sunken one.
void paintEdges(QPainter& painter, ButtonState state)
{
    const QPainterPath inner = barPath(Bar.adjusted(1, 1, -1, -1));
    painter.setBrush(Qt::NoBrush);
    switch (state) {
    case ButtonState::Normal:
        // Clipping to the band from the image top to six pixels below Bar.top() keeps only the
        // upper arc of the inner outline.
        painter.setClipRect(QRectF(0, 0, Width, Bar.top() + 6));
        painter.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
        painter.drawPath(inner);
        // Clipping is switched off again because paintLamp paints next with the same painter.
        painter.setClipping(false);
        break;
    case ButtonState::Marked:
        painter.setPen(QPen(Palette::Glow, 1.2));
        painter.drawPath(inner);
        break;
    case ButtonState::Pressed:
        // With the outline shifted down by 1.5 and right by 0.5 and clipped to the bar, the wide
        // dark pen shows only along the inner upper and left edges.
        painter.setClipPath(barPath(Bar));
        painter.setPen(QPen(QColor(0, 0, 0, 120), 3.0));
        painter.drawPath(barPath(Bar.translated(0.5, 1.5)));
        painter.setClipping(false);
        break;
    }
}

} // namespace

QImage face(ButtonState state)
{
    QImage image = FrameTones::columns(Width, Height, FrameTones::panel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 3-pixel halo is drawn before the bar, so the bar's fill covers the stroke's inner half
    // and only the outer glow stays visible.
    if (state == ButtonState::Marked) {
        QColor halo = Palette::Glow;
        halo.setAlpha(70);
        painter.setPen(QPen(halo, 3.0));
        painter.drawPath(barPath(Bar));
    }
    painter.setPen(QPen(Palette::FrameShadow, 1.0));
    painter.setBrush(barFill(state));
    painter.drawPath(barPath(Bar));
    paintEdges(painter, state);
    paintLamp(painter, state);
    return image;
}

QImage mask()
{
    QImage image = Shading::canvas(Width, Height, Qt::white);
    QPainter painter(&image);
    // Widening by half a pixel on each side lets the black area also cover the half of the bar's
    // 1-pixel outline that lies outside Bar.
    painter.fillPath(barPath(Bar.adjusted(-0.5, -0.5, 0.5, 0.5)), Qt::black);
    return image;
}

} // namespace CommandButton

/*
 * Gives the frame's tone for each row of the header and foot and each column of the side panel,
 * then fills images with those tones. Edge lines take fixed bevel colours, and the lines between
 * take a linear ramp of two palette colours roughened by brushed. rows and columns call a tone
 * function once per row or once per pixel.
 */
#include "FrameTones.h"

#include "Palette.h"
#include "Shading.h"

#include <algorithm>
#include <cmath>

using Shading::mix;

namespace FrameTones {

namespace {

// Faint streaks of brushed metal along the stretch direction.
QColor brushed(const QColor& tone, int index)
{
    // The grain's sign picks white or black and its size sets the share, at most 3.5%: a grain of
    // -0.4 darkens by 1.4%.
    return mix(tone, Shading::grain(index) > 0 ? Qt::white : Qt::black, 0.035 * std::abs(Shading::grain(index)));
}

QColor ramp(const QColor& from, const QColor& to, int index, int first, int last)
{
    // t is 0 at first and 1 at last, which needs first != last. In header rows 1..23, row 12 gets
    // t = 11/22 = 0.5.
    return mix(from, to, static_cast<double>(index - first) / (last - first));
}

} // namespace

QColor header(int y)
{
    using namespace Palette;
    if (y == 0)
        return FrameEdge;
    if (y < DragStripHeight - 1)
        return brushed(ramp(FrameRaised, FrameBody, y, 1, DragStripHeight - 2), y);
    if (y == DragStripHeight - 1)
        return FrameShadow;
    if (y == DragStripHeight)
        return mix(FrameEdge, FrameRaised, 0.5);
    if (y < HeaderHeight - 4)
        return brushed(ramp(FrameBody, FrameDeep, y, DragStripHeight + 1, HeaderHeight - 5), y + 100);
    const QColor bevel[] = {FrameRaised, FrameEdge, FrameDeep, FrameShadow};
    // Rows 96..99 index bevel entries 0..3, so y must stay between 0 and HeaderHeight - 1.
    return bevel[y - (HeaderHeight - 4)];
}

QColor foot(int y)
{
    using namespace Palette;
    const QColor bevel[] = {FrameShadow, FrameEdge, FrameRaised};
    if (y < 3)
        return bevel[y];
    if (y == FootHeight - 1)
        return FrameShadow;
    return brushed(ramp(FrameBody, FrameDeep, y, 3, FootHeight - 2), y + 200);
}

QColor panel(int x)
{
    using namespace Palette;
    if (x == 0)
        return FrameRaised;
    const QColor bevel[] = {FrameShadow, FrameRaised, FrameEdge, FrameShadow};
    if (x >= PanelWidth - 4)
        return bevel[x - (PanelWidth - 4)];
    return brushed(ramp(mix(FrameBody, FrameRaised, 0.3), FrameDeep, x, 1, PanelWidth - 5), x + 300);
}

QImage rows(int width, int height, QColor (*tone)(int))
{
    QImage image = Shading::canvas(width, height);
    for (int y = 0; y < height; ++y) {
        const QRgb rgb = tone(y).rgba();
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Each tone is computed once per row. Tones must be opaque, since the unpremultiplied
        // rgba() is written as it is into a premultiplied image.
        std::fill(line, line + width, rgb);
    }
    return image;
}

QImage columns(int width, int height, QColor (*tone)(int))
{
    QImage image = Shading::canvas(width, height);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = tone(x).rgba();
    }
    return image;
}

} // namespace FrameTones

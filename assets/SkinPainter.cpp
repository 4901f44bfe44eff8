#include "SkinPainter.h"

#include "FrameTones.h"
#include "Palette.h"
#include "Shading.h"

#include <QLinearGradient>
#include <QPainter>

using Shading::mix;

namespace SkinPainter {

namespace {

// Where the program writes the title: the plate lies behind it at the normal window width and, since
// the plate's ends only fade, it still does when the header is stretched to twice that width.
const QRect PlateArea(290, 35, 230, 31);

// A horizontal band whose two ends fade out over `fade` pixels.
void fadeEnds(QImage& band, int fade)
{
    QPainter painter(&band);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient mask(0, 0, band.width(), 0);
    const double edge = static_cast<double>(fade) / band.width();
    mask.setColorAt(0.0, Qt::transparent);
    mask.setColorAt(edge, Qt::black);
    mask.setColorAt(1.0 - edge, Qt::black);
    mask.setColorAt(1.0, Qt::transparent);
    painter.fillRect(band.rect(), mask);
}

QImage namePlate()
{
    using namespace Palette;
    QImage plate = Shading::canvas(PlateArea.width(), PlateArea.height());
    QPainter painter(&plate);
    QLinearGradient metal(0, 0, 0, plate.height());
    metal.setColorAt(0.0, SteelLight);
    metal.setColorAt(0.5, SteelMid);
    metal.setColorAt(1.0, SteelDark);
    painter.fillRect(plate.rect(), metal);
    const int bottom = plate.height() - 1;
    painter.fillRect(0, 0, plate.width(), 1, FrameShadow);
    painter.fillRect(0, 1, plate.width(), 1, Qt::white);
    painter.fillRect(0, bottom, plate.width(), 1, FrameShadow);
    painter.end();
    fadeEnds(plate, 70);
    return plate;
}

// Thin engraved rails along the plate's top and bottom edge, leading towards both ends of the header.
void paintRails(QPainter& painter, int width)
{
    QImage rail = Shading::canvas(width, 2);
    QPainter railPainter(&rail);
    railPainter.fillRect(0, 0, width, 1, Palette::FrameShadow);
    railPainter.fillRect(0, 1, width, 1, Palette::FrameEdge);
    railPainter.end();
    fadeEnds(rail, width / 3);
    painter.drawImage(0, PlateArea.top() - 3, rail);
    painter.drawImage(0, PlateArea.bottom() + 2, rail);
}

// A thin band that runs through the five stone colours above the header's lower edge; the upper
// corner continues it in the first colour.
constexpr int BandTop = FrameTones::HeaderHeight - 7;

QColor bandTone(int colour) { return Shading::mix(Palette::Stones[colour], Palette::FrameBody, 0.35); }

void paintColourBand(QPainter& painter, int width)
{
    QLinearGradient band(0, 0, width, 0);
    for (int colour = 0; colour < 5; ++colour)
        band.setColorAt(0.1 + 0.2 * colour, bandTone(colour));
    painter.fillRect(0, BandTop, width, 2, band);
}

// A small domed rivet holding a frame plate.
void paintRivet(QPainter& painter, QPointF at)
{
    Shading::paintGlow(painter, at + QPointF(0.6, 0.8), 2.5, 3.6, QColor(0, 0, 0, 150));
    Shading::paintSphere(painter, at, 2.6, Palette::SteelMid);
}

void paintLeftEdge(QImage& image)
{
    QPainter painter(&image);
    painter.fillRect(0, 0, 1, image.height(), Palette::FrameEdge);
}

} // namespace

QImage header()
{
    QImage image = FrameTones::rows(HeaderWidth, FrameTones::HeaderHeight, FrameTones::header);
    QPainter painter(&image);
    paintRails(painter, HeaderWidth);
    painter.drawImage(PlateArea.topLeft(), namePlate());
    paintColourBand(painter, HeaderWidth);
    return image;
}

QImage upperCorner()
{
    QImage image = FrameTones::rows(27, FrameTones::HeaderHeight, FrameTones::header);
    paintLeftEdge(image);
    QPainter painter(&image);
    paintRivet(painter, {13.5, 12.5});
    paintRivet(painter, {13.5, 60.5});
    painter.fillRect(1, BandTop, 26, 2, bandTone(0));
    return image;
}

QImage lowerCorner()
{
    QImage image = FrameTones::rows(60, FrameTones::FootHeight, FrameTones::foot);
    paintLeftEdge(image);
    QPainter painter(&image);
    // The five stone colours as small jewels set into the frame.
    for (int colour = 0; colour < 5; ++colour)
        Shading::paintSphere(painter, QPointF(10.5 + 10 * colour, 14.5), 3.6, Palette::Stones[colour]);
    return image;
}

QImage foot() { return FrameTones::rows(FootWidth, FrameTones::FootHeight, FrameTones::foot); }

QImage sidePanel() { return FrameTones::columns(FrameTones::PanelWidth, PanelHeight, FrameTones::panel); }

} // namespace SkinPainter

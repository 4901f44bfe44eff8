/*
 * Builds the desktop icon as SVG text, then writes it both as an SVG file and as PNG files
 * rasterised from that same text. svg assembles the document from the tile and one sphere fragment
 * per stone. Each sphere defines its own three radial gradients, with ids suffixed by its index so
 * the four sets do not collide. write saves the SVG bytes first, then hands the same bytes to
 * QSvgRenderer and renders them once per entry of Sizes.
 */
#include "DesktopIcons.h"

#include "Palette.h"
#include "Shading.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

namespace DesktopIcons {

namespace {

using Shading::mix;

// Side of the square SVG coordinate space; the viewBox uses it, so the renderer scales the drawing
// to any requested image size.
constexpr int Canvas = 64;

// Blue, yellow, red and green, the stones players meet first in every set.
struct Stone {
    double x, y;
    int colour;
};
// Centres lie 23 units apart; with Radius 11 each stone ends 9.5 units from the canvas edge, and
// neighbours leave a 1-unit gap. The third field indexes Palette::Stones.
constexpr Stone Stones[] = {{20.5, 20.5, 0}, {43.5, 20.5, 1}, {20.5, 43.5, 4}, {43.5, 43.5, 2}};
constexpr double Radius = 11.0;

// HexRgb gives #RRGGBB without alpha, so opacity travels separately as stop-opacity.
QString hex(const QColor& colour) { return colour.name(QColor::HexRgb); }

QString number(double value) { return QString::number(value, 'g', 6); }

// One radial gradient in the canvas's coordinates; stops are (offset, colour, opacity).
struct Stop {
    double offset;
    QColor colour;
    double opacity;
};

QString radialGradient(const QString& id, double cx, double cy, double r, double fx, double fy,
                       std::initializer_list<Stop> stops)
{
    // userSpaceOnUse makes cx, cy, r and the focus fx, fy canvas coordinates instead of fractions
    // of the filled shape's bounding box.
    QString text =
        QStringLiteral(
            R"(<radialGradient id="%1" gradientUnits="userSpaceOnUse" cx="%2" cy="%3" r="%4" fx="%5" fy="%6">)")
            .arg(id, number(cx), number(cy), number(r), number(fx), number(fy));
    for (const Stop& stop : stops)
        text += QStringLiteral(R"(<stop offset="%1" stop-color="%2" stop-opacity="%3"/>)")
                    .arg(number(stop.offset), hex(stop.colour), number(stop.opacity));
    return text + QStringLiteral("</radialGradient>\n");
}

// The same ball the stone sets and the logo show: lit from the upper left, light thrown back
// from the board at the lower right, and a specular spot.
QString sphere(const Stone& stone, int index)
{
    const QColor base = Palette::Stones[stone.colour];
    const double r = Radius;
    const QString body = QStringLiteral("body%1").arg(index);
    const QString bounce = QStringLiteral("bounce%1").arg(index);
    const QString shine = QStringLiteral("shine%1").arg(index);
    // The specular spot sits up and to the left of the centre; for the first stone, 20.5 − 0.36 ×
    // 11 = 16.54 and 20.5 − 0.4 × 11 = 16.1.
    const double spotX = stone.x - 0.36 * r, spotY = stone.y - 0.4 * r;
    QString text = QStringLiteral("<defs>\n");
    // The body gradient's focus is pulled toward the upper left, so its lightest stop gathers near
    // the light and the darkest stops form the lower-right rim.
    text += radialGradient(body, stone.x, stone.y, r, stone.x - 0.38 * r, stone.y - 0.42 * r,
                           {{0.0, mix(base, Qt::white, 0.45), 1},
                            {0.35, base, 1},
                            {0.85, mix(base, Qt::black, 0.55), 1},
                            {1.0, mix(base, Qt::black, 0.78), 1}});
    // For the first stone the bounce centre is 20.5 + 0.55 × 11 = 26.55 and 20.5 + 0.6 × 11 =
    // 27.1; its last stop has opacity 0, so it fades out at 0.6 r.
    const double bx = stone.x + 0.55 * r, by = stone.y + 0.6 * r;
    text += radialGradient(bounce, bx, by, 0.6 * r, bx, by, {{0.0, mix(base, Qt::white, 0.25), 1}, {1.0, base, 0}});
    text += radialGradient(shine, spotX, spotY, 0.42 * r, spotX, spotY,
                           {{0.0, Qt::white, 0.92}, {0.45, Qt::white, 0.35}, {1.0, Qt::white, 0}});
    text += QStringLiteral("</defs>\n");
    const QString circle = QStringLiteral(R"svg(<circle cx="%1" cy="%2" r="%3" fill="url(#%4)"%5/>)svg"
                                          "\n");
    // Three circles are layered in this order: the body, the same circle again with the bounce
    // gradient at opacity 0.45, and a smaller circle at the spot with the shine.
    text += circle.arg(number(stone.x), number(stone.y), number(r), body, QString());
    text += circle.arg(number(stone.x), number(stone.y), number(r), bounce, QStringLiteral(R"( opacity="0.45")"));
    text += circle.arg(number(spotX), number(spotY), number(0.42 * r), shine, QString());
    return text;
}

// The tile in the dark blue-grey metal of the window frame.
QString tile()
{
    // The rect spans 1.5 to 62.5, and the 2-unit stroke reaches out by 1 on each side, to 0.5 and
    // 63.5, so the tile stays inside the 64-unit canvas.
    return QStringLiteral(R"(<defs><linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">)"
                          R"(<stop offset="0" stop-color="%1"/><stop offset="1" stop-color="%2"/>)"
                          "</linearGradient></defs>\n"
                          R"svg(<rect x="1.5" y="1.5" width="61" height="61" rx="11" fill="url(#tile)" )svg"
                          R"(stroke="%3" stroke-width="2"/>)"
                          "\n")
        .arg(hex(Palette::FrameRaised), hex(Palette::FrameDeep), hex(Palette::FrameEdge));
}

void save(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    // A short write or a failed flush counts as failure just like a failed open, so a truncated
    // file raises the error.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QImage render(QSvgRenderer& renderer, int size)
{
    QImage image = Shading::canvas(size, size);
    QPainter painter(&image);
    // render draws the whole viewBox into the painter's device, so a 64-unit canvas fills a size ×
    // size image.
    renderer.render(&painter);
    return image;
}

} // namespace

QByteArray svg()
{
    QString text =
        QStringLiteral(
            R"(<?xml version="1.0" encoding="UTF-8"?>)"
            "\n"
            R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%1" height="%1" viewBox="0 0 %1 %1">)"
            "\n")
            .arg(Canvas);
    text += tile();
    // The index names each stone's gradients body0 to body3, bounce0 to bounce3 and shine0 to
    // shine3.
    for (int index = 0; index < int(std::size(Stones)); ++index)
        text += sphere(Stones[index], index);
    text += QStringLiteral("</svg>\n");
    return text.toUtf8();
}

void write(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create folder " + folder.toStdString());
    const QByteArray document = svg();
    save(document, QDir(folder).filePath(QStringLiteral("tavelin.svg")));
    // The PNG files are the SVG rendered, so that every size shows the same picture.
    QSvgRenderer renderer(document);
    // The check stops before any PNG is written when the renderer did not load the document.
    if (!renderer.isValid())
        throw std::runtime_error("the icon's SVG does not render");
    for (const int size : Sizes) {
        const QString path = QDir(folder).filePath(QStringLiteral("tavelin-%1.png").arg(size));
        if (!render(renderer, size).save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace DesktopIcons

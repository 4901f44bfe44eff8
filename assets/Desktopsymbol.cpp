/*
 * Builds the desktop icon as SVG text, then writes it both as an SVG file and as PNG files
 * rasterised from that same text. Svg assembles the document from the tile and one Kugel fragment
 * per stone. Each Kugel defines its own three radial gradients, with ids suffixed by its index so
 * the four sets do not collide. Schreiben saves the SVG bytes first, then hands the same bytes to
 * QSvgRenderer and renders them once for each of the nine Groessen, 16 to 512 pixels.
 */
#include "Desktopsymbol.h"

#include "Palette.h"
#include "Schattierung.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

namespace Desktopsymbol {

namespace {

using Schattierung::Mischen;

// Side of the square SVG coordinate space; the viewBox uses it, so the renderer scales the drawing
// to any requested size.
constexpr int Flaeche = 64;

// Blue, yellow, red and green, the stones players meet first in every set.
struct TStein {
    double X, Y;
    int Farbe;
};
// Centres lie 23 units apart; with Radius 11 each stone ends 9.5 units from the canvas edge, and
// neighbours leave a 1-unit gap. Farbe indexes Palette::Steine.
constexpr TStein Steine[] = {{20.5, 20.5, 0}, {43.5, 20.5, 1}, {20.5, 43.5, 4}, {43.5, 43.5, 2}};
constexpr double Radius = 11.0;

// HexRgb gives #RRGGBB without alpha, so opacity travels separately as stop-opacity.
QString Hex(const QColor& farbe) { return farbe.name(QColor::HexRgb); }

QString Zahl(double wert) { return QString::number(wert, 'g', 6); }

// One radial gradient in the canvas's coordinates; stops are (offset, colour, opacity).
struct TStufe {
    double Versatz;
    QColor Farbe;
    double Deckkraft;
};

QString Radialverlauf(const QString& kennung, double cx, double cy, double r, double fx, double fy,
                      std::initializer_list<TStufe> stufen)
{
    // userSpaceOnUse makes cx, cy, r and the focus fx, fy canvas coordinates instead of fractions
    // of the filled shape's bounding box.
    QString text =
        QStringLiteral(
            R"(<radialGradient id="%1" gradientUnits="userSpaceOnUse" cx="%2" cy="%3" r="%4" fx="%5" fy="%6">)")
            .arg(kennung, Zahl(cx), Zahl(cy), Zahl(r), Zahl(fx), Zahl(fy));
    for (const TStufe& stufe : stufen)
        text += QStringLiteral(R"(<stop offset="%1" stop-color="%2" stop-opacity="%3"/>)")
                    .arg(Zahl(stufe.Versatz), Hex(stufe.Farbe), Zahl(stufe.Deckkraft));
    return text + QStringLiteral("</radialGradient>\n");
}

// The same ball the stone sets and the logo show: lit from the upper left, light thrown back
// from the board at the lower right, and a specular spot.
QString Kugel(const TStein& stein, int index)
{
    const QColor grundfarbe = Palette::Steine[stein.Farbe];
    const double r = Radius;
    const QString koerper = QStringLiteral("body%1").arg(index);
    const QString rueckschein = QStringLiteral("bounce%1").arg(index);
    const QString glanz = QStringLiteral("shine%1").arg(index);
    // The specular spot sits up and to the left of the centre; for the first stone, 20.5 − 0.36 ×
    // 11 = 16.54 and 20.5 − 0.4 × 11 = 16.1.
    const double fleck_x = stein.X - 0.36 * r, fleck_y = stein.Y - 0.4 * r;
    QString text = QStringLiteral("<defs>\n");
    // The body gradient's focus is pulled toward the upper left, so its lightest stop gathers near
    // the light and the darkest stops form the lower-right rim.
    text += Radialverlauf(koerper, stein.X, stein.Y, r, stein.X - 0.38 * r, stein.Y - 0.42 * r,
                          {{0.0, Mischen(grundfarbe, Qt::white, 0.45), 1},
                           {0.35, grundfarbe, 1},
                           {0.85, Mischen(grundfarbe, Qt::black, 0.55), 1},
                           {1.0, Mischen(grundfarbe, Qt::black, 0.78), 1}});
    // For the first stone the bounce centre is 20.5 + 0.55 × 11 = 26.55 and 20.5 + 0.6 × 11 =
    // 27.1; its last stop has opacity 0, so it fades out at 0.6 r.
    const double bx = stein.X + 0.55 * r, by = stein.Y + 0.6 * r;
    text += Radialverlauf(rueckschein, bx, by, 0.6 * r, bx, by,
                          {{0.0, Mischen(grundfarbe, Qt::white, 0.25), 1}, {1.0, grundfarbe, 0}});
    text += Radialverlauf(glanz, fleck_x, fleck_y, 0.42 * r, fleck_x, fleck_y,
                          {{0.0, Qt::white, 0.92}, {0.45, Qt::white, 0.35}, {1.0, Qt::white, 0}});
    text += QStringLiteral("</defs>\n");
    const QString kreis = QStringLiteral(R"svg(<circle cx="%1" cy="%2" r="%3" fill="url(#%4)"%5/>)svg"
                                         "\n");
    // Three circles are layered in this order: the body, the same circle again with the bounce
    // gradient at opacity 0.45, and a smaller circle at the spot with the glanz gradient.
    text += kreis.arg(Zahl(stein.X), Zahl(stein.Y), Zahl(r), koerper, QString());
    text += kreis.arg(Zahl(stein.X), Zahl(stein.Y), Zahl(r), rueckschein, QStringLiteral(R"( opacity="0.45")"));
    text += kreis.arg(Zahl(fleck_x), Zahl(fleck_y), Zahl(0.42 * r), glanz, QString());
    return text;
}

// The tile in the dark blue-grey metal of the window frame.
QString Kachel()
{
    // The rect spans 1.5 to 62.5, and the 2-unit stroke reaches out by 1 on each side, to 0.5 and
    // 63.5, so the tile stays inside the 64-unit canvas.
    return QStringLiteral(R"(<defs><linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">)"
                          R"(<stop offset="0" stop-color="%1"/><stop offset="1" stop-color="%2"/>)"
                          "</linearGradient></defs>\n"
                          R"svg(<rect x="1.5" y="1.5" width="61" height="61" rx="11" fill="url(#tile)" )svg"
                          R"(stroke="%3" stroke-width="2"/>)"
                          "\n")
        .arg(Hex(Palette::Rahmenwulst), Hex(Palette::Rahmengrund), Hex(Palette::Rahmenkante));
}

void Speichern(const QByteArray& bytes, const QString& pfad)
{
    QFile datei(pfad);
    // A short write or a failed flush counts as failure just like a failed open, so a truncated
    // file raises the error.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size() || !datei.flush())
        throw std::runtime_error("cannot write " + pfad.toStdString());
}

QImage Rendern(QSvgRenderer& zeichner, int groesse)
{
    QImage bild = Schattierung::Leeres_Bild(groesse, groesse);
    QPainter maler(&bild);
    // render draws the whole viewBox into the painter's device, so the 64-unit canvas fills the
    // groesse × groesse image, for example 8 pixels per unit at 512.
    zeichner.render(&maler);
    return bild;
}

} // namespace

QByteArray Svg()
{
    QString text =
        QStringLiteral(
            R"(<?xml version="1.0" encoding="UTF-8"?>)"
            "\n"
            R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%1" height="%1" viewBox="0 0 %1 %1">)"
            "\n")
            .arg(Flaeche);
    text += Kachel();
    // The index names each stone's gradients body0 to body3, bounce0 to bounce3 and shine0 to
    // shine3.
    for (int index = 0; index < int(std::size(Steine)); ++index)
        text += Kugel(Steine[index], index);
    text += QStringLiteral("</svg>\n");
    return text.toUtf8();
}

void Schreiben(const QString& ordner)
{
    if (!QDir().mkpath(ordner))
        throw std::runtime_error("cannot create folder " + ordner.toStdString());
    const QByteArray dokument = Svg();
    Speichern(dokument, QDir(ordner).filePath(QStringLiteral("tavelin.svg")));
    // The PNG files are the SVG rendered, so that every size shows the same picture.
    QSvgRenderer zeichner(dokument);
    // The check stops before any PNG is written when the renderer did not load the document.
    if (!zeichner.isValid())
        throw std::runtime_error("the icon's SVG does not render");
    // Each size gives one file, for example tavelin-16.png through tavelin-512.png, all rasterised
    // from the same renderer.
    for (const int groesse : Groessen) {
        const QString pfad = QDir(ordner).filePath(QStringLiteral("tavelin-%1.png").arg(groesse));
        if (!Rendern(zeichner, groesse).save(pfad, "PNG"))
            throw std::runtime_error("cannot write " + pfad.toStdString());
    }
}

} // namespace Desktopsymbol

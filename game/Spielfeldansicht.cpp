/*
 * Keeps an off-screen RGB32 image of the board, one 32 × 32 square per cell, and writes cells into
 * it directly from the stone images. Zeichnen stretches that image onto the paint box without
 * smoothing. Zelle_Finden and Zeigerform map a point of the paint box back to a cell and pick the
 * pointer shape.
 */
#include "Spielfeldansicht.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

TSpielfeldansicht::TSpielfeldansicht(const TSteinbilder& Steinbilder)
    : Steinbilder(Steinbilder), Bild(Spielfeldbreite, Spielfeldhoehe, QImage::Format_RGB32)
{
    Bild.fill(Hintergrund);
}

void TSpielfeldansicht::Hintergrund_Setzen(const QColor& Farbe)
{
    Hintergrund = Farbe;
    // Every cell is lost here, so the caller must draw them all again with Alles_Zeichnen.
    Bild.fill(Hintergrund);
}

void TSpielfeldansicht::Stein_Zeichnen(int Spalte, int Zeile, std::uint8_t Code)
{
    if (!TSpielregeln::Auf_Dem_Feld(Spalte, Zeile))
        return;
    const int x = Spalte * Zellengroesse;
    const int y = Zeile * Zellengroesse;
    // A marked code also picks its own entry in Steinbilder.
    const bool ist_stein = Ist_Stein(Code) || Ist_Markiert(Code);
    const QImage leer;
    const QImage& steinbild = ist_stein ? Steinbilder[Code] : leer;
    // A missing image has width 0, so the cell is filled first. Example: for a 30 × 32 image the
    // fill leaves the last 2 columns in the background colour after the copy.
    if (steinbild.width() < Zellengroesse || steinbild.height() < Zellengroesse)
        Fuellen(x, y);
    if (!steinbild.isNull())
        Kopieren(steinbild, x, y);
}

QRgb* TSpielfeldansicht::Pixel(int x, int y)
{
    // This is the byte offset of row y, then x pixels of four bytes each.
    return reinterpret_cast<QRgb*>(Bild.bits() + qsizetype(y) * Bild.bytesPerLine()) + x;
}

void TSpielfeldansicht::Fuellen(int x, int y)
{
    const QRgb farbe = Hintergrund.rgb();
    QRgb* zeile = Pixel(x, y);
    // Stepping by Spielfeldbreite pixels moves down one row, because an RGB32 row of 736 pixels
    // takes exactly 736 × 4 bytes.
    for (int z = 0; z < Zellengroesse; ++z, zeile += Spielfeldbreite)
        std::fill(zeile, zeile + Zellengroesse, farbe);
}

// A plain copy of pixels, row by row, as the stone files hold them.
void TSpielfeldansicht::Kopieren(const QImage& Steinbild, int x, int y)
{
    // The row copy needs four-byte RGB32 pixels, so other formats are converted first.
    const QImage quelle = Steinbild.format() == QImage::Format_RGB32
        ? Steinbild
        : Steinbild.convertToFormat(QImage::Format_RGB32);
    // A larger stone image is clipped to the top-left 32 × 32 pixels of the cell.
    const int breite = std::min(quelle.width(), Zellengroesse);
    const int hoehe = std::min(quelle.height(), Zellengroesse);
    QRgb* zeile = Pixel(x, y);
    for (int z = 0; z < hoehe; ++z, zeile += Spielfeldbreite)
        std::memcpy(zeile, quelle.constScanLine(z), std::size_t(breite) * sizeof(QRgb));
}

void TSpielfeldansicht::Alles_Zeichnen(const TSpielregeln& Regeln)
{
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            Stein_Zeichnen(s, z, Regeln.Code(s, z));
}

void TSpielfeldansicht::Zeichnen(QPainter& Maler, QSize Ziel) const
{
    const bool geglaettet = Maler.testRenderHint(QPainter::SmoothPixmapTransform);
    Maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Maler.drawImage(QRect(QPoint(0, 0), Ziel), Bild, Bild.rect());
    Maler.setRenderHint(QPainter::SmoothPixmapTransform, geglaettet);
}

std::optional<TZelle> Zelle_Finden(QPoint Punkt, QSize Flaeche)
{
    // Example: a paint box 1472 wide gives w = lround(1472 × 32 / 736) = 64, so x 130 lies in
    // column 2.
    const int w = int(std::lround(Flaeche.width() * double(Zellengroesse) / Spielfeldbreite));
    const int h = int(std::lround(Flaeche.height() * double(Zellengroesse) / Spielfeldhoehe));
    // Points left of or above the paint box (a button released after dragging out of it) would
    // truncate to column or row 0; they are off the board.
    if (w <= 0 || h <= 0 || Punkt.x() < 0 || Punkt.y() < 0)
        return std::nullopt;
    const TZelle zelle{Punkt.x() / w, Punkt.y() / h};
    if (!TSpielregeln::Auf_Dem_Feld(zelle.Spalte, zelle.Zeile))
        return std::nullopt;
    return zelle;
}

Qt::CursorShape Zeigerform(const TSpielregeln& Regeln, QPoint Punkt, QSize Flaeche)
{
    const auto zelle = Zelle_Finden(Punkt, Flaeche);
    // The arrow shows over an empty cell and over a stone with no neighbour of the same code.
    if (!zelle || Regeln.Code(zelle->Spalte, zelle->Zeile) == Leer
        || !Regeln.Hat_Gleichen_Nachbarn(zelle->Spalte, zelle->Zeile))
        return Qt::ArrowCursor;
    return Qt::PointingHandCursor;
}

#pragma once
// Helpers for tests that check rendered pixels: blank images and where a colour was drawn.

#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

// An RGB32 image of the size filled with the colour.
QImage Leeres_Bild(QSize groesse, QColor farbe);

// The bounding box of all pixels of exactly that colour (an empty rectangle when there are none).
QRect Farbrahmen(const QImage& bild, QColor farbe);

// How many pixels have exactly that colour.
int Farbanzahl(const QImage& bild, QColor farbe);

// Whether every pixel of `bild` with colour `farbe` appears in `vorlage` moved by `versatz`, and
// the other way round: the two drawings are the same shape, shifted.
bool Gleiche_Form_Verschoben(const QImage& vorlage, QColor vorlageFarbe, const QImage& bild, QColor farbe,
                             QPoint versatz);

// One copy of a drawing: moved by (Dx, Dy) and drawn in one colour.
struct TFarbkopie {
    int Dx;
    int Dy;
    QColor Farbe;
};

// The picture that the copies of the shape (the pixels of `vorlage` in `vorlageFarbe`) give on a
// background, later copies on top of earlier ones.
QImage Kopien_Zusammensetzen(const QImage& vorlage, QColor vorlageFarbe, QColor hintergrund,
                             const std::vector<TFarbkopie>& kopien);

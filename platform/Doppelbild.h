#pragma once
// A picture and its double: the same picture drawn at twice the size, for screens with more than
// one device pixel to a pixel. Layout and hit tests keep to the picture; the double only takes its
// place where it is drawn, and only when it is exactly twice the picture's size.

#include <QImage>
#include <QRect>

class QPainter;

// Whether Doppelt can stand in for Bild: both there, Doppelt exactly twice Bild's width and height.
bool Doppelbild_Passt(const QImage& Bild, const QImage& Doppelt);

// Draws Bild stretched over Ziel without smoothing, as a plain copy would. On a device of a device
// pixel ratio above 1 Doppelt is drawn there instead, scaled smoothly to the device pixels, where
// it fits Bild.
void Doppelbild_Zeichnen(QPainter& Maler, const QRect& Ziel, const QImage& Bild, const QImage& Doppelt);

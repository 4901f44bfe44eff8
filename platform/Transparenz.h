#pragma once
// The transparent colour of a bitmap, as the old platform keys it: the colour of the bottom-left
// pixel, white for a monochrome bitmap. The key is a colour without alpha, so only red, green and
// blue are compared; a pixel's own alpha does not save it.

#include <QImage>

// A copy of the bitmap (as ARGB32) in which every pixel of the transparent colour is fully
// transparent. An empty bitmap stays empty.
QImage Ohne_Transparente_Farbe(const QImage& bild);

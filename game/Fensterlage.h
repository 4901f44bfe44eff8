#pragma once
// Where the main window may stand: a position read from the settings file can lie far off every
// screen (a screen removed since, or a value edited by hand, up to the largest integer), and a
// window there can neither be seen nor be dragged back. Kept free of widgets, so that it can be
// tested and fuzzed on its own.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// How much of the title strip stays on a screen at least: its full height, and this width or the
// window's whole width when it is narrower.
constexpr int Erreichbar_Breite = 100;

// The position itself when the top `Leistenhoehe` rows of a window of this size, standing there,
// lie on one of the screens (their available areas) with at least Erreichbar_Breite pixels of
// their width; otherwise the nearest position on the nearest screen where they do. Any int is a
// valid position, the arithmetic does not overflow; the window is at least a pixel wide. Without
// screens the position stays.
QPoint Erreichbare_Position(QPoint Position, QSize Fenster, int Leistenhoehe, const QList<QRect>& Bildschirme);

#pragma once
// The classic one- and two-pixel 3D edges, drawn like the Windows DrawEdge call, and the toolkit's
// Frame3D rings with which a panel draws its bevels. Every pixel is set with one-pixel strips, so
// the result is exact: on each ring the top-left colour covers the top row and the left column,
// then the bottom-right colour covers the bottom row and the right column, corners included.

#include "Farben.h"

#include <QRect>

class QPainter;

constexpr unsigned BDR_RAISEDOUTER = 0x0001;
constexpr unsigned BDR_SUNKENOUTER = 0x0002;
constexpr unsigned BDR_RAISEDINNER = 0x0004;
constexpr unsigned BDR_SUNKENINNER = 0x0008;
constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr unsigned EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr unsigned EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr unsigned EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;

constexpr unsigned BF_LEFT = 0x0001;
constexpr unsigned BF_TOP = 0x0002;
constexpr unsigned BF_RIGHT = 0x0004;
constexpr unsigned BF_BOTTOM = 0x0008;
constexpr unsigned BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
constexpr unsigned BF_ADJUST = 0x2000;
constexpr unsigned BF_FLAT = 0x4000;
constexpr unsigned BF_MONO = 0x8000;

// Outer edge: raised cl3DLight / cl3DDkShadow, sunken clBtnShadow / clBtnHighlight; inner edge:
// raised clBtnHighlight / clBtnShadow, sunken cl3DDkShadow / cl3DLight. BF_FLAT draws the outer
// edge in clBtnShadow and the inner in clBtnFace, BF_MONO the outer in clWindowFrame and the inner
// in clWindow. An edge present in only one part is one pixel wide. With BF_ADJUST r shrinks by the
// edge's width on the sides drawn.
void DrawEdge(QPainter& painter, QRect& r, unsigned edge, unsigned flags);

// `breite` rings from r inwards, top-left colour `oben`, bottom-right colour `unten`; r shrinks
// by `breite` on every side.
void Frame3D(QPainter& painter, QRect& r, TColor oben, TColor unten, int breite);

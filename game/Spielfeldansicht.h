#pragma once
// The board view: the board drawn off-screen at 32 × 32 pixels per cell (Spielfeldbild), the
// picture of it stretched onto the paint box, and the way back from a point of the paint box to a
// cell. It knows no window: the main window forwards the engine's cell reports to it (or derives
// from it), and its paint event calls Zeichnen.

#include "Spielbeobachter.h"
#include "Spielregeln.h"
#include "Steinsaetze.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <optional>

class QPainter;

constexpr int Zellengroesse = 32;
constexpr int Spielfeldbreite = Spaltenanzahl * Zellengroesse; // 736
constexpr int Spielfeldhoehe = Zeilenanzahl * Zellengroesse;   // 480

struct TZelle {
    int Spalte;
    int Zeile;

    bool operator==(const TZelle&) const = default;
};

class TSpielfeldansicht : public TSpielbeobachter {
public:
    // Draws from Steinbilder, which the owner keeps alive and reloads in place when the set
    // changes. The board image starts black.
    explicit TSpielfeldansicht(const TSteinbilder& Steinbilder);

    // The colour of empty cells (the window's background colour). Fills the whole image with it,
    // as at the start of a run: cells drawn before are gone until drawn again.
    void Hintergrund_Setzen(const QColor& Farbe);

    // Draws one cell: codes 1 to 10 copy the top-left 32 × 32 pixels of their stone image
    // unchanged; an empty cell (11), a missing stone image and any part of the cell that a
    // smaller image leaves uncovered show the background colour. Cells off the board are ignored.
    void Stein_Zeichnen(int Spalte, int Zeile, std::uint8_t Code) override;

    // Every cell again with its current code, column by column from 0 to 22, each from row 0 to
    // 14; after a change of stone set. The caller then has the board shown (repaint).
    void Alles_Zeichnen(const TSpielregeln& Regeln);

    // The whole board image stretched onto the rectangle from (0, 0) to Ziel, width and height
    // independently, without smoothing. At 736 × 480 it is a 1:1 copy.
    void Zeichnen(QPainter& Maler, QSize Ziel) const;

    const QImage& Spielfeldbild() const { return Bild; }

private:
    // The pixel (x, y) of the board image; an RGB32 row holds exactly Spielfeldbreite pixels.
    QRgb* Pixel(int x, int y);
    void Fuellen(int x, int y);
    void Kopieren(const QImage& Steinbild, int x, int y);

    const TSteinbilder& Steinbilder;
    QColor Hintergrund = Qt::black;
    QImage Bild;
};

// The cell under a point of a paint box of the given size, or nothing off the board. The cell
// size is the paint box's size / 23 and / 15, each rounded to a whole pixel, so the grid drifts
// slightly from the exactly stretched picture: at 740 pixels the cells stay 32 wide and the last
// four pixels lie off the board. A paint box too small for a cell of one pixel has no cells.
std::optional<TZelle> Zelle_Finden(QPoint Punkt, QSize Flaeche);

// The pointer over a point of the paint box: the hand over a stone that shares its code with a
// neighbour (one of a group, highlighted or not), else the arrow.
Qt::CursorShape Zeigerform(const TSpielregeln& Regeln, QPoint Punkt, QSize Flaeche);

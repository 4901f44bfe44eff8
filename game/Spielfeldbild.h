#pragma once
// The board picture: the board drawn off-screen at 32 × 32 pixels per cell (Grundbild), the
// board shown on the paint box (that picture 1:1 at the normal size, else every cell drawn at its
// final size from smoothly scaled stones), and the way back from a point of the paint box to a
// cell. It knows no window: the main window forwards the engine's cell reports to it (or derives
// from it), and its paint event calls Zeichnen.

#include "Animation.h"
#include "Spielbeobachter.h"
#include "Spielregeln.h"
#include "Steinsaetze.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class QPainter;

constexpr int Zellengroesse = 32;
constexpr int Spielfeldbreite = Spaltenanzahl * Zellengroesse; // 736
constexpr int Spielfeldhoehe = Zeilenanzahl * Zellengroesse;   // 480

struct TZelle {
    int Spalte;
    int Zeile;

    bool operator==(const TZelle&) const = default;
};

class TSpielfeldbild : public TSpielbeobachter {
public:
    // Draws from Bilder, which the owner keeps alive and reloads in place when the set
    // changes. The board image starts black.
    explicit TSpielfeldbild(const TSteinbilder& Bilder);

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

    // The board on the rectangle from (0, 0) to Ziel, width and height independently. At 736 × 480
    // on a device of one device pixel per pixel it is a 1:1 copy of Grundbild. At any other size,
    // and on a device of a higher device pixel ratio at every size, each cell fills Zellrechteck
    // of the board's size in device pixels, the place the stretched board image would give it,
    // with its stone scaled smoothly to that size in device pixels: from the stone's larger picture
    // where the set has one, else from the 32 × 32 cell as Grundbild holds it. The scaled stones
    // are kept per cell size and code until the size, the background or a stone image changes.
    // Only the cells that meet Bereich (the part of the paint box to repaint, in pixels, all of it
    // when empty) are drawn.
    void Zeichnen(QPainter& Maler, QSize Ziel, const QRect& Bereich = {}) const;

    // One frame of a removal on the rectangle from (0, 0) to Ziel: the background, and each stone at
    // its place between cells, rounded to whole device pixels, in the picture a cell of its size
    // shows on the still board, shrunk about its centre where it vanishes. A stone that stands in
    // its cell looks as Zeichnen draws it there.
    void Bewegung_Zeichnen(QPainter& Maler, QSize Ziel, const std::vector<TBildstein>& Steine) const;

    const QImage& Grundbild() const { return Bild; }

private:
    // A scaled stone with the keys of the stone image and larger picture it was made from, to
    // notice a reloaded set.
    struct TZellbild {
        std::pair<qint64, qint64> Quelle;
        QImage Bild;
    };

    // Draws the cell with the given code into Ziel (an RGB32 image) at (x, y), 32 × 32 pixels.
    void Zelle_Malen(QImage& Ziel, int x, int y, std::uint8_t Code) const;
    // The scaled stone for a cell of the given size; an empty size gives the plain 32 × 32 copy
    // that Grundbild holds.
    const QImage& Zellbild(std::uint8_t Code, QSize Groesse) const;
    QImage Zellbild_Machen(std::uint8_t Code, QSize Groesse) const;
    // Forgets the scaled stones when the board's size in device pixels changed.
    void Zellbilder_Pruefen(QSize Geraet) const;

    const TSteinbilder& Steinbilder;
    QColor Hintergrund = Qt::black;
    QImage Bild;
    // What each cell shows, column by column; 0 for a cell only filled with the background.
    std::array<std::uint8_t, Spaltenanzahl * Zeilenanzahl> Codes{};
    mutable QSize Zellbilder_Ziel;
    mutable std::map<std::tuple<int, int, int>, TZellbild> Zellbilder;
};

// Where cell (Spalte, Zeile) lies on a paint box of the given size: exactly where stretching the
// board image without smoothing puts it (its edges lie within a pixel of the multiples of the
// size / 23 and / 15).
QRect Zellrechteck(int Spalte, int Zeile, QSize Flaeche);

// The cell under a point of a paint box of the given size, or nothing off the board. The cell
// size is the paint box's size / 23 and / 15, each rounded to a whole pixel, so the grid drifts
// slightly from the exactly stretched picture: at 740 pixels the cells stay 32 wide and the last
// four pixels lie off the board. A paint box too small for a cell of one pixel has no cells.
std::optional<TZelle> Zelle_Finden(QPoint Punkt, QSize Flaeche);

// The pointer over a point of the paint box: the hand over a stone that shares its code with a
// neighbour (one of a group, highlighted or not), else the arrow.
Qt::CursorShape Zeigerform(const TSpielregeln& Regeln, QPoint Punkt, QSize Flaeche);

#pragma once
// What a screen reader learns of the board: the paint box is a table of 15 rows and 23 columns
// named "Spielfeld", whose cells are named by the colour they hold ("leer" without a stone), are
// selected while their group is highlighted, are described by their place (and, highlighted, by
// the points of their group), and are focused where the keyboard cursor stands while the board
// has the keyboard. TBrettansage tells a listening screen reader what changed.

#include "Spielfeldbild.h"

#include <QAccessible>

#include <array>
#include <cstdint>

class QWidget;

// Registers the board's factory with Qt; the paint box calls it when it is made, before anyone
// asks for its interface. Qt keeps a factory once, so later calls change nothing.
void Brettzugang_Einrichten();

// Announces the board's changes to a screen reader, cell by cell, the cells numbered row by row
// as the table counts its children. It remembers what it said of each cell, so that it tells only
// what differs; while nobody listens it does nothing at all, as the board's redraw is hot.
class TBrettansage {
public:
    explicit TBrettansage(QWidget& brett) : Brett(brett) {}

    // After a change of the board: a cell whose colour changed has a new name, a cell that joined
    // or left the highlight is selected or no longer; the cursor's cell tells its new points.
    void Brett_Melden(const TSpielregeln& Regeln, TZelle Marke);
    // The keyboard cursor stands on the cell: it has the focus, while the board has the keyboard.
    void Marke_Melden(TZelle Marke);

private:
    void Melden(TZelle Zelle, QAccessible::Event Art);

    QWidget& Brett;
    // The cell codes as last announced, row by row; 0 for a cell not announced yet.
    std::array<std::uint8_t, Spaltenanzahl * Zeilenanzahl> Gemeldet{};
};

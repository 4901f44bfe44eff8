#pragma once
// What the rules engine tells the rest of the program. The default does nothing, so the engine
// runs without a screen; the board picture and the main window override what they show.

#include <cstdint>

class TSpielbeobachter {
public:
    virtual ~TSpielbeobachter() = default;

    // A cell was written (or, when taking back, is about to be): redraw it off-screen.
    virtual void Stein_Zeichnen(int /*Spalte*/, int /*Zeile*/, std::uint8_t /*Code*/) {}
    // Counts and points changed: show them in the side panel.
    virtual void Anzeige_Aktualisieren() {}
    // A new game: the labels of the selection, the total and the sum show "0".
    virtual void Anzeige_Nullen() {}
    // The undo command becomes usable or not.
    virtual void Rueck_Freigeben(bool /*Freigegeben*/) {}
    // The redo command becomes usable or not.
    virtual void Wieder_Freigeben(bool /*Freigegeben*/) {}
};

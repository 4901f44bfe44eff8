#pragma once
// The setter that most of the controls' properties share: compare, store, ask for a repaint.

#include <QWidget>

// Stores the value when it differs; returns whether it did.
template <typename T>
bool Neuer_Wert(T& feld, const T& wert)
{
    if (feld == wert)
        return false;
    feld = wert;
    return true;
}

// Stores a changed value and asks the control for a later repaint; an equal value changes nothing.
template <typename T>
void Aendern(QWidget& control, T& feld, const T& wert)
{
    if (Neuer_Wert(feld, wert))
        control.update();
}

// Stores the value and asks for a later repaint, whether it changed or not.
template <typename T>
void Setzen(QWidget& control, T& feld, const T& wert)
{
    feld = wert;
    control.update();
}

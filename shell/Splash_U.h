#pragma once
// FSplash: shown while the program starts, on top of every window, with the program's name, a
// picture and a bar that follows the loaders' progress. Hidden once the main window is shown,
// but kept until the end: a later switch of the stone set still reports to it unseen.

#include "Fortschritt.h"

#include <QWidget>

class TLabel3D;
class TPanel3D;
class TProgBar;

class TFSplash : public QWidget {
    Q_OBJECT

public:
    explicit TFSplash(QWidget* parent = nullptr);

    // Centred on the screen, on top of all windows, and painted as soon as it is on the screen:
    // no event loop runs yet.
    void Anzeigen();
    // An ordinary window again, and hidden.
    void Verbergen();

    // The bar's new position, painted at once.
    void Fortschritt_Zeigen(int Position);
    // What the loaders report through.
    TFortschritt Fortschritt();

    TLabel3D* Label3D1;
    TLabel3D* Label3D2;
    TPanel3D* Panel3D1;
    TLabel3D* Label3D3;
    TProgBar* PB;
};

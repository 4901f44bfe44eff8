#pragma once
// The title strip PKopf of the main window: the top-left corner and the header picture, the title,
// the invisible strip that drags the window (Size) and the three title buttons (minimise, the
// maximise switch, close) with their pictures and their places. It owns these controls; what a
// title button asks for is the window's to do.

#include "Einstellungen.h"
#include "Layout_Laden.h"

#include <QWidget>

class TBildfeld;
class TLabel3D;
class TVeskButton;
class TZugleiste;

// The height of the title strip; its drag strip, along the top, is Zugleistenhoehe high.
constexpr int Kopfhoehe = 100;
constexpr int Zugleistenhoehe = 25;

// Left edge of the title for an outer window width: it keeps its place at 232/557 of the header
// picture, which starts 27 pixels from the left.
int Titel_Links(int Fensterbreite);

class TKopfleiste : public QWidget {
    Q_OBJECT

public:
    explicit TKopfleiste(QWidget* parent);

    // Places the header picture, the drag strip, the buttons and the title for the window's
    // outer width and the width of its edge.
    void Kopf_Anordnen(int Fensterbreite, int Randbreite);
    // The title's colours and shadow, and the colours of the title buttons' captions.
    void Einstellungen_Anwenden(const TEinstellungen& Einstellungen);
    // The corner, the header picture and the title buttons' faces of the skin, with their doubles
    // for screens of more device pixels than pixels (empty where the skin has none).
    void Bilder_Setzen(const TLayoutbilder& Bilder, const TLayoutbilder& Doppelt);

    // The state of the maximise switch: whether the window fills the screen.
    bool Maximiert() const;
    void Maximiert_Setzen(bool Maximiert);

signals:
    void Minimieren_Verlangt();
    void Groesse_Verlangt();
    void Schliessen_Verlangt();

private:
    void Titel_Anlegen();
    TVeskButton* Titelknopf(const QString& name, const char* objektname);
    void Titelknopf_Belegen(TVeskButton* Knopf, const QImage& Normal, const QImage& Gedrueckt, const QImage& Maske);

    TBildfeld* I_Ecke_olinks;
    TBildfeld* I_Kopf;
    TLabel3D* Titel;
    TZugleiste* Size;
    TVeskButton* B_Minimize;
    TVeskButton* B_Maximize;
    TVeskButton* B_Close;
};

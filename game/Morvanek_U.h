#pragma once
// The main window FMorvanek: a frameless, skinned form with the title strip (PKopf, TKopfleiste),
// the side panel with the commands and the score (PLinks, TSeitenleiste), the foot strip (PFuss)
// and the board (PB). It owns these parts, its actions and its menu, lays them out, paints its
// edge and wires them: its actions, its menu and the side panel's counts go to and come from the
// controller (TSpielsteuerung), and the characters typed in it go to the hidden code. The paint
// box plays on the board with the controller itself. The controller and the theme (TThema: skin,
// stone sets and stone images) are the program's (TProgramm), handed in at construction, and
// outlive the window. The settings file and the high-score list are the program's too.

#include "Einstellungen.h"
#include "Fortschritt.h"
#include "Kopfleiste.h"
#include "Spielsteuerung.h"
#include "Thema.h"

#include <QWidget>

class QAction;
class QMenu;
class TBildfeld;
class TSeitenleiste;
class TSpielbrett;

// The client area the window is created with and returns to from the maximised state.
constexpr int Clientbreite = 890;
constexpr int Clienthoehe = 607;
// The thin edge the form paints around its client area, as it has no system frame.
constexpr int Randbreite = 1;

class TFMorvanek : public QWidget {
    Q_OBJECT

public:
    // FormCreate: the components, the board image and the client size 890 × 607, wired to the game
    // Spielsteuerung; the skin and the stones are loaded from Thema.
    TFMorvanek(TThema& Thema, TSpielsteuerung& Spielsteuerung, QWidget* parent = nullptr);
    // Leaves the screen. The settings are written before, by the program.
    ~TFMorvanek() override;

    // The one place the settings take effect: colours, text styles, captions, position, size, SetNr,
    // the animation switch.
    void Einstellungen_Anwenden(const TEinstellungen& Einstellungen);
    // What the program writes back to the settings: whether the window fills the screen (the
    // state of the maximise button), its position, the SetNr of the stones shown and whether
    // removals are shown moving.
    TFensterstand Fensterstand() const;
    // Loads the sixteen skin bitmaps of Layout/ (see Layout_Laden.h) through the theme into the
    // pictures and button faces, reporting the progress positions 1 to 36, and their doubles for
    // screens of more device pixels than pixels where the skin has them. A missing file leaves
    // its picture empty; an unreadable one raises, and the window keeps its pictures.
    void Layout_Laden(const TFortschritt& Fortschritt = {});
    // Loads the theme's current stone set and shows it in the five colour pictures (37 to 46).
    void Steine_Laden(const TFortschritt& Fortschritt = {});

    // Handlers: a character typed anywhere in the window goes to the game's hidden code.
    void FormKeyPress(char32_t Key);
    void Originalgre1Click();
    void BLeftRightClick(TRichtung Richtung);
    // Deals the board of the day and says so for a moment where a new stone set is named.
    void Tagesspiel_Zeigen();
    // Puts the line to share about the ended game on the clipboard.
    void Ergebnis_Kopieren();
    void B_MinimizeClick();
    void Spiel_Beenden();

    const TSpielregeln& Regeln() const { return Spielsteuerung.Regeln(); }

    // Gives the board the keyboard focus, so that no command button catches Enter or Space.
    void Brett_Fokussieren();

signals:
    // What the player asked for that lies outside the window: the high-score table, the program
    // hints, the overview of keys, the info box, the statistics.
    void Bestenliste_Verlangt();
    void Programmhinweise_Verlangt();
    void Tastenkuerzel_Verlangt();
    void Info_Verlangt();
    void Statistik_Verlangt();

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The parts, in creation order; each carries its name as its object name.
    TKopfleiste* PKopf;
    QWidget* PFuss;
    TBildfeld* I_Ecke_ulinks;
    TBildfeld* I_Fuss;
    TSeitenleiste* PLinks;
    TSpielbrett* PB;

    // The action list.
    QAction* A_NSpiel;
    QAction* A_Rueck;
    QAction* A_Wieder;
    QAction* A_Wiederholen;
    QAction* A_Tagesspiel;
    QAction* A_Loesung;
    QAction* A_Kopieren;
    QAction* A_BListe;
    QAction* A_Statistik;
    QAction* A_FOriginal;
    QAction* A_PHinweise;
    QAction* A_Tasten;
    QAction* A_Info;
    QAction* A_Tipp;
    QAction* A_Animation;

    QMenu* M_Rigth;
    QMenu* M_Hilfe;
    QAction* M_Beenden;

    void Aktionen_Anlegen();
    void Namen_Vergeben();
    void Teile_Verbinden();
    void Fuss_Anlegen();
    void Menue_Anlegen();
    void FormResize();
    void Menue_Zeigen(Qt::MouseButton Button, QPoint Punkt);
    void Steuerung_Verbinden();
    void Farbbilder_Zeigen();

    TThema& Thema;
    TSpielsteuerung& Spielsteuerung;
};

#pragma once
// The main window FMorvanek: a frameless, skinned form with the title strip (PKopf), the side
// panel with the commands and the score (PLinks), the foot strip (PFuss) and the board (PB). It
// owns its widgets, their layout, the skin's painting and the wiring: its actions, its menu and
// the side panel's counts go to and come from the controller (TSpielsteuerung), and the characters
// typed in it go to the hidden code. The paint box plays on the board with the controller itself.
// The controller and the theme (TThema: skin, stone sets and stone images) are the program's
// (TProgramm), handed in at construction, and outlive the window. The settings file and the
// high-score list are the program's too.

#include "Einstellungen.h"
#include "Fortschritt.h"
#include "Layout_Laden.h"
#include "Spielsteuerung.h"
#include "Thema.h"

#include <QWidget>

#include <vector>

class QAction;
class QMenu;
class QTimer;
class TBevel;
class TBildfeld;
class TLabel3D;
class TSpielbrett;
class TVeskButton;
class TZugleiste;

// The client area the window is created with and returns to from the maximised state.
constexpr int Clientbreite = 890;
constexpr int Clienthoehe = 607;
// The thin edge the form paints around its client area, as it has no system frame.
constexpr int Randbreite = 1;

// Left edge of the title for an outer window width: it keeps its place at 232/557 of the header
// picture, which starts 27 pixels from the left.
int Titel_Links(int Fensterbreite);

class TFMorvanek : public QWidget {
    Q_OBJECT

public:
    // FormCreate: the components, the board image and the client size 890 × 607, wired to the game
    // Spielsteuerung; the skin and the stones are loaded from Thema.
    TFMorvanek(TThema& Thema, TSpielsteuerung& Spielsteuerung, QWidget* parent = nullptr);
    // Leaves the screen. The settings are written before, by the program.
    ~TFMorvanek() override;

    // The one place the settings take effect: colours, text styles, captions, position, size, SetNr.
    void Einstellungen_Anwenden(const TEinstellungen& Einstellungen);
    // What the program writes back to the settings: whether the window fills the screen (the
    // state of the maximise button), its position and the SetNr of the stones shown.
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
    void B_MinimizeClick();
    void Spiel_Beenden();

    const TSpielregeln& Regeln() const { return Spielsteuerung.Regeln(); }

    // Gives the board the keyboard focus, so that no command button catches Enter or Space.
    void Brett_Fokussieren();

signals:
    // What the player asked for that lies outside the window: the high-score table, the program
    // hints, the info box.
    void Bestenliste_Verlangt();
    void Programmhinweise_Verlangt();
    void Info_Verlangt();

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The components, in creation order; each carries its name as its object name.
    QWidget* PKopf;
    TBildfeld* I_Ecke_olinks;
    TBildfeld* I_Kopf;
    TLabel3D* Titel;
    TZugleiste* Size;
    TVeskButton* B_Minimize;
    TVeskButton* B_Maximize;
    TVeskButton* B_Close;
    QWidget* PFuss;
    TBildfeld* I_Ecke_ulinks;
    TBildfeld* I_Fuss;
    QWidget* PLinks;
    TBildfeld* I_Links;
    TVeskButton* B_Spiel;
    TVeskButton* B_Rueck;
    TVeskButton* B_BListe;
    TVeskButton* B_Info;
    TVeskButton* B_Hinweis;
    TVeskButton* B_Ende;
    TLabel3D* L_Gesamt;
    TLabel3D* Label3D1;
    TLabel3D* L_Auswahl;
    TBevel* Bevel1;
    TLabel3D* L_Neu;
    TBildfeld* I_Blau;
    TLabel3D* L_Blau;
    TBildfeld* I_Gelb;
    TLabel3D* L_Gelb;
    TBildfeld* I_Gruen;
    TLabel3D* L_Gruen;
    TBildfeld* I_Lila;
    TLabel3D* L_Lila;
    TBildfeld* I_Rot;
    TLabel3D* L_Rot;
    TVeskButton* BLeft;
    TVeskButton* BRight;
    // The folder name of the stone set, shown for a moment after the arrows changed it.
    TLabel3D* L_Steinsatz;
    TSpielbrett* PB;

    // The action list.
    QAction* A_NSpiel;
    QAction* A_Rueck;
    QAction* A_Wieder;
    QAction* A_Wiederholen;
    QAction* A_BListe;
    QAction* A_FOriginal;
    QAction* A_PHinweise;
    QAction* A_Info;
    QAction* A_Tipp;

    QMenu* M_Rigth;
    QMenu* M_Hilfe;
    QAction* M_Beenden;

    // A control of the side panel that keeps its distance from the panel's bottom edge.
    struct TUntenAnker {
        QWidget* Control;
        QRect Entwurf;
    };

    void Aktionen_Anlegen();
    void Namen_Vergeben();
    void Kopf_Anlegen();
    void Fuss_Anlegen();
    void Seitenleiste_Anlegen();
    void Befehlsknoepfe_Anlegen();
    void Summen_Anlegen();
    void Farbzaehler_Anlegen();
    // The stone-set arrows; their captions are the pointing hands of the symbol font.
    void Pfeile_Anlegen();
    void Menue_Anlegen();
    TVeskButton* Befehlsknopf(int y, QAction* Aktion);
    TVeskButton* Titelknopf(const QString& name);
    TLabel3D* Zahl(QRect Entwurf, int Pixel, bool Fett);
    void Unten_Verankern(QWidget* Control, QRect Entwurf);
    void FormResize();
    void Kopf_Anordnen();
    void Seitenleiste_Anordnen();
    void Menue_Zeigen(Qt::MouseButton Button, QPoint Punkt);
    void Steuerung_Verbinden();
    // What the game reports beside the board: the counts, the reset of the sums.
    void Anzeige_Aktualisieren();
    void Anzeige_Nullen();
    void Farbbilder_Zeigen();
    void Steinsatz_Nennen();

    void Knoepfe_Faerben(const TEinstellungen& E);
    void Labels_Faerben(const TEinstellungen& E);
    QList<TVeskButton*> Befehlsknoepfe() const;
    void Titelknopf_Belegen(TVeskButton* Knopf, const QImage& Normal, const QImage& Gedrueckt, const QImage& Maske);

    TThema& Thema;
    TSpielsteuerung& Spielsteuerung;
    QTimer* Steinsatz_Uhr;
    std::vector<TUntenAnker> UntenAnker;
};

#pragma once
// The main window FMorvanek: a frameless, skinned form with the title strip (PKopf), the side
// panel with the commands and the score (PLinks), the foot strip (PFuss) and the board (PB). It
// owns the game (rules engine and undo history), the board view, the stone images, the list of
// stone sets and the high-score list, turns clicks into moves and shows counts and points.
// It takes the program folder as a parameter: every file it reads or writes lies there.

#include "Bestenliste.h"
#include "Einstellungen.h"
#include "Fortschritt.h"
#include "Spielbeobachter.h"
#include "Spielfeldansicht.h"
#include "Spielregeln.h"
#include "Steinsaetze.h"
#include "Tastenpuffer.h"
#include "Tippgeber.h"

#include <QRegion>
#include <QStringList>
#include <QWidget>

#include <vector>

class QAction;
class QMenu;
class QTimer;
class TBevel;
class TBildfeld;
class TLabel3D;
class TSpielbrett;
class TCustomVeskButton;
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

class TFMorvanek : public QWidget, public TSpielbeobachter {
    Q_OBJECT

public:
    // FormCreate: the components, the high-score list, the stone-set list with SetNr 0, the board
    // image, the client size 890 × 607 and the seed of the random generator. The skin and the
    // stone sets come from the program's folder, the high scores and settings from the data
    // folder (see Datenordner.h); without one they lie beside the program.
    explicit TFMorvanek(const QString& Programmordner, const QString& Datenordner = {}, QWidget* parent = nullptr);
    // FormDestroy: writes the settings and leaves the screen.
    ~TFMorvanek() override;

    // Reads tavelin.ini and applies it: colours, text styles, captions, position, size, SetNr.
    void Einstellungen_Lesen();
    // Loads the sixteen skin bitmaps of Layout/ into the pictures and button faces, reporting the
    // progress positions 1 to 36. A missing file leaves its picture empty; an unreadable one raises.
    void Layout_Laden(const TFortschritt& Fortschritt = {});
    // Loads the current stone set into the stone images and the five colour pictures (37 to 46).
    void Steine_Laden(const TFortschritt& Fortschritt = {});

    // Observer of the rules engine.
    void Stein_Zeichnen(int Spalte, int Zeile, std::uint8_t Code) override;
    void Anzeige_Aktualisieren() override;
    void Anzeige_Nullen() override;
    void Rueck_Freigeben(bool Freigegeben) override;
    void Wieder_Freigeben(bool Freigegeben) override;

    // Commands and handlers.
    void Neues_Spielfeld();
    // The board of the current game dealt again from its seed and colours, as a new game.
    void Spielfeld_Wiederholen();
    void Image1MouseUp(Qt::MouseButton Button, QPoint Punkt);
    // A left click on a cell, by the mouse or by Space or Enter on the keyboard cursor.
    void Zelle_Klicken(TZelle Zelle);
    // Escape: the highlighted group becomes plain stones again.
    void Auswahl_Abbrechen();
    void PBMouseMove(QPoint Punkt);
    void FormKeyPress(char32_t Key);
    void M_RueckClick();
    void M_WiederClick();
    void Originalgre1Click();
    void BLeftRightClick(int Tag);
    void B_MinimizeClick();
    void Spiel_Beenden();
    // The end of a game: clicks on the board do nothing until the next new board, nothing can be
    // taken back, and Spiel_Beendet asks for the name and stores the result.
    void Spiel_Auswerten();
    // Shows the board image on PB: the part whose cells were drawn since the last time.
    void Spielfeld_Ausgeben();

    const TSpielregeln& Regeln() const { return Spielregeln; }
    // The constructor seeds the game's generator from the clock; a fixed seed makes the next
    // boards known in advance.
    void Zufall_Setzen(std::uint32_t Startwert) { Spielregeln.Zufall_Setzen(Startwert); }
    bool Spielende() const { return Ende; }
    TBestenliste& Bestenliste() { return Punkte; }
    const QStringList& SetListe() const { return Sets; }
    int SetNr() const { return Set; }
    const TSpielfeldansicht& Ansicht() const { return Spielfeldansicht; }

    // The components, in creation order.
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

signals:
    // A game has just ended with these points; the name entry and the table follow.
    void Spiel_Beendet(quint16 Gesamt);

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A control of the side panel that keeps its distance from the panel's bottom edge.
    struct TUntenAnker {
        QWidget* Control;
        QRect Entwurf;
    };

    void Aktionen_Anlegen();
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
    TVeskButton* Titelknopf();
    TLabel3D* Zahl(QRect Entwurf, int Pixel, bool Fett);
    void Unten_Verankern(QWidget* Control, QRect Entwurf);
    void FormResize();
    void Kopf_Anordnen();
    void Seitenleiste_Anordnen();
    void Menue_Zeigen(Qt::MouseButton Button, QPoint Punkt);
    // Highlights the group of the cell as a left click on a plain stone does.
    void Gruppe_Zeigen(int Spalte, int Zeile);
    void Tipp_Anfordern();
    void Tipp_Zeigen(int Spalte, int Zeile);
    void Farbbilder_Zeigen();
    void Steinsatz_Nennen();
    // Shows a board just dealt and opens the game on it.
    void Neues_Spiel_Zeigen();
    // The board and the side panel after taking back or redoing.
    void Stand_Zeigen();

    void Knoepfe_Faerben(const TEinstellungen& E);
    void Labels_Faerben(const TEinstellungen& E);
    QList<TVeskButton*> Befehlsknoepfe() const;
    QImage Layoutbild(const QString& Basis);
    void Titelknopf_Laden(TVeskButton* Knopf, const QString& Normal, const QString& Gedrueckt,
                          const TFortschritt& Fortschritt, bool Erster);
    void Befehlsgesichter_Laden(const QString& Basis, QImage& (TCustomVeskButton::*Gesicht)(), int Start,
                                const TFortschritt& Fortschritt);

    QString Programmordner;
    // Where morvanek.dat and tavelin.ini lie.
    QString Datenordner;
    // Every skin and stone image the window holds is counted here.
    TBildbudget Bildbudget;
    TSteinbilder Steinbilder;
    TSpielfeldansicht Spielfeldansicht;
    TSpielregeln Spielregeln;
    TTastenpuffer Tastenpuffer;
    TTippgeber Tippgeber;
    TBestenliste Punkte;
    QStringList Sets;
    int Set = 0;
    bool Ende = false;
    // The cells drawn into the board image since it was last shown, in image pixels.
    QRegion Geaendert;
    QTimer* Steinsatz_Uhr;
    std::vector<TUntenAnker> UntenAnker;
};

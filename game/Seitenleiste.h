#pragma once
// The side panel PLinks of the main window: its picture, the command buttons, the sums of the
// game (total, selection, what the total becomes), the stone count of each colour with its
// picture, the stone-set arrows and the name of a newly chosen set. It owns these controls and
// their places: the controls below the command buttons keep their distance from the panel's
// bottom edge. The figures it shows and the pictures it wears are handed in by the window.

#include "Einstellungen.h"
#include "Layout_Laden.h"
#include "Spielregeln.h"
#include "Steinsaetze.h"

#include <QRect>
#include <QWidget>

#include <vector>

class QAction;
class QTimer;
class TBevel;
class TBildfeld;
class TLabel3D;
class TVeskButton;

// The side panel's width.
constexpr int Linksbreite = 154;

// The actions behind the command buttons, from the top.
struct TBefehlsaktionen {
    QAction* Neues_Spiel;
    QAction* Rueck;
    QAction* Bestenliste;
    QAction* Info;
    QAction* Programmhinweise;
};

class TSeitenleiste : public QWidget {
    Q_OBJECT

public:
    TSeitenleiste(QWidget* parent, const TBefehlsaktionen& Aktionen);

    // Stretches the picture over the panel and keeps the lower controls at their distance from
    // the bottom edge.
    void Seitenleiste_Anordnen();
    // The colours and text styles of the buttons' captions and of the figures.
    void Einstellungen_Anwenden(const TEinstellungen& Einstellungen);
    // The panel's picture and the command buttons' faces of the skin, with their doubles for
    // screens of more device pixels than pixels (empty where the skin has none).
    void Bilder_Setzen(const TLayoutbilder& Bilder, const TLayoutbilder& Doppelt);
    // The pictures of the five colours beside their counts.
    void Farbbilder_Zeigen(const TSteinbilder& Steinbilder);
    // The counts of the game as they stand, and the sums back to zero.
    void Anzeige_Aktualisieren(const TSpielregeln& Regeln);
    void Anzeige_Nullen();
    // Shows the folder name of the stone set, or another short note about the board, for a moment.
    void Steinsatz_Nennen(const QString& Name);

signals:
    void Beenden_Verlangt();
    void Steinsatz_Verlangt(TRichtung Richtung);

private:
    // A control that keeps its distance from the panel's bottom edge.
    struct TUntenAnker {
        QWidget* Control;
        QRect Entwurf;
    };

    void Befehlsknoepfe_Anlegen(const TBefehlsaktionen& Aktionen);
    void Summen_Anlegen();
    void Farbzaehler_Anlegen();
    // The stone-set arrows; their captions are the pointing hands of the symbol font.
    void Pfeile_Anlegen();
    void Steinsatzname_Anlegen();
    TVeskButton* Befehlsknopf(int y, QAction* Aktion, const char* Objektname);
    TLabel3D* Zahl(QRect Entwurf, int Pixel, bool Fett, const QString& Objektname);
    void Unten_Verankern(QWidget* Control, QRect Entwurf);
    void Knoepfe_Faerben(const TEinstellungen& E);
    void Labels_Faerben(const TEinstellungen& E);
    QList<TVeskButton*> Befehlsknoepfe() const;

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
    QTimer* Steinsatz_Uhr;
    std::vector<TUntenAnker> UntenAnker;
};

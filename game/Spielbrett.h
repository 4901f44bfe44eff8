#pragma once
// The paint box PB: the widget that shows the game's board and plays on it. It owns the board picture
// (TSpielfeldbild) and the region of its cells drawn since they were last shown, and holds the
// keyboard cursor. It talks to the game controller directly: it draws the cells the controller
// reports, hands it the player's clicks and the board's keys (Space and Enter on the cursor's
// cell, Escape), shows the hint on the cursor and sets the pointer shape over the stones. Once the
// player moved the focus onto the board with Tab, a frame around the board and the cursor show it
// until the next mouse press (see Tastaturfokus.h). The controller is the program's and outlives
// the paint box. A screen reader reads it as a table of cells (Brettzugang) and hears each change
// it shows. A removal is shown moving (TAnimation) unless that is switched off; any click, key or
// other change of the board ends it at once.

#include "Brettzugang.h"
#include "Spielfeldbild.h"
#include "Spielsteuerung.h"
#include "Tastaturfokus.h"

#include <QRegion>
#include <QVariantAnimation>
#include <QWidget>

#include <array>
#include <optional>

// The board's own keys, for the paint box and for the overview of keys the player can open: the
// arrow keys move the cursor, the click keys act on the cursor's cell as a left click, the cancel
// key turns the highlighted group back into plain stones.
inline constexpr std::array Markentasten{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
inline constexpr std::array Klicktasten{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
inline constexpr std::array Abbruchtasten{Qt::Key_Escape};

class TSpielbrett : public QWidget {
    Q_OBJECT

public:
    // Draws from Bilder, which the owner keeps alive and reloads in place when the set changes.
    TSpielbrett(const TSteinbilder& Bilder, TSpielsteuerung& Spielsteuerung, QWidget* parent);

    const TSpielregeln& Regeln() const { return Spielsteuerung.Regeln(); }
    TSpielfeldbild& Spielfeldbild() { return Feldbild; }
    const TSpielfeldbild& Spielfeldbild() const { return Feldbild; }

    // Every cell again and the whole board shown; after a change of stone set.
    void Alles_Zeigen();

    // Asks for a repaint of the parts of the paint box that show the given region of the board
    // image, with a pixel to spare for the rounding of the stretch.
    void Bereich_Aktualisieren(const QRegion& Bildbereich);

    // The cell of the keyboard cursor; it starts on column 12, bottom row.
    TZelle Marke() const { return Markenzelle; }
    void Marke_Setzen(TZelle Zelle);
    // The cursor is drawn only once an arrow key has moved it, or while the focus that Tab brought
    // is on the board, so a mouse player never sees it.
    bool Marke_Sichtbar() const { return Sichtbar || Tastaturfokus.Sichtbar(); }
    // An arrow key: the cursor moves one cell and stops at the edges.
    void Marke_Bewegen(int Taste);

    // Whether a removal is shown moving; on from the start. Switched off, a running one ends.
    void Animation_Setzen(bool An);
    bool Animation() const { return Animiert; }
    bool Animation_Laeuft() const { return Ablauf.has_value(); }

signals:
    // Every mouse release in the paint box's pixels; the left button has played on the board
    // before.
    void MouseUp(Qt::MouseButton Button, QPoint Punkt);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Steuerung_Verbinden();
    // A left click on a point: the cursor goes to its cell, which the game gets as a click.
    void Image1MouseUp(QPoint Punkt);
    void Zelle_Klicken(TZelle Zelle);
    // What the game reports: a cell drawn off-screen, then the board to show.
    void Stein_Zeichnen(int Spalte, int Zeile, std::uint8_t Code);
    void Spielfeld_Ausgeben();
    void Marke_Zeichnen(QPainter& Maler) const;
    void Animation_Starten(const TSpielstand& Vorher);
    // The board as it stands now, at once.
    void Animation_Beenden();
    QRect Zellfeld(TZelle Zelle) const;

    TSpielfeldbild Feldbild;
    TSpielsteuerung& Spielsteuerung;
    // The cells drawn into the board image since it was last shown, in image pixels.
    QRegion Geaendert;
    TZelle Markenzelle{Mittelspalte, Letzte_Zeile};
    bool Sichtbar = false;
    TBrettansage Ansage{*this};
    TTastaturfokus Tastaturfokus{*this};
    bool Animiert = true;
    // The position before a removal the player asked for, until the board reports the removal.
    std::optional<TSpielstand> Entfernung;
    std::optional<TAnimation> Ablauf;
    QVariantAnimation Uhr;
};

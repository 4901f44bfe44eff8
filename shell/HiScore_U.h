#pragma once
// FHiScore: the high-score table. Every record of the program's high-score list in three
// columns; a click on a column header sorts by that column, and the row of the marked record is
// selected. Shown modally with exec(), which first re-reads the file: an error of the file
// (TFehler) leaves exec() before the table appears.

#include "Punktedatei.h"

#include <QDialog>

#include <optional>

class QItemSelection;
class QPushButton;
class QTableView;
class TBestenliste;
class TLabel3D;
class TPunktemodell;

class TFHiScore : public QDialog {
    Q_OBJECT

public:
    // The table works on the list and its sort column; both stay the caller's.
    explicit TFHiScore(TBestenliste& bestenliste, QWidget* parent = nullptr);

    // FormShow, then the modal loop.
    int exec() override;

    // The record whose row is selected when the table is shown or re-sorted: after a game the
    // one just stored, otherwise the row the player selected last. Empty at start.
    const TPunkte& Markiert() const { return FMarkiert; }
    // The record just stored, selected when the table is shown.
    void SetMarkiert(const TPunkte& punkte);
    // Empty name, 0 points, date 0: no row is selected on the next showing, and no computer's
    // points are shown.
    void Markierung_Loeschen();
    // The computer's points on the board of the game whose record is marked, shown in its row as
    // "(Rechner: N)", also while the table is open; nothing shows none.
    void Rechner_Zeigen(std::optional<quint32> Punkte);

    TLabel3D* L_Titel;
    QTableView* LV;
    QPushButton* B_Schliessen;

    // Re-reads the file into the list, takes its length as the row count, selects the marked row.
    void FormShow();
    // Sorts by the column, in its one direction, keeping the marked record selected.
    void LVColumnClick(int column);
    // Selects the first row whose record equals the marked one (name exactly, points and date);
    // the list is not scrolled to it.
    void Markierung_Zeigen();

protected:
    // Resizes of the list's viewport: the vertical scroll bar came or went.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A row that becomes or stops being selected: its record becomes the marked one.
    void LVSelectItem(const QItemSelection& selected, const QItemSelection& deselected);
    void LV_Einrichten(QWidget* flaeche);
    // The name column is as wide as it should be, or as the list leaves beside the other two.
    void Namensspalte_Anpassen();

    TBestenliste& Bestenliste;
    TPunktemodell* Modell;
    TPunkte FMarkiert;
    // The record of the game just ended, which the computer's points belong to.
    TPunkte Spielsatz;
    std::optional<quint32> Rechnerpunkte;
};

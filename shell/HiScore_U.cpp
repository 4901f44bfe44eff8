/*
 * Shows the high-score list through TPunktemodell in a frameless dialog. exec() runs FormShow: the
 * file is read, the row count taken and the marked record's row selected. Header clicks sort the
 * list and select the mark again. Selection changes make the selected row's record the mark. A
 * viewport resize narrows the name column so that the other columns fit. SetMarkiert,
 * Markierung_Loeschen and Rechner_Zeigen hand the game's record and the computer's points to the
 * model.
 */
#include "HiScore_U.h"

#include "Bestenliste.h"
#include "Dialogteile.h"
#include "Label3D.h"
#include "Panel3D.h"
#include "Punktemodell.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace {

constexpr QSize Clientgroesse(456, 432);
constexpr int Listenhoehe = 351;
// Indexed by the model's column constants; they add up to 435 of the 456-pixel client width.
constexpr int Spaltenbreiten[TPunktemodell::Spaltenzahl] = {130, 225, 80};

// Empty name, 0 points, date 0.
TPunkte Leerer_Satz() { return TPunkte(QString(), 0, 0.0); }

// The date is not checked: a record with no name bytes and 0 points counts as empty whatever its
// date.
bool Ist_Leer(const TPunkte& punkte) { return punkte.Namensbytes().isEmpty() && punkte.Punkte == 0; }

} // namespace

TFHiScore::TFHiScore(TBestenliste& bestenliste, QWidget* parent)
    : QDialog(parent), Bestenliste(bestenliste), Modell(new TPunktemodell(bestenliste, this)), FMarkiert(Leerer_Satz())
{
    setWindowTitle(QStringLiteral("HighScore - Table"));
    QWidget* flaeche = Dialogkante_Einrichten(*this, Clientgroesse);

    L_Titel = Titelpanel_Anlegen(flaeche, QStringLiteral("Highscore")).Titel;
    LV_Einrichten(flaeche);

    B_Schliessen = new QPushButton(QStringLiteral("&Schließen"), flaeche);
    B_Schliessen->setGeometry(377, 405, 75, 25);
    // The cancel button only: Escape closes, Enter does not (QDialog would make it the default).
    B_Schliessen->setAutoDefault(false);
    connect(B_Schliessen, &QPushButton::clicked, this, &QDialog::reject);
}

void TFHiScore::LV_Einrichten(QWidget* flaeche)
{
    // The list's panel starts at y = 50, below the title panel of that height, with a 5-pixel
    // border.
    TPanel3D* panel = Panel_Anlegen(flaeche, QRect(0, 50, flaeche->width(), Listenhoehe), 5);
    LV = new QTableView(panel);
    LV->setGeometry(Panel_Innen(*panel));
    LV->setModel(Modell);
    Liste_Einrichten(*LV);
    LV->setSortingEnabled(false);
    QHeaderView* kopf = LV->horizontalHeader();
    kopf->setSectionsClickable(true);
    kopf->setHighlightSections(false);
    kopf->setStretchLastSection(false);
    for (int spalte = 0; spalte < TPunktemodell::Spaltenzahl; ++spalte)
        LV->setColumnWidth(spalte, Spaltenbreiten[spalte]);
    // The viewport is watched because it alone shrinks when the vertical scroll bar appears.
    LV->viewport()->installEventFilter(this);

    connect(kopf, &QHeaderView::sectionClicked, this, &TFHiScore::LVColumnClick);
    connect(LV->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFHiScore::LVSelectItem);
}

bool TFHiScore::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LV->viewport() && event->type() == QEvent::Resize)
        Namensspalte_Anpassen();
    return QDialog::eventFilter(watched, event);
}

// The list is a few pixels wider than its columns, not as wide as them and the vertical scroll
// bar: the names give way to the scroll bar, so that the points never need a horizontal one.
void TFHiScore::Namensspalte_Anpassen()
{
    // Example: a 420-pixel viewport whose other two columns take 305 leaves 115 for the name. That
    // is clamped between the header's minimum section size and the name column's entry in
    // Spaltenbreiten.
    const int frei =
        LV->viewport()->width() - LV->columnWidth(TPunktemodell::Datum_Zeit) - LV->columnWidth(TPunktemodell::Punkte);
    const int breite =
        std::clamp(frei, LV->horizontalHeader()->minimumSectionSize(), Spaltenbreiten[TPunktemodell::Name]);
    LV->setColumnWidth(TPunktemodell::Name, breite);
}

int TFHiScore::exec()
{
    FormShow();
    return QDialog::exec();
}

void TFHiScore::SetMarkiert(const TPunkte& punkte)
{
    FMarkiert = punkte;
    Spielsatz = punkte;
    // Rechnerpunkte is not reset here: points shown before stay, now tied to the new record, until
    // Rechner_Zeigen changes them.
    Modell->Rechner_Setzen(Spielsatz, Rechnerpunkte);
}

void TFHiScore::Markierung_Loeschen()
{
    FMarkiert = Leerer_Satz();
    Spielsatz = Leerer_Satz();
    // Passing nothing clears the computer's points in the model together with the emptied game
    // record.
    Rechner_Zeigen(std::nullopt);
}

void TFHiScore::Rechner_Zeigen(std::optional<quint32> punkte)
{
    // The record stays Spielsatz, so the points belong to the game last given to SetMarkiert.
    Rechnerpunkte = punkte;
    Modell->Rechner_Setzen(Spielsatz, Rechnerpunkte);
}

void TFHiScore::FormShow()
{
    // This read happens first, so an error of the file leaves before the row count or selection
    // change.
    Bestenliste.Bestenliste_Lesen();
    // The row count is taken only after the read, because selection looks rows up in the freshly
    // read list.
    Modell->Zeilenzahl_Uebernehmen();
    Markierung_Zeigen();
}

void TFHiScore::LVColumnClick(int column)
{
    Bestenliste.SortSpalte_Setzen(column);
    // Sort column, sort, model refresh, then selection: selecting earlier would point at the row
    // the record held before sorting.
    Bestenliste.Sortieren();
    Modell->Zeilen_Erneuern();
    Markierung_Zeigen();
}

void TFHiScore::LVSelectItem(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Rows that lost the selection first, so that the newly selected row's record is the mark.
    for (const QItemSelection* auswahl : {&deselected, &selected}) {
        for (const QModelIndex& zelle : auswahl->indexes()) {
            // Each selected row arrives as one index per column, so a row's record is taken once
            // for each cell.
            const std::size_t zeile = std::size_t(zelle.row());
            // Rows past the list's end are skipped. A change that only deselects leaves the
            // deselected row's record as the mark.
            if (zeile < Bestenliste.PunkteListe().size())
                FMarkiert = Bestenliste.PunkteListe()[zeile];
        }
    }
}

void TFHiScore::Markierung_Zeigen()
{
    if (Ist_Leer(FMarkiert))
        return;
    const TPunkteListe& liste = Bestenliste.PunkteListe();
    // The smaller of the model's rows and the list's length bounds the search, so neither is read
    // past its end.
    const int zeilen = std::min(Modell->rowCount(), int(liste.size()));
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        if (liste[std::size_t(zeile)] == FMarkiert) {
            // ClearAndSelect with Rows drops any earlier selection and selects the whole row,
            // which in turn makes its record the mark through LVSelectItem.
            LV->selectionModel()->select(Modell->index(zeile, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return;
        }
    }
}

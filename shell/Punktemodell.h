#pragma once
// The rows of the high-score table, read from the high-score list whenever the view asks: the
// model keeps only the number of rows, set when the table is shown.

#include "Punktedatei.h"

#include <QAbstractTableModel>

#include <optional>

class TBestenliste;

class TPunktemodell : public QAbstractTableModel {
    Q_OBJECT

public:
    // Numbered like the list's sort columns.
    enum TSpalte : int { Datum_Zeit = 0, Name = 1, Punkte = 2, Spaltenzahl = 3 };

    explicit TPunktemodell(const TBestenliste& bestenliste, QObject* parent = nullptr);

    // Takes the list's current length as the row count; the selection is dropped.
    void Zeilenzahl_Uebernehmen();
    // The records changed places: every row shows its record anew.
    void Zeilen_Erneuern();
    // The computer's points on the board of the game just stored, shown after the name of its
    // record, beside its points, as "(Rechner: N)"; nothing shows none.
    void Rechner_Setzen(const TPunkte& Satz, std::optional<quint32> Punkte);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // LVData: the cell texts of a row, the record at the row's index.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TBestenliste& Bestenliste;
    int Zeilen = 0;
    TPunkte Spielsatz;
    std::optional<quint32> Rechnerpunkte;
};

/*
 * A table model over TBestenliste that reads the list on every data call and keeps only a row
 * count, Zeilen. Zeilenzahl_Uebernehmen updates that count inside a model reset. Zeilen_Erneuern
 * marks every cell as changed. Rechner_Setzen stores one record and the computer's points, and
 * refreshes only the Name column, where data appends those points to the row whose record equals
 * Spielsatz.
 */
#include "Punktemodell.h"

#include "Bestenliste.h"
#include "OleDatum.h"

namespace {

QVariant Ausrichtung(int spalte)
{
    // The Punkte column is right-aligned and all others left-aligned; every cell is vertically
    // centred.
    const Qt::Alignment waagrecht = spalte == TPunktemodell::Punkte ? Qt::AlignRight : Qt::AlignLeft;
    return int(waagrecht | Qt::AlignVCenter);
}

QString Zelltext(const TPunkte& punkte, int spalte)
{
    switch (spalte) {
    case TPunktemodell::Datum_Zeit:
        return Datum_Zeit_Text(punkte.Datum);
    case TPunktemodell::Name:
        return punkte.Name();
    // Punkte and any other column number show the points.
    default:
        return QString::number(punkte.Punkte);
    }
}

} // namespace

TPunktemodell::TPunktemodell(const TBestenliste& bestenliste, QObject* parent)
    : QAbstractTableModel(parent), Bestenliste(bestenliste)
{
}

void TPunktemodell::Zeilenzahl_Uebernehmen()
{
    beginResetModel();
    // Zeilen is a snapshot; data checks each row against the list's current size.
    Zeilen = int(Bestenliste.PunkteListe().size());
    endResetModel();
}

void TPunktemodell::Zeilen_Erneuern()
{
    // With no rows, index(Zeilen − 1, …) would be row −1, so nothing is signalled.
    if (Zeilen > 0)
        emit dataChanged(index(0, 0), index(Zeilen - 1, Spaltenzahl - 1), {Qt::DisplayRole});
}

void TPunktemodell::Rechner_Setzen(const TPunkte& satz, std::optional<quint32> punkte)
{
    Spielsatz = satz;
    Rechnerpunkte = punkte;
    if (Zeilen > 0)
        emit dataChanged(index(0, Name), index(Zeilen - 1, Name), {Qt::DisplayRole});
}

// A flat table: no index has child rows or columns.
int TPunktemodell::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Zeilen; }

int TPunktemodell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Spaltenzahl; }

QVariant TPunktemodell::data(const QModelIndex& index, int role) const
{
    const TPunkteListe& liste = Bestenliste.PunkteListe();
    // The list may have been emptied behind the table's back (a converted file): no text then.
    if (!index.isValid() || std::size_t(index.row()) >= liste.size())
        return {};
    if (role == Qt::DisplayRole) {
        const TPunkte& punkte = liste[std::size_t(index.row())];
        const QString text = Zelltext(punkte, index.column());
        // The points column has no room for more: the name's column, beside it, says it.
        if (index.column() != Name || !Rechnerpunkte || !(punkte == Spielsatz))
            return text;
        // For the name "Anna" and 1234 computer points the cell reads "Anna  (Rechner: 1234)".
        return QStringLiteral("%1  (Rechner: %2)").arg(text).arg(*Rechnerpunkte);
    }
    if (role == Qt::TextAlignmentRole)
        return Ausrichtung(index.column());
    return {};
}

QVariant TPunktemodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        static const char* const Titel[Spaltenzahl] = {"Datum/Zeit", "Name", "Punkte"};
        // A section outside 0 to 2 gets no title.
        return section >= 0 && section < Spaltenzahl ? QString::fromLatin1(Titel[section]) : QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return Ausrichtung(section);
    return {};
}

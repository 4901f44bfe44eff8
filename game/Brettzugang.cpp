/*
 * Serves the board to Qt's accessibility layer as a table. A factory makes a TBrettzugang for the
 * paint box, and it hands out one TZellzugang per cell on demand. Each cell reads the board's
 * rules at the moment of the call, so no copy of the board has to be kept current. TBrettansage
 * runs beside it: it compares the cell codes with those it announced last and sends Qt events for
 * the differences. Both number cells row by row, so an event's child index names the same cell
 * that child() returns.
 */
#include "Brettzugang.h"

#include "Ansage.h"
#include "Spielbrett.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <utility>

namespace {

// 15 rows of 23 columns make 345 cells: the table's child count and the size of both id arrays.
constexpr int Zellenanzahl = Spaltenanzahl * Zeilenanzahl;

// The table counts its cells row by row, as Qt's tables do.
int Zellindex(TZelle zelle) { return zelle.Zeile * Spaltenanzahl + zelle.Spalte; }
// The inverse of Zellindex. With 23 columns, index 50 gives column 50 % 23 = 4 and row 50 / 23 =
// 2, and Zellindex of that cell gives 2 × 23 + 4 = 50 again.
TZelle Zelle_Bei(int index) { return {index % Spaltenanzahl, index / Spaltenanzahl}; }

// A highlighted stone is named as the plain stone of its colour.
QString Zellname(std::uint8_t code)
{
    // Subtracting Markiert_Versatz turns a highlighted code back into its colour, so highlighting
    // never changes a cell's name; any code not listed reads as leer.
    switch (Ist_Markiert(code) ? code - Markiert_Versatz : code) {
    case Blau:
        return QStringLiteral("Blau");
    case Gelb:
        return QStringLiteral("Gelb");
    case Gruen:
        return QStringLiteral("Grün");
    case Lila:
        return QStringLiteral("Lila");
    case Rot:
        return QStringLiteral("Rot");
    default:
        return QStringLiteral("leer");
    }
}

// The place as a player counts it, from 1, and the points of the highlighted group it belongs to.
QString Zellbeschreibung(const TSpielregeln& regeln, TZelle zelle)
{
    const QString ort = QStringLiteral("Spalte %1, Zeile %2").arg(zelle.Spalte + 1).arg(zelle.Zeile + 1);
    // Only a highlighted cell adds the group's points, and every highlighted cell reports the same
    // Auswahl() value.
    if (!Ist_Markiert(regeln.Code(zelle.Spalte, zelle.Zeile)))
        return ort;
    return ort + QStringLiteral(", Gruppe für %1 Punkte").arg(regeln.Auswahl());
}

// One cell of the board. It has no object of its own: it asks the paint box, which it outlives
// only until the table that made it goes.
class TZellzugang : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Holds a guarded pointer to the board and the cell's place; everything it reports is read
    // through these on each call.
    TZellzugang(TSpielbrett* brett, TZelle zelle) : Brett(brett), Zelle(zelle) {}

    // Turns false once the board is destroyed, as the QPointer then becomes null.
    bool isValid() const override { return !Brett.isNull(); }
    // A cell has no QObject; Qt reaches it through its parent table and its registered id.
    QObject* object() const override { return nullptr; }
    // Window and parent both come from the board's table interface, which the factory made.
    QWindow* window() const override { return Tabelle()->window(); }
    QAccessibleInterface* parent() const override { return Tabelle(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name)
            return Zellname(Code());
        if (art == QAccessible::Description)
            return Zellbeschreibung(Brett->Regeln(), Zelle);
        return {};
    }

    // Where the board shows the cell, on the screen.
    QRect rect() const override
    {
        // Zellrechteck gives the cell in board coordinates for the board's present size; only its
        // corner is moved to screen coordinates, and the size stays.
        const QRect feld = Zellrechteck(Zelle.Spalte, Zelle.Zeile, Brett->size());
        return {Brett->mapToGlobal(feld.topLeft()), feld.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        zustand.invisible = !Brett->isVisible();
        zustand.focusable = true;
        // Focused only while the board has the keyboard and its cursor stands on this cell,
        // matching what focusChild reports.
        zustand.focused = Brett->hasFocus() && Brett->Marke() == Zelle;
        // Only a cell with a stone can be part of a highlighted group.
        zustand.selectable = Code() != Leer;
        zustand.selected = isSelected();
        return zustand;
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return Ist_Markiert(Code()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Zelle.Spalte; }
    int rowIndex() const override { return Zelle.Zeile; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Tabelle(); }

    const TSpielbrett* Spielbrett() const { return Brett; }

private:
    std::uint8_t Code() const { return Brett->Regeln().Code(Zelle.Spalte, Zelle.Zeile); }
    // Qt's lookup for the board returns its table interface, the one the factory below made for
    // it.
    QAccessibleInterface* Tabelle() const { return QAccessible::queryAccessibleInterface(Brett.data()); }

    QPointer<TSpielbrett> Brett;
    TZelle Zelle;
};

// The board as a table. Its cells are made when first asked for and live as long as the table,
// which Qt keeps until the paint box goes; a screen reader holds on to them by their ids.
class TBrettzugang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TBrettzugang(TSpielbrett* brett) : QAccessibleWidget(brett, QAccessible::Table) {}

    // Cells made by child() are registered with Qt and kept there, so the table removes them
    // itself; slots still at id 0 never made a cell and are skipped.
    ~TBrettzugang() override
    {
        for (const QAccessible::Id id : Zellen)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(QAccessible::Text art) const override
    {
        // An accessible name set on the board wins; the table calls itself Spielfeld only when
        // there is none.
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("Spielfeld");
        return QAccessibleWidget::text(art);
    }

    int childCount() const override { return Zellenanzahl; }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= Zellenanzahl)
            return nullptr;
        // Zellen is mutable because child() is const. Each slot is filled once, so repeated asks
        // return the same interface and a screen reader's ids stay valid.
        QAccessible::Id& id = Zellen[std::size_t(index)];
        // registerAccessibleInterface hands the new cell to Qt and returns its id; the cell keeps
        // a pointer to this board.
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new TZellzugang(&Brett(), Zelle_Bei(index)));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        // Refuses anything that is not a cell, and cells of another board.
        const auto* zelle = dynamic_cast<const TZellzugang*>(kind);
        if (!zelle || zelle->Spielbrett() != &Brett())
            return -1;
        return Zellindex({zelle->columnIndex(), zelle->rowIndex()});
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Qt gives screen coordinates, which are mapped into the board; Zelle_Finden yields no
        // cell off the grid, and that gives nullptr.
        const std::optional<TZelle> zelle = Zelle_Finden(Brett().mapFromGlobal(QPoint(x, y)), Brett().size());
        return zelle ? child(Zellindex(*zelle)) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        // While another control has the keyboard, no cell is focused.
        return Brett().hasFocus() ? child(Zellindex(Brett().Marke())) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int zeile, int spalte) const override
    {
        // Qt asks by row, then column, while the cell struct is built column first; Auf_Dem_Feld
        // checks the pair before a cell is made.
        return TSpielregeln::Auf_Dem_Feld(spalte, zeile) ? child(Zellindex({spalte, zeile})) : nullptr;
    }

    // Counts by building the whole list, which creates interfaces for every highlighted cell not
    // made yet.
    int selectedCellCount() const override { return int(selectedCells().size()); }

    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> markiert;
        for (int index = 0; index < Zellenanzahl; ++index) {
            const TZelle zelle = Zelle_Bei(index);
            // Reads the board's present codes, so the selection always matches the highlighted
            // cells.
            if (Ist_Markiert(Brett().Regeln().Code(zelle.Spalte, zelle.Zeile)))
                markiert.append(child(index));
        }
        return markiert;
    }

    QString columnDescription(int spalte) const override { return QStringLiteral("Spalte %1").arg(spalte + 1); }
    QString rowDescription(int zeile) const override { return QStringLiteral("Zeile %1").arg(zeile + 1); }
    int columnCount() const override { return Spaltenanzahl; }
    int rowCount() const override { return Zeilenanzahl; }

    // A group is chosen by playing, never a whole row or column.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells hold no copy of the board, so a change leaves nothing to update here.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The factory makes this class only for a TSpielbrett, which is what makes this downcast of
    // widget() hold.
    TSpielbrett& Brett() const { return *static_cast<TSpielbrett*>(widget()); }

    // One id per cell, row by row; each stays 0 until child() makes that cell.
    mutable std::array<QAccessible::Id, Zellenanzahl> Zellen{};
};

// Any object that is not a board gets nullptr, leaving it to Qt's other factories.
QAccessibleInterface* Brettzugang_Anlegen(const QString&, QObject* objekt)
{
    if (auto* brett = qobject_cast<TSpielbrett*>(objekt))
        return new TBrettzugang(brett);
    return nullptr;
}

} // namespace

void Brettzugang_Einrichten() { QAccessible::installFactory(&Brettzugang_Anlegen); }

void TBrettansage::Brett_Melden(const TSpielregeln& regeln, TZelle marke)
{
    // Returns before touching Gemeldet. While nobody listens, the remembered codes stay as last
    // announced, so the first call with a listener reports every cell that changed in between.
    if (!Ansage_Gehoert())
        return;
    for (int index = 0; index < Zellenanzahl; ++index) {
        const TZelle zelle = Zelle_Bei(index);
        const std::uint8_t neu = regeln.Code(zelle.Spalte, zelle.Zeile);
        // Stores the new code and takes back the old one; a cell not yet announced starts at 0.
        const std::uint8_t alt = std::exchange(Gemeldet[std::size_t(index)], neu);
        if (alt == neu)
            continue;
        // Compared by name, so a cell that only joins or leaves the highlight, Blau becoming
        // highlighted Blau, raises no NameChanged.
        if (Zellname(alt) != Zellname(neu))
            Melden(zelle, QAccessible::NameChanged);
        // A change of highlight is a change of selection, in either direction.
        if (Ist_Markiert(alt) != Ist_Markiert(neu)) {
            Melden(zelle, Ist_Markiert(neu) ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
            // Only the cursor's cell announces its new description with the group's points; other
            // cells give theirs when asked.
            if (zelle == marke)
                Melden(zelle, QAccessible::DescriptionChanged);
        }
    }
}

void TBrettansage::Marke_Melden(TZelle marke)
{
    // The focus event goes out only while the board has the keyboard, matching the focused state
    // the cell reports.
    if (Ansage_Gehoert() && Brett.hasFocus())
        Melden(marke, QAccessible::Focus);
}

void TBrettansage::Melden(TZelle zelle, QAccessible::Event art)
{
    // The event names the board and the cell's row-by-row index, the same index under which
    // child() returns it.
    QAccessibleEvent ereignis(&Brett, art);
    ereignis.setChild(Zellindex(zelle));
    Ansagen(ereignis);
}

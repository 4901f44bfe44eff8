/*
 * A dialog listing keyboard shortcuts in a three-column table of command, keys and where each is
 * found. The constructor builds it empty, and Befehle_Setzen fills the rows from a list of
 * commands.
 */
#include "Tastenkuerzel_U.h"

#include "Dialogteile.h"
#include "Label3D.h"
#include "Panel3D.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Room for every command in one view, without a scroll bar.
constexpr QSize Clientgroesse(660, 574);
constexpr int Titelhoehe = 50;
constexpr int Listenhoehe = 490;
constexpr int Spaltenbreiten[] = {200, 270};

} // namespace

TFTastenkuerzel::TFTastenkuerzel(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tastenkürzel"));
    QWidget* flaeche = Dialogkante_Einrichten(*this, Clientgroesse);
    L_Titel = Titelpanel_Anlegen(flaeche, QStringLiteral("Tastenkürzel")).Titel;

    // Spans the full width below the title, 490 pixels high, ending at 540 and leaving room for
    // the button underneath.
    TPanel3D* panel = Panel_Anlegen(flaeche, QRect(0, Titelhoehe, flaeche->width(), Listenhoehe), 5);
    // Starts with no rows; Befehle_Setzen sets the row count.
    LV = new QTableWidget(0, 3, panel);
    LV->setGeometry(Panel_Innen(*panel));
    Liste_Einrichten(*LV);
    LV->setHorizontalHeaderLabels({QStringLiteral("Befehl"), QStringLiteral("Tasten"), QStringLiteral("Zu finden")});
    LV->horizontalHeader()->setSectionsClickable(false);
    LV->horizontalHeader()->setHighlightSections(false);
    // The last column stretches to the remaining width, so only the first two get fixed widths.
    LV->horizontalHeader()->setStretchLastSection(true);
    for (int spalte = 0; spalte < int(std::size(Spaltenbreiten)); ++spalte)
        LV->setColumnWidth(spalte, Spaltenbreiten[spalte]);

    B_Schliessen = new QPushButton(QStringLiteral("&Schließen"), flaeche);
    // 4 pixels from the right and bottom edges of the client area.
    B_Schliessen->setGeometry(flaeche->width() - 79, flaeche->height() - 29, 75, 25);
    // Default button, so Enter closes the dialog as well as Escape.
    B_Schliessen->setDefault(true);
    connect(B_Schliessen, &QPushButton::clicked, this, &QDialog::reject);
}

void TFTastenkuerzel::Befehle_Setzen(const QList<TTastenbefehl>& befehle)
{
    // Sets the row count to the list's length, dropping rows beyond it. setItem replaces an
    // existing item, so calling it again shows only the new list.
    LV->setRowCount(int(befehle.size()));
    for (int zeile = 0; zeile < int(befehle.size()); ++zeile) {
        const TTastenbefehl& befehl = befehle[zeile];
        const QString texte[] = {befehl.Befehl, befehl.Tasten, befehl.Ort};
        for (int spalte = 0; spalte < 3; ++spalte)
            LV->setItem(zeile, spalte, new QTableWidgetItem(texte[spalte]));
    }
}

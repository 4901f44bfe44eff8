/*
 * Builds the dialogs' shared pieces from Qt widgets and the 3D panel and label. The painted dialog
 * edge holds a client child, and the window is fixed to the edge's size. Panel_Innen gives the
 * rectangle inside a panel's borders and bevels. Titelband_Anlegen and Titelpanel_Anlegen use it
 * to place the icon and the title in a sunken band, and the title panel nests that band inside an
 * outer panel. Liste_Einrichten gives a table view the high-score look.
 */
#include "Dialogteile.h"

#include "Bildressourcen.h"
#include "Farben.h"
#include "Kanten.h"
#include "Label3D.h"
#include "Panel3D.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTableView>

namespace {

// The window's edge; the client area is its only child.
class TDialogkante : public QWidget {
public:
    TDialogkante(QWidget* fenster, QSize client) : QWidget(fenster)
    {
        // The edge widget is the client size grown by Dialogkante on every side: a 315 x 105
        // client gives 321 x 111.
        resize(client.grownBy({Dialogkante, Dialogkante, Dialogkante, Dialogkante}));
        Flaeche = new QWidget(this);
        // The client area starts Dialogkante pixels in, so the edge stays uncovered.
        Flaeche->setGeometry(Dialogkante, Dialogkante, client.width(), client.height());
    }

    QWidget* Flaeche;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QRect r = rect();
        // r is handed to the edge drawing with BF_ADJUST, which may shrink it; the fill then
        // paints what r holds afterwards.
        DrawEdge(p, r, EDGE_RAISED, BF_RECT | BF_ADJUST);
        p.fillRect(r, Farbe_Zu_QColor(clBtnFace));
    }
};

constexpr int Titelhoehe = 50;
constexpr int Titelrand = 5;
constexpr int Titelsymbolbreite = 41;

} // namespace

void Flaechenfarbe_Setzen(QWidget& fenster)
{
    QPalette palette = fenster.palette();
    palette.setColor(QPalette::Window, Farbe_Zu_QColor(clBtnFace));
    fenster.setPalette(palette);
}

TPanel3D* Panel_Anlegen(QWidget* parent, const QRect& lage, int rand)
{
    auto* panel = new TPanel3D(parent);
    panel->setGeometry(lage);
    panel->SetBorderWidth(rand);
    return panel;
}

QRect Panel_Innen(const TPanel3D& panel)
{
    // A bevel set to bvNone takes no room; any other bevel takes the panel's one bevel width.
    const auto breite = [&panel](TPanelBevel bevel) { return bevel == TPanelBevel::bvNone ? 0 : panel.BevelWidth(); };
    const int fensterrand = panel.BorderStyle() == TBorderStyle::bsSingle ? 1 : 0;
    // Example: a single border, an outer bevel of width 1, border 5 and no inner bevel give 1 + 1
    // + 5 + 0 = 7 pixels off each side.
    const int einzug = fensterrand + breite(panel.BevelOuter()) + panel.BorderWidth() + breite(panel.BevelInner());
    return panel.rect().adjusted(einzug, einzug, -einzug, -einzug);
}

QWidget* Dialogkante_Einrichten(QWidget& fenster, QSize client)
{
    // The painted edge takes the place of the window manager's frame.
    fenster.setWindowFlag(Qt::FramelessWindowHint);
    auto* kante = new TDialogkante(&fenster, client);
    // The window cannot be resized away from the edge's size, and controls placed by fixed
    // coordinates stay in place.
    fenster.setFixedSize(kante->size());
    return kante->Flaeche;
}

TTitelband Titelband_Anlegen(QWidget* parent, const QRect& lage, const QString& titel, int symbolbreite,
                             const QFont& schrift)
{
    TTitelband teile{};
    teile.Band = Panel_Anlegen(parent, lage);
    // The panel is created raised; the band turns it sunken and shadow-coloured.
    teile.Band->SetBevelOuter(TPanelBevel::bvLowered);
    teile.Band->SetColor(clBtnShadow);
    const QRect innen = Panel_Innen(*teile.Band);
    // The icon column spans the band's whole inner height at its inner left, `symbolbreite` pixels
    // wide.
    teile.Symbol = Bild_Anlegen(teile.Band, Ressourcenpfad(TBildressource::Programmsymbol),
                                QRect(innen.topLeft(), QSize(symbolbreite, innen.height())));

    teile.Titel = new TLabel3D(teile.Band);
    teile.Titel->SetAutoSize(false);
    // The title takes the inner rectangle to the right of the icon column.
    teile.Titel->setGeometry(innen.adjusted(symbolbreite, 0, 0, 0));
    teile.Titel->setFont(schrift);
    teile.Titel->SetColor(clBtnShadow);
    teile.Titel->SetFontColor(clBtnFace);
    teile.Titel->SetAlignment(TAlignment::taCenter);
    teile.Titel->SetLayout(TTextLayout::tlCenter);
    teile.Titel->SetTextStyle(TTextStyle::taShadow);
    teile.Titel->SetTextShadowColor(cl3DDkShadow);
    teile.Titel->SetCaption(titel);
    // The window's own title is never shown: a screen reader names the dialog by the band's.
    teile.Band->window()->setAccessibleName(titel);
    return teile;
}

TTitelband Titelpanel_Anlegen(QWidget* parent, const QString& titel)
{
    // The outer panel is the parent's full width and 50 high; the band fills its inside, so it is
    // shorter than 50 by twice the outer panel's inset.
    TPanel3D* rahmen = Panel_Anlegen(parent, QRect(0, 0, parent->width(), Titelhoehe), Titelrand);
    return Titelband_Anlegen(rahmen, Panel_Innen(*rahmen), titel, Titelsymbolbreite,
                             Schrift(QStringLiteral("Arial"), 27, true));
}

QLabel* Bild_Anlegen(QWidget* parent, const QString& pfad, const QRect& lage)
{
    auto* bild = new QLabel(parent);
    // A path that does not load gives a null pixmap, and the label stays empty.
    bild->setPixmap(QPixmap(pfad));
    bild->setAlignment(Qt::AlignCenter);
    bild->setGeometry(lage);
    return bild;
}

void Liste_Einrichten(QTableView& liste)
{
    liste.setFont(Schrift(QStringLiteral("MS Sans Serif"), 13));
    liste.setSelectionBehavior(QAbstractItemView::SelectRows);
    liste.setSelectionMode(QAbstractItemView::SingleSelection);
    liste.setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste.setShowGrid(true);
    liste.setWordWrap(false);
    // Walking the cells with Tab would select rows.
    liste.setTabKeyNavigation(false);
    QPalette palette = liste.palette();
    // Setting both groups keeps the selection's colours when the list loses the focus.
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(gruppe, QPalette::Highlight, Farbe_Zu_QColor(clHighlight));
        palette.setColor(gruppe, QPalette::HighlightedText, Farbe_Zu_QColor(clHighlightText));
    }
    liste.setPalette(palette);
    liste.verticalHeader()->hide();
    // Rows stay 17 pixels high whatever the font asks for.
    liste.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    liste.verticalHeader()->setDefaultSectionSize(17);
}

/*
 * Builds the about window inside a painted dialog edge. A 5-pixel face-coloured border surrounds
 * an inner area. At its top sits a title band with the program icon at the left. The title label
 * is narrowed to free a field of the same size at the right, where the logo goes. Below, a
 * bordered text panel shows the fixed lines, and a close button sits inside that panel and rejects
 * the dialog.
 */
#include "Info_U.h"

#include "Bildressourcen.h"
#include "Dialogteile.h"
#include "Label3D.h"
#include "Panel3D.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Inside a 5-pixel border of the window's face colour.
constexpr QSize Innengroesse(370, 209);
// Border around the inner area, on each side.
constexpr int Fensterrand = 5;
// Height of the title band at the top of the inner area.
constexpr int Titelhoehe = 50;
// Gap between the band and the text panel.
constexpr int Abstand = 5;
// The width is both the icon's column and the logo's field; the height is not read, since both
// take the icon field's height.
constexpr QSize Bildfeld(60, 46);
// In the text panel's client area, which begins inside its one-pixel border.
constexpr QPoint Knopfplatz(290, 125);

const QStringList Textzeilen = {
    QStringLiteral("Die Tavelin-Entwickler"),
    QString(),
    QStringLiteral("Wenn Sie dieses Programm benutzen, dann"),
    QStringLiteral("schreiben Sie bitte eine kurze email."),
    QString(),
    QStringLiteral("tavelin.example"),
};

} // namespace

TFInfo::TFInfo(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("FInfo"));
    QWidget* flaeche =
        Dialogkante_Einrichten(*this, Innengroesse.grownBy({Fensterrand, Fensterrand, Fensterrand, Fensterrand}));
    auto* innen = new QWidget(flaeche);
    innen->setGeometry(QRect(QPoint(Fensterrand, Fensterrand), Innengroesse));

    // The band's icon and logo each sit centred in a field of 60 x 46 at either end.
    const TTitelband titel =
        Titelband_Anlegen(innen, QRect(0, 0, Innengroesse.width(), Titelhoehe), QStringLiteral("Tavelin"),
                          Bildfeld.width(), Schrift(QStringLiteral("Arial"), 21, true));
    L_Titel = titel.Titel;
    // The title loses 60 pixels at its right, leaving room for the logo field.
    L_Titel->resize(L_Titel->width() - Bildfeld.width(), L_Titel->height());
    // The icon's geometry, in band coordinates, is the band's inner top and height, reused for the
    // logo.
    const QRect bandinnen = titel.Symbol->geometry();
    I_Logo = Bild_Anlegen(titel.Band, Ressourcenpfad(TBildressource::Logo),
                          QRect(QPoint(L_Titel->geometry().right() + 1, bandinnen.top()), bandinnen.size()));

    const int textoben = Titelhoehe + Abstand;
    P_Text = new TPanel3D(innen);
    // The panel fills the rest of the inner height: 209 - 55 = 154 pixels.
    P_Text->setGeometry(0, textoben, Innengroesse.width(), Innengroesse.height() - textoben);
    P_Text->SetBorderStyle(TBorderStyle::bsSingle);
    P_Text->setFont(Schrift(QStringLiteral("Arial"), 16, true));
    P_Text->SetAlignmentHorz(TAlignment::taLeftJustify);
    P_Text->SetAlignmentVert(TAlignmentVert::taTopJustify);
    P_Text->SetTextAbstand(15);
    P_Text->SetTextStyle(TTextStyle::taShadow);
    P_Text->SetTextShadowColor(clHighlight);
    P_Text->SetText(Textzeilen);

    B_Schliessen = new QPushButton(QStringLiteral("Schließen"), P_Text);
    // The offset of (1, 1) turns the client-area position into panel coordinates past the
    // one-pixel border.
    B_Schliessen->setGeometry(QRect(Knopfplatz + QPoint(1, 1), QSize(75, 25)));
    B_Schliessen->setFont(Schrift(QStringLiteral("Arial"), 13, true));
    connect(B_Schliessen, &QPushButton::clicked, this, &QDialog::reject);
}

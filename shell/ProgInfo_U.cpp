/*
 * Builds the instructions dialog. The window is coloured and sized to the designed client area,
 * then filled with a title panel, a lowered text panel below the title, a word-wrapped, shadowed
 * label with the instructions filling that panel's inside, and a default button that rejects the
 * dialog. The constructor calls FormCreate last, because FormCreate moves B_Close and reads the
 * window's final size.
 */
#include "ProgInfo_U.h"

#include "Dialogteile.h"
#include "Label3D.h"
#include "Panel3D.h"

#include <QPushButton>

namespace {

// The client area the form was designed with; without frame it is the whole window.
constexpr QSize Clientgroesse(567, 247);
// The text panel starts this far down, so it is 247 − 50 = 197 high.
constexpr int Titelhoehe = 50;

const QStringList Anleitung = {
    QStringLiteral("Der Sinn dieses Spieles ist es möglichst viele Steine von einer Farbe"),
    QStringLiteral("gleichzeitig zu entfernen. Dazu wird mit der Maus eine Auswahl"),
    QStringLiteral("getroffen, in der Statuszeile wird im oberen Feld die momentanen"),
    QStringLiteral("Punke angezeigt. Bei Akzeptieren der Auswahl klicken Sie noch"),
    QStringLiteral("einmal auf einen hervorgehobenen Stein. In dem unteren Feld werden"),
    QStringLiteral("die Gesammtpunkte angezeigt. Haben Sie sich mit dem wegnehmen"),
    QStringLiteral("der Steine vertan so haben Sie die Möglichkeit bis zu 100 Stufen "),
    QStringLiteral("zurückzugehen."),
};

} // namespace

TFProgInfo::TFProgInfo(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Programmhilfe"));
    Flaechenfarbe_Setzen(*this);
    resize(Clientgroesse);

    L_Titel = Titelpanel_Anlegen(this, QStringLiteral("Programmhilfe - Spielanleitung")).Titel;

    // The 5 is passed for the panel's border.
    P_Text = Panel_Anlegen(this, QRect(0, Titelhoehe, Clientgroesse.width(), Clientgroesse.height() - Titelhoehe), 5);
    P_Text->SetBevelInner(TPanelBevel::bvLowered);

    L1 = new TLabel3D(P_Text);
    L1->SetAutoSize(false);
    L1->setGeometry(Panel_Innen(*P_Text));
    L1->setFont(Schrift(QStringLiteral("Arial"), 16, true));
    L1->SetLayout(TTextLayout::tlCenter);
    L1->SetTextOffsetHorz(10);
    L1->SetTextOffsetVert(10);
    L1->SetTextStyle(TTextStyle::taShadow);
    L1->SetTextShadowColor(clHighlight);
    L1->SetWordWrap(true);
    L1->SetText(Anleitung);

    B_Close = new QPushButton(QStringLiteral("&Schließen"), P_Text);
    B_Close->resize(75, 25);
    B_Close->setDefault(true);
    // The button rejects the dialog, the same as Escape, so every way out ends the same.
    connect(B_Close, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
}

void TFProgInfo::FormCreate()
{
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(Clientgroesse);
    // The coordinates are the panel's, since it is the button's parent: 567 − 88 = 479 and 247 −
    // 82 = 165, so the 75 × 25 button ends at 554, 190 inside the 567 × 197 panel.
    B_Close->move(width() - 88, height() - 82);
}

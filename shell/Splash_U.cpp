/*
 * Builds the splash window as one column 280 wide inside a 5-pixel margin: a title, a subtitle, a
 * picture, a status line and a progress bar, stacked top to bottom. Zeile_Anlegen places each
 * label at the running offset `oben` and moves the offset below it. The picture and the bar are
 * placed by hand. Anzeigen puts the window on top and centres it on the primary screen before
 * painting it. Verbergen drops the on-top hint and hides the window. Fortschritt hands the loaders
 * a callback that moves the bar.
 */
#include "Splash_U.h"

#include "Bildressourcen.h"
#include "Dialogplatz.h"
#include "Dialogteile.h"
#include "Label3D.h"
#include "Layout_Laden.h"
#include "Panel3D.h"
#include "ProgBar.h"
#include "Sofortanzeige.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace {

constexpr int Breite = 280;
constexpr int Fensterrand = 5;
constexpr int Bildhoehe = 198;
constexpr int Balkenhoehe = 13;
const QString Runde_Schrift = QStringLiteral("Arial Rounded MT Bold");

// A label across the window's width below the controls above it; `oben` moves below it.
TLabel3D* Zeile_Anlegen(QWidget* flaeche, int& oben, int hoehe, const QString& text, const QFont& schrift)
{
    auto* label = new TLabel3D(flaeche);
    label->SetAutoSize(false);
    label->setGeometry(Fensterrand, oben, Breite, hoehe);
    label->setFont(schrift);
    label->SetCaption(text);
    oben += hoehe;
    return label;
}

} // namespace

TFSplash::TFSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen)
{
    setWindowTitle(QStringLiteral("FSplash"));
    // The progress bar takes its background from here.
    Flaechenfarbe_Setzen(*this);
    // The content is 49 + 32 + 198 + 30 + 13 = 322 high; with the margin on every side the size
    // passed is 290 × 332.
    QWidget* flaeche =
        Dialogkante_Einrichten(*this, QSize(Breite, 49 + 32 + Bildhoehe + 30 + Balkenhoehe)
                                          .grownBy({Fensterrand, Fensterrand, Fensterrand, Fensterrand}));
    int oben = Fensterrand;

    Label3D1 = Zeile_Anlegen(flaeche, oben, 49, QStringLiteral("Tavelin V2.0"), Schrift(Runde_Schrift, 27, true));
    Label3D1->SetAlignment(TAlignment::taCenter);
    Label3D1->SetFontColor(clRed);
    Label3D1->SetTextStyle(TTextStyle::taInner);
    Label3D1->SetTextShadowColor(cl3DDkShadow);

    Label3D2 = Zeile_Anlegen(flaeche, oben, 32, QStringLiteral("ein Spiel zum denken ..."), Schrift(Runde_Schrift, 16));
    Label3D2->SetAlignment(TAlignment::taRightJustify);
    Label3D2->SetTextStyle(TTextStyle::taShadow);
    Label3D2->SetTextShadowColor(clWhite);

    Panel3D1 = new TPanel3D(flaeche);
    Panel3D1->setGeometry(Fensterrand, oben, Breite, Bildhoehe);
    Panel3D1->SetBevelOuter(TPanelBevel::bvNone);
    Panel3D1->SetBevelInner(TPanelBevel::bvLowered);
    Panel3D1->SetBevelWidth(5);
    Panel3D1->SetBorderWidth(10);
    Panel3D1->SetPictureStretch(true);
    Panel3D1->SetPictureCenter(true);
    Panel3D1->SetPictureAutoSize(true);
    Panel3D1->SetPicture(QImage(Ressourcenpfad(TBildressource::Startbild)));
    // The panel is placed by hand, so the offset is advanced here as Zeile_Anlegen does for the
    // labels. The rows start at 5, 54, 86, 284 and 314, and the bar ends at 327, leaving the
    // 5-pixel margin to 332.
    oben += Bildhoehe;

    Label3D3 = Zeile_Anlegen(flaeche, oben, 30, QStringLiteral("Lese Einstellungen ..."),
                             Schrift(QStringLiteral("MS Sans Serif"), 13));
    Label3D3->SetFontColor(clBlue);
    Label3D3->SetTextStyle(TTextStyle::taShadow);
    Label3D3->SetTextShadowColor(clScrollBar);

    PB = new TProgBar(flaeche);
    PB->setGeometry(Fensterrand, oben, Breite, Balkenhoehe);
    PB->SetBarColor(clBlue);
    PB->SetBarStyle(TProgBarBorderStyle::sbsLowered);
    PB->SetBorderStyle(TProgBarBorderStyle::sbsNone);
    // The callback from Fortschritt passes positions on this scale.
    PB->SetMax(Fortschritt_Letzte);
    PB->SetSmooth(true);
}

void TFSplash::Anzeigen()
{
    // The flag is set before the window is shown, since changing a window's flags in Qt hides a
    // window that is already visible.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Without a primary screen the window keeps its position.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(Dialogposition(bildschirm->geometry(), frameGeometry().size()));
    Zeigen_Und_Malen(*this);
}

void TFSplash::Verbergen()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    hide();
}

void TFSplash::Fortschritt_Zeigen(int Position) { PB->SetPosition(Position); }

TFortschritt TFSplash::Fortschritt()
{
    // The lambda captures this, so it must not be called once the splash window is destroyed.
    return [this](int Position) { Fortschritt_Zeigen(Position); };
}

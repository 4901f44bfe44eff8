/*
 * Builds the title strip's controls, places them for the window's width, and passes on their
 * pictures, colours and the maximise state. The constructor makes the header pictures, the title
 * and the drag strip before the three buttons, so the buttons, made later, lie above the drag
 * strip they overlap. Their clicks leave as signals for the window. Kopf_Anordnen has to run on
 * every resize, because the buttons keep their distance from the right edge.
 */
#include "Kopfleiste.h"

#include "Bildfeld.h"
#include "Fensterknopf.h"
#include "Label3D.h"
#include "Schriften.h"
#include "VeskButton.h"
#include "Zugleiste.h"

#include <cmath>

namespace {

// Width of the top-left corner picture; the header picture begins where it ends.
constexpr int Ecke_Oben_Breite = 27;
constexpr int Titel_Oben = 39;
constexpr int Titelknopf_Groesse = 12;
constexpr int Titelknopf_Oben = 2;
// Distance of each title-strip button's left edge from the window's right edge.
constexpr int Abstand_Minimize = 44;
constexpr int Abstand_Maximize = 29;
constexpr int Abstand_Close = 14;

} // namespace

// A window 584 pixels wide gives (584 − 27) / 557 × 232 = 232, plus 27 makes 259; a window 27
// pixels wide puts the title at 27.
int Titel_Links(int Fensterbreite) { return int(std::lround((Fensterbreite - 27) / 557.0 * 232)) + 27; }

TKopfleiste::TKopfleiste(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PKopf"));
    I_Ecke_olinks = new TBildfeld(this, false);
    I_Ecke_olinks->setObjectName(QStringLiteral("I_Ecke_olinks"));
    I_Ecke_olinks->setGeometry(0, 0, Ecke_Oben_Breite, Kopfhoehe);
    I_Kopf = new TBildfeld(this, true);
    I_Kopf->setObjectName(QStringLiteral("I_Kopf"));
    Titel_Anlegen();
    // The drag strip gets a function that reads the maximise switch whenever it is called, not the
    // switch's state now.
    Size = new TZugleiste(this, [this] { return B_Maximize->Down(); });
    Size->setObjectName(QStringLiteral("Size"));
    B_Minimize = Titelknopf(QStringLiteral("Minimieren"), "B_Minimize");
    B_Maximize = Titelknopf(QStringLiteral("Vollbild"), "B_Maximize");
    // As a switch it keeps its Down state, which Maximiert and the drag strip read.
    B_Maximize->SetButtTyp(TButtTyp::Schalter);
    B_Close = Titelknopf(QStringLiteral("Schließen"), "B_Close");
    // The size switch is named by what a press does.
    connect(B_Maximize, &TVeskButton::DownChanged, this, [this](bool down) {
        Knopf_Benennen(*B_Maximize, down ? QStringLiteral("Originalgröße") : QStringLiteral("Vollbild"));
    });
    connect(B_Minimize, &TVeskButton::Click, this, &TKopfleiste::Minimieren_Verlangt);
    connect(B_Maximize, &TVeskButton::Click, this, &TKopfleiste::Groesse_Verlangt);
    connect(B_Close, &TVeskButton::Click, this, &TKopfleiste::Schliessen_Verlangt);
}

void TKopfleiste::Titel_Anlegen()
{
    Titel = new TLabel3D(this);
    Titel->setObjectName(QStringLiteral("Titel"));
    Titel->SetAutoSize(false);
    // Fixed at 148 by 23 with autosize off; Kopf_Anordnen only moves it.
    Titel->setGeometry(0, Titel_Oben, 148, 23);
    Titel->SetTransparent(true);
    Titel->setFont(Schrift(QStringLiteral("Arial Rounded MT Bold"), 19, true));
    Titel->SetTextStyle(TTextStyle::taShadow);
    Titel->SetCaption(QStringLiteral("Tavelin"));
}

TVeskButton* TKopfleiste::Titelknopf(const QString& name, const char* objektname)
{
    auto* knopf = new TVeskButton(this);
    knopf->setObjectName(QLatin1String(objektname));
    // Twelve pixels square, named for screen readers and the tooltip, and kept out of the focus.
    knopf->resize(Titelknopf_Groesse, Titelknopf_Groesse);
    Knopf_Benennen(*knopf, name);
    Ohne_Fokus(*knopf);
    return knopf;
}

void TKopfleiste::Kopf_Anordnen(int fensterbreite, int randbreite)
{
    // The title strip's buttons and the title are placed by the outer width of the window.
    const int rechts = fensterbreite - randbreite;
    // The strip's own width is the window's inner width; the header picture fills whatever the
    // corner leaves.
    I_Kopf->setGeometry(Ecke_Oben_Breite, 0, width() - Ecke_Oben_Breite, Kopfhoehe);
    Size->setGeometry(0, 0, width(), Zugleistenhoehe);
    // The strip starts Randbreite inside the window, so a button at rechts − 14 stands 14 pixels
    // left of the window's outer right edge.
    B_Minimize->move(rechts - Abstand_Minimize, Titelknopf_Oben);
    B_Maximize->move(rechts - Abstand_Maximize, Titelknopf_Oben);
    B_Close->move(rechts - Abstand_Close, Titelknopf_Oben);
    // The same shift applies here, as Titel_Links counts from the window's outer left edge.
    Titel->move(Titel_Links(fensterbreite) - randbreite, Titel_Oben);
}

void TKopfleiste::Einstellungen_Anwenden(const TEinstellungen& e)
{
    Titel->SetFontColor(e.TitelColor);
    Titel->SetTextShadowColor(e.TitelShadowColor);
    Titel->SetTextStyle(e.Titel ? TTextStyle::taShadow : TTextStyle::taNone);
    for (TVeskButton* knopf : {B_Minimize, B_Maximize, B_Close})
        Knopf_Faerben(*knopf, e);
}

void TKopfleiste::Bilder_Setzen(const TLayoutbilder& bilder, const TLayoutbilder& doppelt)
{
    I_Kopf->SetPicture(bilder.Kopf, doppelt.Kopf);
    I_Ecke_olinks->SetPicture(bilder.Ecke_olinks, doppelt.Ecke_olinks);
    Titelknopf_Belegen(B_Minimize, bilder.Minimize_1, bilder.Minimize_2, bilder.Minimize_Maske);
    Titelknopf_Belegen(B_Maximize, bilder.Maximize_1, bilder.Maximize_2, bilder.Maximize_Maske);
    Titelknopf_Belegen(B_Close, bilder.Close_1, bilder.Close_2, bilder.Close_Maske);
    // Only the first and third double faces get pictures, the normal and the pressed double; the
    // middle one stays empty.
    B_Minimize->Doppelgesichter() = {doppelt.Minimize_1, {}, doppelt.Minimize_2};
    B_Maximize->Doppelgesichter() = {doppelt.Maximize_1, {}, doppelt.Maximize_2};
    B_Close->Doppelgesichter() = {doppelt.Close_1, {}, doppelt.Close_2};
}

void TKopfleiste::Titelknopf_Belegen(TVeskButton* knopf, const QImage& normal, const QImage& gedrueckt,
                                     const QImage& maske)
{
    knopf->ButtNormal() = normal;
    knopf->ButtGedrueckt() = gedrueckt;
    knopf->ButtMaske() = maske;
    // An empty caption leaves the face pictures alone on the button.
    knopf->SetCaption(QString());
}

bool TKopfleiste::Maximiert() const { return B_Maximize->Down(); }

void TKopfleiste::Maximiert_Setzen(bool maximiert) { B_Maximize->SetDown(maximiert); }

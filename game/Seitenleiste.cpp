/*
 * Builds the side panel's controls and keeps their places and captions up to date. The constructor
 * creates the picture, the command buttons, the sums, the colour counts, the arrows and the
 * set-name label, in that order. Each control below the command buttons records its design
 * rectangle through Unten_Verankern. Seitenleiste_Anordnen later shifts all of these by the
 * panel's height minus 452. The window then pushes figures, pictures and settings in through the
 * public methods. The panel sends only its two signals back.
 */
#include "Seitenleiste.h"

#include "Bevel.h"
#include "Bildfeld.h"
#include "Fensterknopf.h"
#include "Label3D.h"
#include "Schriften.h"
#include "VeskButton.h"

#include <QTimer>

namespace {

// The controls are placed as designed for this panel height.
constexpr int Entwurfshoehe_Links = 452;
constexpr TColor Orange = RGB_Farbe(255, 128, 0);
// How long the name of a newly chosen stone set stays in the side panel.
constexpr int Steinsatz_Anzeigedauer = 2000;

} // namespace

TSeitenleiste::TSeitenleiste(QWidget* parent, const TBefehlsaktionen& aktionen) : QWidget(parent)
{
    setObjectName(QStringLiteral("PLinks"));
    // Created first, so it lies beneath every later sibling as the backdrop.
    I_Links = new TBildfeld(this, true);
    I_Links->setObjectName(QStringLiteral("I_Links"));
    Befehlsknoepfe_Anlegen(aktionen);
    Summen_Anlegen();
    Farbzaehler_Anlegen();
    Pfeile_Anlegen();
    Steinsatzname_Anlegen();
}

// Command buttons are 30 pixels high and as wide as the panel. They stay at a fixed distance from
// the top and are not anchored to the bottom.
TVeskButton* TSeitenleiste::Befehlsknopf(int y, QAction* aktion, const char* objektname)
{
    auto* knopf = new TVeskButton(this);
    knopf->setObjectName(QLatin1String(objektname));
    knopf->setGeometry(0, y, Linksbreite, 30);
    knopf->SetAlignment(TAlignment::taLeftJustify);
    knopf->SetTextOffsetHorz(25);
    knopf->setFont(Schrift(QStringLiteral("Arial"), 12, true));
    // Tab reaches the command buttons; a click leaves the focus on the board.
    knopf->SetKlickfokus(false);
    // Without an action, the caller must set the caption and wire the click itself, as B_Ende
    // does.
    if (aktion)
        knopf->SetAction(aktion);
    return knopf;
}

void TSeitenleiste::Befehlsknoepfe_Anlegen(const TBefehlsaktionen& aktionen)
{
    B_Spiel = Befehlsknopf(0, aktionen.Neues_Spiel, "B_Spiel");
    B_Rueck = Befehlsknopf(40, aktionen.Rueck, "B_Rueck");
    B_BListe = Befehlsknopf(80, aktionen.Bestenliste, "B_BListe");
    B_Info = Befehlsknopf(120, aktionen.Info, "B_Info");
    B_Hinweis = Befehlsknopf(150, aktionen.Programmhinweise, "B_Hinweis");
    // Quitting has no action of its own; its click only raises Beenden_Verlangt for the window to
    // handle.
    B_Ende = Befehlsknopf(190, nullptr, "B_Ende");
    B_Ende->SetCaption(QStringLiteral("Beenden"));
    B_Ende->setToolTip(QStringLiteral("Programm beenden"));
    connect(B_Ende, &TVeskButton::Click, this, &TSeitenleiste::Beenden_Verlangt);
}

void TSeitenleiste::Unten_Verankern(QWidget* control, QRect entwurf)
{
    control->setGeometry(entwurf);
    // Keeps the unshifted design rectangle, so each relayout starts from it and offsets never add
    // up.
    UntenAnker.push_back({control, entwurf});
}

// A right-aligned figure that starts at "0" and is anchored to the bottom edge. Its orange colour
// lasts only until Labels_Faerben applies the settings.
TLabel3D* TSeitenleiste::Zahl(QRect entwurf, int pixel, bool fett, const QString& objektname)
{
    auto* label = new TLabel3D(this);
    label->setObjectName(objektname);
    label->SetAutoSize(false);
    label->SetTransparent(true);
    label->SetAlignment(TAlignment::taRightJustify);
    label->setFont(Schrift(QStringLiteral("Arial"), pixel, fett));
    label->SetFontColor(Orange);
    label->SetCaption(QStringLiteral("0"));
    Unten_Verankern(label, entwurf);
    return label;
}

void TSeitenleiste::Summen_Anlegen()
{
    L_Gesamt = Zahl({45, 222, 100, 41}, 35, false, QStringLiteral("L_Gesamt"));
    Label3D1 = Zahl({27, 267, 16, 32}, 27, true, QStringLiteral("Label3D1"));
    Label3D1->SetAlignment(TAlignment::taLeftJustify);
    // The plus sign sits left of L_Auswahl on the same row. The bevel below the two acts as the
    // sum bar above L_Neu.
    Label3D1->SetCaption(QStringLiteral("+"));
    L_Auswahl = Zahl({45, 267, 100, 41}, 35, false, QStringLiteral("L_Auswahl"));
    Bevel1 = new TBevel(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Unten_Verankern(Bevel1, {27, 316, 122, 3});
    L_Neu = Zahl({45, 320, 100, 42}, 35, true, QStringLiteral("L_Neu"));
}

void TSeitenleiste::Farbzaehler_Anlegen()
{
    struct TZaehler {
        // References to the member pointers, so assigning z.Bild and z.Label in the loop fills the
        // members themselves.
        TBildfeld*& Bild;
        TLabel3D*& Label;
        const char* Farbe;
        QPoint BildOrt;
        QPoint LabelOrt;
    };
    // The order blue, yellow, green, purple, red must match the colour order used by
    // Farbbilder_Zeigen and Anzeige_Aktualisieren.
    const TZaehler zaehler[] = {{I_Blau, L_Blau, "Blau", {20, 382}, {40, 381}},
                                {I_Gelb, L_Gelb, "Gelb", {82, 382}, {100, 381}},
                                {I_Gruen, L_Gruen, "Gruen", {20, 403}, {40, 402}},
                                {I_Lila, L_Lila, "Lila", {82, 403}, {100, 402}},
                                {I_Rot, L_Rot, "Rot", {20, 424}, {40, 423}}};
    for (const TZaehler& z : zaehler) {
        z.Bild = new TBildfeld(this, true);
        z.Bild->setObjectName(QStringLiteral("I_") + QLatin1String(z.Farbe));
        Unten_Verankern(z.Bild, {z.BildOrt, QSize(16, 16)});
        z.Label = Zahl({z.LabelOrt, QSize(40, 16)}, 13, true, QStringLiteral("L_") + QLatin1String(z.Farbe));
    }
}

void TSeitenleiste::Pfeile_Anlegen()
{
    BLeft = new TVeskButton(this);
    BLeft->setObjectName(QStringLiteral("BLeft"));
    BRight = new TVeskButton(this);
    BRight->setObjectName(QStringLiteral("BRight"));
    const QChar hand[] = {QChar(0x261C), QChar(0x261E)};
    TVeskButton* pfeile[] = {BLeft, BRight};
    for (int i = 0; i < 2; ++i) {
        pfeile[i]->setFont(Schrift(QStringLiteral("Wingdings"), 24, false));
        pfeile[i]->SetCaption(QString(hand[i]));
        // BLeft lands at x 80 and BRight at x 107.
        Unten_Verankern(pfeile[i], {80 + 27 * i, 424, 28, 20});
        Ohne_Fokus(*pfeile[i]);
    }
    Knopf_Benennen(*BLeft, QStringLiteral("vorheriger Steinsatz"));
    Knopf_Benennen(*BRight, QStringLiteral("nächster Steinsatz"));
    connect(BLeft, &TVeskButton::Click, this, [this] { emit Steinsatz_Verlangt(TRichtung::Zurueck); });
    connect(BRight, &TVeskButton::Click, this, [this] { emit Steinsatz_Verlangt(TRichtung::Vor); });
}

void TSeitenleiste::Steinsatzname_Anlegen()
{
    // Between the sum and the colour counts, across the whole panel.
    L_Steinsatz = Zahl({0, 362, Linksbreite, 18}, 12, true, QStringLiteral("L_Steinsatz"));
    L_Steinsatz->SetAlignment(TAlignment::taCenter);
    L_Steinsatz->SetCaption(QString());
    L_Steinsatz->hide();
    // Single-shot: start() on each new name restarts the two seconds, so only the last name's
    // timeout hides the label.
    Steinsatz_Uhr = new QTimer(this);
    Steinsatz_Uhr->setSingleShot(true);
    Steinsatz_Uhr->setInterval(Steinsatz_Anzeigedauer);
    connect(Steinsatz_Uhr, &QTimer::timeout, L_Steinsatz, &QWidget::hide);
}

void TSeitenleiste::Seitenleiste_Anordnen()
{
    I_Links->setGeometry(rect());
    // Example: a panel 552 high gives an offset of 100, so L_Gesamt moves from y 222 to y 322. A
    // panel lower than 452 moves the controls up.
    const int versatz = height() - Entwurfshoehe_Links;
    for (const TUntenAnker& anker : UntenAnker)
        anker.Control->setGeometry(anker.Entwurf.translated(0, versatz));
}

void TSeitenleiste::Einstellungen_Anwenden(const TEinstellungen& e)
{
    Knoepfe_Faerben(e);
    Labels_Faerben(e);
}

void TSeitenleiste::Knoepfe_Faerben(const TEinstellungen& e)
{
    // findChildren finds every TVeskButton, so the stone-set arrows are coloured too.
    for (TVeskButton* knopf : findChildren<TVeskButton*>())
        Knopf_Faerben(*knopf, e);
}

void TSeitenleiste::Labels_Faerben(const TEinstellungen& e)
{
    // This reaches every TLabel3D, including the plus sign and the set-name label. The Summen
    // setting turns the shadow on or off for all of them.
    for (TLabel3D* label : findChildren<TLabel3D*>()) {
        label->SetFontColor(e.LabelTextColor);
        label->SetTextShadowColor(e.LabelTextShadowColor);
        label->SetTextStyle(e.Summen ? TTextStyle::taShadow : TTextStyle::taNone);
    }
}

QList<TVeskButton*> TSeitenleiste::Befehlsknoepfe() const
{
    // Only these six buttons wear the skin's faces; the arrows are left out.
    return {B_Spiel, B_Rueck, B_BListe, B_Hinweis, B_Info, B_Ende};
}

void TSeitenleiste::Bilder_Setzen(const TLayoutbilder& bilder, const TLayoutbilder& doppelt)
{
    I_Links->SetPicture(bilder.Links, doppelt.Links);
    for (TVeskButton* knopf : Befehlsknoepfe()) {
        knopf->ButtNormal() = bilder.Butt_normal;
        knopf->ButtMarkiert() = bilder.Butt_markiert;
        knopf->ButtGedrueckt() = bilder.Butt_gedrueckt;
        knopf->ButtMaske() = bilder.Butt_Mask;
        knopf->Doppelgesichter() = {doppelt.Butt_normal, doppelt.Butt_markiert, doppelt.Butt_gedrueckt};
    }
}

void TSeitenleiste::Farbbilder_Zeigen(const TSteinbilder& steinbilder)
{
    TBildfeld* farben[] = {I_Blau, I_Gelb, I_Gruen, I_Lila, I_Rot};
    // Colour n is taken from steinbilder[n], starting at 1, and shown in farben[n - 1].
    for (int n = 1; n <= Farbenanzahl; ++n)
        farben[n - 1]->SetPicture(steinbilder[n]);
}

void TSeitenleiste::Anzeige_Aktualisieren(const TSpielregeln& regeln)
{
    const TSpielstand& stand = regeln.Spielstand();
    TLabel3D* zaehler[] = {L_Blau, L_Gelb, L_Gruen, L_Lila, L_Rot};
    for (int n = 0; n < Farbenanzahl; ++n)
        zaehler[n]->SetCaption(QString::number(stand.Anzahl[n]));
    L_Auswahl->SetCaption(QString::number(regeln.Auswahl()));
    L_Gesamt->SetCaption(QString::number(stand.Gesamt));
    // L_Neu shows what the total becomes if the selection is taken: a total of 120 and a selection
    // of 15 show 135.
    L_Neu->SetCaption(QString::number(int(stand.Gesamt) + regeln.Auswahl()));
}

void TSeitenleiste::Anzeige_Nullen()
{
    // Only the three sums are reset; the colour counts keep their last values.
    for (TLabel3D* label : {L_Auswahl, L_Gesamt, L_Neu})
        label->SetCaption(QStringLiteral("0"));
}

void TSeitenleiste::Steinsatz_Nennen(const QString& name)
{
    L_Steinsatz->SetCaption(name);
    L_Steinsatz->show();
    Steinsatz_Uhr->start();
}

#include "Morvanek_U.h"

#include "Befehl.h"
#include "Bevel.h"
#include "Bildfeld.h"
#include "Fehler.h"
#include "Fensterlage.h"
#include "Kanten.h"
#include "Label3D.h"
#include "Schriften.h"
#include "Spielbrett.h"
#include "VeskButton.h"
#include "Zugleiste.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {

// The side panel's controls are placed as designed for this panel height.
constexpr int Entwurfshoehe_Links = 452;
constexpr int Kopfhoehe = 100;
constexpr int Fusshoehe = 27;
constexpr int Linksbreite = 154;
constexpr int Ecke_Oben_Breite = 27;
constexpr int Ecke_Unten_Breite = 60;
constexpr int Titel_Oben = 39;
constexpr int Titelknopf_Groesse = 12;
constexpr int Titelknopf_Oben = 2;
// Distance of each title-strip button's left edge from the window's right edge.
constexpr int Abstand_Minimize = 44;
constexpr int Abstand_Maximize = 29;
constexpr int Abstand_Close = 14;
constexpr int Zugleistenhoehe = 25;
constexpr TColor Orange = RGB_Farbe(255, 128, 0);
// How long the name of a newly chosen stone set stays in the side panel.
constexpr int Steinsatz_Anzeigedauer = 2000;

// The areas of all screens that windows may use.
QList<QRect> Bildschirmflaechen()
{
    QList<QRect> flaechen;
    for (const QScreen* schirm : QGuiApplication::screens())
        flaechen.append(schirm->availableGeometry());
    return flaechen;
}

QAction* Aktion(QWidget* Fenster, const QString& Text, const QKeySequence& Kuerzel, const QString& Tooltip = {})
{
    auto* aktion = new QAction(Text, Fenster);
    aktion->setShortcut(Kuerzel);
    aktion->setShortcutContext(Qt::WindowShortcut);
    if (!Tooltip.isEmpty())
        aktion->setToolTip(Tooltip);
    Fenster->addAction(aktion);
    return aktion;
}

bool Ist_Pfeiltaste(int taste)
{
    return taste == Qt::Key_Left || taste == Qt::Key_Right || taste == Qt::Key_Up || taste == Qt::Key_Down;
}

} // namespace

int Titel_Links(int Fensterbreite) { return int(std::lround((Fensterbreite - 27) / 557.0 * 232)) + 27; }

// ---- Creation ----

TFMorvanek::TFMorvanek(TThema& thema, TSpielsteuerung& spielsteuerung, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Thema(thema), Spielsteuerung(spielsteuerung)
{
    setWindowTitle(QStringLiteral("Tavelin"));
    setContentsMargins(Randbreite, Randbreite, Randbreite, Randbreite);
    setAutoFillBackground(true);
    Aktionen_Anlegen();
    Kopf_Anlegen();
    Fuss_Anlegen();
    Seitenleiste_Anlegen();
    PB = new TSpielbrett(thema.Steinbilder(), spielsteuerung, this);
    connect(PB, &TSpielbrett::MouseUp, this, &TFMorvanek::Menue_Zeigen);
    // A stone-set arrow takes the focus when clicked; it goes back to the board after the
    // change, so that Space and Enter play on the board instead of clicking the arrow again.
    for (TVeskButton* pfeil : {BLeft, BRight})
        connect(pfeil, &TVeskButton::Click, PB, [this] { PB->setFocus(Qt::OtherFocusReason); });
    // Otherwise the first button of the focus order, the minimise symbol, would take it at start.
    PB->setFocus();
    Menue_Anlegen();
    Namen_Vergeben();
    Steuerung_Verbinden();
    resize(Clientbreite + 2 * Randbreite, Clienthoehe + 2 * Randbreite);
}

TFMorvanek::~TFMorvanek() { hide(); }

void TFMorvanek::Aktionen_Anlegen()
{
    A_NSpiel = Aktion(this, "&neues Spielfeld", Qt::CTRL | Qt::Key_N, "neues Spielfeld anlegen (Strg + N)");
    A_Rueck = Aktion(this, "&Rückgängig", Qt::CTRL | Qt::Key_Z, "letzten Züge wiederherstellen (Strg + Z)");
    A_Wieder =
        Aktion(this, "&Wiederherstellen", Qt::CTRL | Qt::Key_Y, "zurückgenommenen Zug wiederherstellen (Strg + Y)");
    A_Wieder->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    A_Wiederholen = Aktion(this, "&Spielfeld wiederholen", Qt::CTRL | Qt::Key_R,
                           "dasselbe Spielfeld noch einmal spielen (Strg + R)");
    A_BListe = Aktion(this, "&Bestenliste", Qt::CTRL | Qt::Key_B, "Zeigt die Highscore - Tabelle an");
    A_FOriginal = Aktion(this, "&Fenster Originalgröße", Qt::CTRL | Qt::Key_O);
    A_PHinweise = Aktion(this, "&Programmhinweise", Qt::Key_F1, "Bedienungsanleitung des Spieles");
    A_Info = Aktion(this, "&Info", Qt::CTRL | Qt::Key_I);
    A_Tipp = Aktion(this, "&Tipp", Qt::CTRL | Qt::Key_T, "besten nächsten Zug hervorheben (Strg + T)");
    A_Rueck->setEnabled(false);
    A_Wieder->setEnabled(false);
    connect(A_NSpiel, &QAction::triggered, &Spielsteuerung, &TSpielsteuerung::Neues_Spielfeld);
    connect(A_Wiederholen, &QAction::triggered, &Spielsteuerung, &TSpielsteuerung::Spielfeld_Wiederholen);
    connect(A_Rueck, &QAction::triggered, &Spielsteuerung, &TSpielsteuerung::Zug_Zuruecknehmen);
    connect(A_Wieder, &QAction::triggered, &Spielsteuerung, &TSpielsteuerung::Zug_Wiederherstellen);
    connect(A_Tipp, &QAction::triggered, &Spielsteuerung, &TSpielsteuerung::Tipp_Anfordern);
    connect(A_FOriginal, &QAction::triggered, this, &TFMorvanek::Originalgre1Click);
    connect(A_BListe, &QAction::triggered, this, &TFMorvanek::Bestenliste_Verlangt);
    connect(A_PHinweise, &QAction::triggered, this, &TFMorvanek::Programmhinweise_Verlangt);
    connect(A_Info, &QAction::triggered, this, &TFMorvanek::Info_Verlangt);
}

void TFMorvanek::Namen_Vergeben()
{
    // One table, read row by row.
    // clang-format off
    const std::pair<QObject*, const char*> namen[] = {
        {PKopf, "PKopf"}, {I_Ecke_olinks, "I_Ecke_olinks"}, {I_Kopf, "I_Kopf"}, {Titel, "Titel"}, {Size, "Size"},
        {B_Minimize, "B_Minimize"}, {B_Maximize, "B_Maximize"}, {B_Close, "B_Close"}, {PFuss, "PFuss"},
        {I_Ecke_ulinks, "I_Ecke_ulinks"}, {I_Fuss, "I_Fuss"}, {PLinks, "PLinks"}, {I_Links, "I_Links"},
        {B_Spiel, "B_Spiel"}, {B_Rueck, "B_Rueck"}, {B_BListe, "B_BListe"}, {B_Info, "B_Info"},
        {B_Hinweis, "B_Hinweis"}, {B_Ende, "B_Ende"}, {L_Gesamt, "L_Gesamt"}, {Label3D1, "Label3D1"},
        {L_Auswahl, "L_Auswahl"}, {Bevel1, "Bevel1"}, {L_Neu, "L_Neu"}, {I_Blau, "I_Blau"}, {L_Blau, "L_Blau"},
        {I_Gelb, "I_Gelb"}, {L_Gelb, "L_Gelb"}, {I_Gruen, "I_Gruen"}, {L_Gruen, "L_Gruen"}, {I_Lila, "I_Lila"},
        {L_Lila, "L_Lila"}, {I_Rot, "I_Rot"}, {L_Rot, "L_Rot"}, {BLeft, "BLeft"}, {BRight, "BRight"},
        {L_Steinsatz, "L_Steinsatz"}, {PB, "PB"}, {A_NSpiel, "A_NSpiel"}, {A_Rueck, "A_Rueck"},
        {A_Wieder, "A_Wieder"}, {A_Wiederholen, "A_Wiederholen"}, {A_BListe, "A_BListe"},
        {A_FOriginal, "A_FOriginal"}, {A_PHinweise, "A_PHinweise"}, {A_Info, "A_Info"}, {A_Tipp, "A_Tipp"},
        {M_Rigth, "M_Rigth"}, {M_Hilfe, "M_Hilfe"}, {M_Beenden, "M_Beenden"}};
    // clang-format on
    for (const auto& [objekt, name] : namen)
        objekt->setObjectName(QLatin1String(name));
}

namespace {

// A button without readable caption: its name for a screen reader, and the tooltip that says it.
void Knopf_Benennen(TVeskButton& knopf, const QString& name)
{
    knopf.setAccessibleName(name);
    knopf.setToolTip(name);
}

} // namespace

TVeskButton* TFMorvanek::Titelknopf(const QString& name)
{
    auto* knopf = new TVeskButton(PKopf);
    knopf->resize(Titelknopf_Groesse, Titelknopf_Groesse);
    Knopf_Benennen(*knopf, name);
    return knopf;
}

void TFMorvanek::Kopf_Anlegen()
{
    PKopf = new QWidget(this);
    I_Ecke_olinks = new TBildfeld(PKopf, false);
    I_Ecke_olinks->setGeometry(0, 0, Ecke_Oben_Breite, Kopfhoehe);
    I_Kopf = new TBildfeld(PKopf, true);
    Titel = new TLabel3D(PKopf);
    Titel->SetAutoSize(false);
    Titel->setGeometry(0, Titel_Oben, 148, 23);
    Titel->SetTransparent(true);
    Titel->setFont(Schrift(QStringLiteral("Arial Rounded MT Bold"), 19, true));
    Titel->SetTextStyle(TTextStyle::taShadow);
    Titel->SetCaption(QStringLiteral("Tavelin"));
    Size = new TZugleiste(PKopf, [this] { return B_Maximize->Down(); });
    B_Minimize = Titelknopf(QStringLiteral("Minimieren"));
    B_Maximize = Titelknopf(QStringLiteral("Vollbild"));
    B_Maximize->SetButtTyp(TButtTyp::Schalter);
    B_Close = Titelknopf(QStringLiteral("Schließen"));
    // The size switch is named by what a press does.
    connect(B_Maximize, &TVeskButton::DownChanged, this, [this](bool down) {
        Knopf_Benennen(*B_Maximize, down ? QStringLiteral("Originalgröße") : QStringLiteral("Vollbild"));
    });
    connect(B_Minimize, &TVeskButton::Click, this, &TFMorvanek::B_MinimizeClick);
    connect(B_Maximize, &TVeskButton::Click, A_FOriginal, &QAction::trigger);
    connect(B_Close, &TVeskButton::Click, this, &TFMorvanek::Spiel_Beenden);
}

void TFMorvanek::Fuss_Anlegen()
{
    PFuss = new QWidget(this);
    I_Ecke_ulinks = new TBildfeld(PFuss, false);
    I_Ecke_ulinks->setGeometry(0, 0, Ecke_Unten_Breite, Fusshoehe);
    I_Fuss = new TBildfeld(PFuss, true);
}

void TFMorvanek::Seitenleiste_Anlegen()
{
    PLinks = new QWidget(this);
    I_Links = new TBildfeld(PLinks, true);
    Befehlsknoepfe_Anlegen();
    Summen_Anlegen();
    Farbzaehler_Anlegen();
}

TVeskButton* TFMorvanek::Befehlsknopf(int y, QAction* aktion)
{
    auto* knopf = new TVeskButton(PLinks);
    knopf->setGeometry(0, y, Linksbreite, 30);
    knopf->SetAlignment(TAlignment::taLeftJustify);
    knopf->SetTextOffsetHorz(25);
    knopf->setFont(Schrift(QStringLiteral("Arial"), 12, true));
    if (aktion)
        knopf->SetAction(aktion);
    return knopf;
}

void TFMorvanek::Befehlsknoepfe_Anlegen()
{
    B_Spiel = Befehlsknopf(0, A_NSpiel);
    B_Rueck = Befehlsknopf(40, A_Rueck);
    B_BListe = Befehlsknopf(80, A_BListe);
    B_Info = Befehlsknopf(120, A_Info);
    B_Hinweis = Befehlsknopf(150, A_PHinweise);
    B_Ende = Befehlsknopf(190, nullptr);
    B_Ende->SetCaption(QStringLiteral("Beenden"));
    B_Ende->setToolTip(QStringLiteral("Programm beenden"));
    connect(B_Ende, &TVeskButton::Click, this, &TFMorvanek::Spiel_Beenden);
}

void TFMorvanek::Unten_Verankern(QWidget* control, QRect entwurf)
{
    control->setGeometry(entwurf);
    UntenAnker.push_back({control, entwurf});
}

TLabel3D* TFMorvanek::Zahl(QRect entwurf, int pixel, bool fett)
{
    auto* label = new TLabel3D(PLinks);
    label->SetAutoSize(false);
    label->SetTransparent(true);
    label->SetAlignment(TAlignment::taRightJustify);
    label->setFont(Schrift(QStringLiteral("Arial"), pixel, fett));
    label->SetFontColor(Orange);
    label->SetCaption(QStringLiteral("0"));
    Unten_Verankern(label, entwurf);
    return label;
}

void TFMorvanek::Summen_Anlegen()
{
    L_Gesamt = Zahl({45, 222, 100, 41}, 35, false);
    Label3D1 = Zahl({27, 267, 16, 32}, 27, true);
    Label3D1->SetAlignment(TAlignment::taLeftJustify);
    Label3D1->SetCaption(QStringLiteral("+"));
    L_Auswahl = Zahl({45, 267, 100, 41}, 35, false);
    Bevel1 = new TBevel(PLinks);
    Unten_Verankern(Bevel1, {27, 316, 122, 3});
    L_Neu = Zahl({45, 320, 100, 42}, 35, true);
}

void TFMorvanek::Farbzaehler_Anlegen()
{
    struct TZaehler {
        TBildfeld*& Bild;
        TLabel3D*& Label;
        QPoint BildOrt;
        QPoint LabelOrt;
    };
    const TZaehler zaehler[] = {{I_Blau, L_Blau, {20, 382}, {40, 381}},
                                {I_Gelb, L_Gelb, {82, 382}, {100, 381}},
                                {I_Gruen, L_Gruen, {20, 403}, {40, 402}},
                                {I_Lila, L_Lila, {82, 403}, {100, 402}},
                                {I_Rot, L_Rot, {20, 424}, {40, 423}}};
    for (const TZaehler& z : zaehler) {
        z.Bild = new TBildfeld(PLinks, true);
        Unten_Verankern(z.Bild, {z.BildOrt, QSize(16, 16)});
        z.Label = Zahl({z.LabelOrt, QSize(40, 16)}, 13, true);
    }
    Pfeile_Anlegen();
}

void TFMorvanek::Pfeile_Anlegen()
{
    BLeft = new TVeskButton(PLinks);
    BRight = new TVeskButton(PLinks);
    const QChar hand[] = {QChar(0x261C), QChar(0x261E)};
    TVeskButton* pfeile[] = {BLeft, BRight};
    for (int i = 0; i < 2; ++i) {
        pfeile[i]->setFont(Schrift(QStringLiteral("Wingdings"), 24, false));
        pfeile[i]->SetCaption(QString(hand[i]));
        Unten_Verankern(pfeile[i], {80 + 27 * i, 424, 28, 20});
    }
    Knopf_Benennen(*BLeft, QStringLiteral("vorheriger Steinsatz"));
    Knopf_Benennen(*BRight, QStringLiteral("nächster Steinsatz"));
    // A stone file of the new set may be unreadable.
    connect(BLeft, &TVeskButton::Click, this,
            [this] { Befehl_Ausfuehren([this] { BLeftRightClick(TRichtung::Zurueck); }); });
    connect(BRight, &TVeskButton::Click, this,
            [this] { Befehl_Ausfuehren([this] { BLeftRightClick(TRichtung::Vor); }); });

    // Between the sum and the colour counts, across the whole panel.
    L_Steinsatz = Zahl({0, 362, Linksbreite, 18}, 12, true);
    L_Steinsatz->SetAlignment(TAlignment::taCenter);
    L_Steinsatz->SetCaption(QString());
    L_Steinsatz->hide();
    Steinsatz_Uhr = new QTimer(this);
    Steinsatz_Uhr->setSingleShot(true);
    Steinsatz_Uhr->setInterval(Steinsatz_Anzeigedauer);
    connect(Steinsatz_Uhr, &QTimer::timeout, L_Steinsatz, &QWidget::hide);
}

void TFMorvanek::Menue_Anlegen()
{
    M_Rigth = new QMenu(this);
    M_Rigth->addAction(A_NSpiel);
    M_Rigth->addAction(A_Wiederholen);
    M_Rigth->addSeparator();
    M_Rigth->addAction(A_Rueck);
    M_Rigth->addAction(A_Wieder);
    M_Rigth->addAction(A_Tipp);
    M_Rigth->addSeparator();
    M_Rigth->addAction(A_BListe);
    M_Rigth->addSeparator();
    M_Hilfe = M_Rigth->addMenu(QStringLiteral("&Hilfe"));
    M_Hilfe->addAction(A_PHinweise);
    M_Hilfe->addSeparator();
    M_Hilfe->addAction(A_Info);
    M_Rigth->addSeparator();
    M_Beenden = M_Rigth->addAction(QStringLiteral("&Beenden"));
    connect(M_Beenden, &QAction::triggered, this, &TFMorvanek::Spiel_Beenden);
}

// The window shows what the game reports beside the board, once every control it touches exists.
void TFMorvanek::Steuerung_Verbinden()
{
    connect(&Spielsteuerung, &TSpielsteuerung::Anzeige_Geaendert, this, &TFMorvanek::Anzeige_Aktualisieren);
    connect(&Spielsteuerung, &TSpielsteuerung::Anzeige_Genullt, this, &TFMorvanek::Anzeige_Nullen);
    connect(&Spielsteuerung, &TSpielsteuerung::Rueck_Freigegeben, A_Rueck, &QAction::setEnabled);
    connect(&Spielsteuerung, &TSpielsteuerung::Wieder_Freigegeben, A_Wieder, &QAction::setEnabled);
}

// ---- Layout ----

void TFMorvanek::resizeEvent(QResizeEvent*) { FormResize(); }

void TFMorvanek::FormResize()
{
    const QRect c = contentsRect();
    const int mitte = c.height() - Kopfhoehe - Fusshoehe;
    PKopf->setGeometry(c.x(), c.y(), c.width(), Kopfhoehe);
    PFuss->setGeometry(c.x(), c.y() + c.height() - Fusshoehe, c.width(), Fusshoehe);
    PLinks->setGeometry(c.x(), c.y() + Kopfhoehe, Linksbreite, mitte);
    PB->setGeometry(c.x() + Linksbreite, c.y() + Kopfhoehe, c.width() - Linksbreite, mitte);
    I_Fuss->setGeometry(Ecke_Unten_Breite, 0, c.width() - Ecke_Unten_Breite, Fusshoehe);
    Kopf_Anordnen();
    Seitenleiste_Anordnen();
}

void TFMorvanek::Kopf_Anordnen()
{
    // The title strip's buttons and the title are placed by the outer width of the window.
    const int rechts = width() - Randbreite;
    I_Kopf->setGeometry(Ecke_Oben_Breite, 0, PKopf->width() - Ecke_Oben_Breite, Kopfhoehe);
    Size->setGeometry(0, 0, PKopf->width(), Zugleistenhoehe);
    B_Minimize->move(rechts - Abstand_Minimize, Titelknopf_Oben);
    B_Maximize->move(rechts - Abstand_Maximize, Titelknopf_Oben);
    B_Close->move(rechts - Abstand_Close, Titelknopf_Oben);
    Titel->move(Titel_Links(width()) - Randbreite, Titel_Oben);
}

void TFMorvanek::Seitenleiste_Anordnen()
{
    I_Links->setGeometry(PLinks->rect());
    const int versatz = PLinks->height() - Entwurfshoehe_Links;
    for (const TUntenAnker& anker : UntenAnker)
        anker.Control->setGeometry(anker.Entwurf.translated(0, versatz));
}

void TFMorvanek::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    QRect r = rect();
    Frame3D(maler, r, clBtnShadow, cl3DDkShadow, Randbreite);
}

// ---- Settings ----

TFensterstand TFMorvanek::Fensterstand() const
{
    return {B_Maximize->Down(), x(), y(), Thema.Steinsaetze().Gezeigte_SetNr()};
}

void TFMorvanek::Einstellungen_Anwenden(const TEinstellungen& e)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Farbe_Zu_QColor(e.BackgroundColor));
    setPalette(palette);
    PB->Spielfeldbild().Hintergrund_Setzen(Farbe_Zu_QColor(e.BackgroundColor));
    Titel->SetFontColor(e.TitelColor);
    Titel->SetTextShadowColor(e.TitelShadowColor);
    Titel->SetTextStyle(e.Titel ? TTextStyle::taShadow : TTextStyle::taNone);
    Knoepfe_Faerben(e);
    Labels_Faerben(e);
    move(Erreichbare_Position(QPoint(e.Left, e.Top), size(), Randbreite + Zugleistenhoehe, Bildschirmflaechen()));
    if (e.Full) {
        B_Maximize->SetDown(true);
        A_FOriginal->trigger();
    }
    Thema.SetNr_Setzen(e.SetNr);
}

void TFMorvanek::Knoepfe_Faerben(const TEinstellungen& e)
{
    for (TVeskButton* knopf : findChildren<TVeskButton*>()) {
        knopf->SetFontColor(e.ButtonTextColor);
        knopf->SetTextGedruecktColor(e.ButtonTextGedruecktColor);
        knopf->SetTextMarkiertColor(e.ButtonTextMarkiertColor);
        knopf->SetTextShadowColor(e.ButtonTextShadowColor);
        knopf->SetTextGedruecktShadowColor(e.ButtonTextGedruecktShadowColor);
        knopf->SetTextMarkiertShadowColor(e.ButtonTextMarkiertShadowColor);
        knopf->SetTextStyle(e.Buttons ? TTextStyle::taShadow : TTextStyle::taNone);
        knopf->SetTextShow(e.ShowButtonCaption);
    }
}

void TFMorvanek::Labels_Faerben(const TEinstellungen& e)
{
    for (TLabel3D* label : findChildren<TLabel3D*>()) {
        if (label == Titel)
            continue;
        label->SetFontColor(e.LabelTextColor);
        label->SetTextShadowColor(e.LabelTextShadowColor);
        label->SetTextStyle(e.Summen ? TTextStyle::taShadow : TTextStyle::taNone);
    }
}

// ---- Skin and stones ----

QList<TVeskButton*> TFMorvanek::Befehlsknoepfe() const
{
    return {B_Spiel, B_Rueck, B_BListe, B_Hinweis, B_Info, B_Ende};
}

void TFMorvanek::Layout_Laden(const TFortschritt& fortschritt)
{
    const TLayoutbilder bilder = Thema.Layout_Laden(fortschritt);
    const TLayoutbilder doppelt = Thema.Doppelbilder_Laden(bilder);
    I_Kopf->SetPicture(bilder.Kopf, doppelt.Kopf);
    I_Ecke_olinks->SetPicture(bilder.Ecke_olinks, doppelt.Ecke_olinks);
    I_Ecke_ulinks->SetPicture(bilder.Ecke_ulinks, doppelt.Ecke_ulinks);
    I_Fuss->SetPicture(bilder.Fuss, doppelt.Fuss);
    I_Links->SetPicture(bilder.Links, doppelt.Links);
    Titelknopf_Belegen(B_Minimize, bilder.Minimize_1, bilder.Minimize_2, bilder.Minimize_Maske);
    Titelknopf_Belegen(B_Maximize, bilder.Maximize_1, bilder.Maximize_2, bilder.Maximize_Maske);
    Titelknopf_Belegen(B_Close, bilder.Close_1, bilder.Close_2, bilder.Close_Maske);
    B_Minimize->Doppelgesichter() = {doppelt.Minimize_1, {}, doppelt.Minimize_2};
    B_Maximize->Doppelgesichter() = {doppelt.Maximize_1, {}, doppelt.Maximize_2};
    B_Close->Doppelgesichter() = {doppelt.Close_1, {}, doppelt.Close_2};
    for (TVeskButton* knopf : Befehlsknoepfe()) {
        knopf->ButtNormal() = bilder.Butt_normal;
        knopf->ButtMarkiert() = bilder.Butt_markiert;
        knopf->ButtGedrueckt() = bilder.Butt_gedrueckt;
        knopf->ButtMaske() = bilder.Butt_Mask;
        knopf->Doppelgesichter() = {doppelt.Butt_normal, doppelt.Butt_markiert, doppelt.Butt_gedrueckt};
    }
    update();
}

void TFMorvanek::Titelknopf_Belegen(TVeskButton* knopf, const QImage& normal, const QImage& gedrueckt,
                                    const QImage& maske)
{
    knopf->ButtNormal() = normal;
    knopf->ButtGedrueckt() = gedrueckt;
    knopf->ButtMaske() = maske;
    knopf->SetCaption(QString());
}

void TFMorvanek::Steine_Laden(const TFortschritt& fortschritt)
{
    // The side panel shows each colour as soon as it is loaded, also when a later file of the set
    // turns out unreadable.
    try {
        Thema.Steine_Laden(fortschritt);
    } catch (const TFehler&) {
        Farbbilder_Zeigen();
        throw;
    }
    Farbbilder_Zeigen();
}

void TFMorvanek::Farbbilder_Zeigen()
{
    TBildfeld* farben[] = {I_Blau, I_Gelb, I_Gruen, I_Lila, I_Rot};
    for (int n = 1; n <= Farbenanzahl; ++n)
        farben[n - 1]->SetPicture(Thema.Steinbilder()[n]);
}

void TFMorvanek::BLeftRightClick(TRichtung richtung)
{
    Thema.Schalten(richtung);
    Steine_Laden();
    PB->Alles_Zeigen();
    Steinsatz_Nennen();
}

void TFMorvanek::Steinsatz_Nennen()
{
    L_Steinsatz->SetCaption(Thema.Steinsaetze().Name());
    L_Steinsatz->show();
    Steinsatz_Uhr->start();
}

// ---- The game ----

void TFMorvanek::Anzeige_Aktualisieren()
{
    const TSpielregeln& regeln = Regeln();
    const TSpielstand& stand = regeln.Spielstand();
    TLabel3D* zaehler[] = {L_Blau, L_Gelb, L_Gruen, L_Lila, L_Rot};
    for (int n = 0; n < Farbenanzahl; ++n)
        zaehler[n]->SetCaption(QString::number(stand.Anzahl[n]));
    L_Auswahl->SetCaption(QString::number(regeln.Auswahl()));
    L_Gesamt->SetCaption(QString::number(stand.Gesamt));
    L_Neu->SetCaption(QString::number(int(stand.Gesamt) + regeln.Auswahl()));
}

void TFMorvanek::Anzeige_Nullen()
{
    for (TLabel3D* label : {L_Auswahl, L_Gesamt, L_Neu})
        label->SetCaption(QStringLiteral("0"));
}

void TFMorvanek::Menue_Zeigen(Qt::MouseButton button, QPoint punkt)
{
    if (button == Qt::RightButton)
        M_Rigth->popup(PB->mapToGlobal(punkt));
}

void TFMorvanek::FormKeyPress(char32_t key) { Spielsteuerung.Zeichen_Getippt(key); }

void TFMorvanek::showEvent(QShowEvent* event)
{
    // Key preview: every key of this window reaches its window handle once, before any control,
    // so typed characters pass the hidden code whichever control has the focus. The handle exists
    // once the window is shown; a filter installed again is not called twice.
    windowHandle()->installEventFilter(this);
    QWidget::showEvent(event);
}

bool TFMorvanek::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && objekt == windowHandle()) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        for (char32_t zeichen : taste->text().toUcs4())
            FormKeyPress(zeichen);
        // The arrow keys always play on the board, also after a command button took the focus;
        // Space and Enter then act on the board's cursor, not on that button.
        if (Ist_Pfeiltaste(taste->key()) && !PB->hasFocus())
            PB->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

// ---- Window commands ----

void TFMorvanek::Originalgre1Click()
{
    if (B_Maximize->Down()) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    }
    // The position the window had before it was maximised: a window manager reports the normal
    // geometry only later, and a plain resize now would send the maximised position along.
    const QPoint ort = normalGeometry().topLeft();
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    setGeometry(QRect(ort, QSize(Clientbreite + 2 * Randbreite, Clienthoehe + 2 * Randbreite)));
}

void TFMorvanek::Brett_Fokussieren() { PB->setFocus(); }

void TFMorvanek::B_MinimizeClick() { showMinimized(); }

void TFMorvanek::Spiel_Beenden() { close(); }

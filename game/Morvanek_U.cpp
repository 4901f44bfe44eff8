#include "Morvanek_U.h"

#include "Anwendung.h"
#include "Bevel.h"
#include "Bild_Laden.h"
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
#include <QDateTime>
#include <QFileInfo>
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

QAction* Aktion(QWidget* Fenster, const QString& Text, const QKeySequence& Kuerzel, const QString& Hinweis = {})
{
    auto* aktion = new QAction(Text, Fenster);
    aktion->setShortcut(Kuerzel);
    aktion->setShortcutContext(Qt::WindowShortcut);
    if (!Hinweis.isEmpty())
        aktion->setToolTip(Hinweis);
    Fenster->addAction(aktion);
    return aktion;
}

bool Ist_Pfeiltaste(int taste)
{
    return taste == Qt::Key_Left || taste == Qt::Key_Right || taste == Qt::Key_Up || taste == Qt::Key_Down;
}

void Melden(const TFortschritt& Fortschritt, int Position)
{
    if (Fortschritt)
        Fortschritt(Position);
}

} // namespace

int Titel_Links(int Fensterbreite)
{
    return int(std::lround((Fensterbreite - 27) / 557.0 * 232)) + 27;
}

// ---- Creation ----

TFMorvanek::TFMorvanek(const QString& programmordner, const QString& datenordner, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Programmordner(programmordner),
      Datenordner(datenordner.isEmpty() ? programmordner : datenordner), Spielfeldansicht(Steinbilder),
      Punkte(Datenordner), Sets(Sets_Finden(programmordner))
{
    setWindowTitle(QStringLiteral("Tavelin"));
    setContentsMargins(Randbreite, Randbreite, Randbreite, Randbreite);
    setAutoFillBackground(true);
    Punkte.SortSpalte_Setzen(TBestenliste::Nach_Punkten);
    Aktionen_Anlegen();
    Kopf_Anlegen();
    Fuss_Anlegen();
    Seitenleiste_Anlegen();
    PB = new TSpielbrett(Spielfeldansicht, this);
    connect(PB, &TSpielbrett::MouseUp, this, &TFMorvanek::Image1MouseUp);
    connect(PB, &TSpielbrett::MouseUp, this, &TFMorvanek::Menue_Zeigen);
    connect(PB, &TSpielbrett::MouseMove, this, &TFMorvanek::PBMouseMove);
    connect(PB, &TSpielbrett::Zelle_Gewaehlt, this, &TFMorvanek::Zelle_Klicken);
    connect(PB, &TSpielbrett::Abgebrochen, this, &TFMorvanek::Auswahl_Abbrechen);
    // A stone-set arrow takes the focus when clicked; it goes back to the board after the
    // change, so that Space and Enter play on the board instead of clicking the arrow again.
    for (TVeskButton* pfeil : {BLeft, BRight})
        connect(pfeil, &TVeskButton::Click, PB, [this] { PB->setFocus(Qt::OtherFocusReason); });
    // Otherwise the first button of the focus order, the minimise symbol, would take it at start.
    PB->setFocus();
    Menue_Anlegen();
    // The engine reports to the window only once every control it touches exists.
    Spielregeln.Beobachter_Setzen(this);
    resize(Clientbreite + 2 * Randbreite, Clienthoehe + 2 * Randbreite);
    Spielregeln.Zufall_Setzen(std::uint32_t(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay()));
    // Key preview: typed characters pass the hidden code before any control sees them.
    qApp->installEventFilter(this);
}

TFMorvanek::~TFMorvanek()
{
    qApp->removeEventFilter(this);
    // An error cannot leave a destructor: it is shown here, and the program still ends.
    try {
        ::Einstellungen_Speichern(Datenordner, B_Maximize->Down(), x(), y(), Set);
    } catch (const TFehler& fehler) {
        TAnwendung::Fehler_Zeigen(fehler);
    }
    hide();
}

void TFMorvanek::Aktionen_Anlegen()
{
    A_NSpiel = Aktion(this, "&neues Spielfeld", Qt::CTRL | Qt::Key_N, "neues Spielfeld anlegen (Strg + N)");
    A_Rueck = Aktion(this, "&Rückgängig", Qt::CTRL | Qt::Key_Z, "letzten Züge wiederherstellen (Strg + Z)");
    A_Wieder = Aktion(this, "&Wiederherstellen", Qt::CTRL | Qt::Key_Y,
                      "zurückgenommenen Zug wiederherstellen (Strg + Y)");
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
    connect(A_NSpiel, &QAction::triggered, this, &TFMorvanek::Neues_Spielfeld);
    connect(A_Wiederholen, &QAction::triggered, this, &TFMorvanek::Spielfeld_Wiederholen);
    connect(A_Rueck, &QAction::triggered, this, &TFMorvanek::M_RueckClick);
    connect(A_Wieder, &QAction::triggered, this, &TFMorvanek::M_WiederClick);
    connect(A_Tipp, &QAction::triggered, this, &TFMorvanek::Tipp_Anfordern);
    connect(&Tippgeber, &TTippgeber::Gefunden, this, &TFMorvanek::Tipp_Zeigen);
    connect(A_FOriginal, &QAction::triggered, this, &TFMorvanek::Originalgre1Click);
}

TVeskButton* TFMorvanek::Titelknopf()
{
    auto* knopf = new TVeskButton(PKopf);
    knopf->resize(Titelknopf_Groesse, Titelknopf_Groesse);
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
    B_Minimize = Titelknopf();
    B_Maximize = Titelknopf();
    B_Maximize->SetButtTyp(TButtTyp::Schalter);
    B_Close = Titelknopf();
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
    BLeft->setToolTip(QStringLiteral("vorheriger Steinsatz"));
    BRight->setToolTip(QStringLiteral("nächster Steinsatz"));
    connect(BLeft, &TVeskButton::Click, this, [this] { BLeftRightClick(Tag_BLeft); });
    connect(BRight, &TVeskButton::Click, this, [this] { BLeftRightClick(Tag_BRight); });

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

// ---- Layout ----

void TFMorvanek::resizeEvent(QResizeEvent*)
{
    FormResize();
}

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

void TFMorvanek::Einstellungen_Lesen()
{
    const TEinstellungen e = ::Einstellungen_Lesen(Datenordner);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Farbe_Zu_QColor(e.BackgroundColor));
    setPalette(palette);
    Spielfeldansicht.Hintergrund_Setzen(Farbe_Zu_QColor(e.BackgroundColor));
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
    Set = e.SetNr;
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
        if (label->Caption() == QLatin1String("Tavelin"))
            continue;
        label->SetFontColor(e.LabelTextColor);
        label->SetTextShadowColor(e.LabelTextShadowColor);
        label->SetTextStyle(e.Summen ? TTextStyle::taShadow : TTextStyle::taNone);
    }
}

// ---- Skin and stones ----

QImage TFMorvanek::Layoutbild(const QString& basis)
{
    return Bild_Laden(Programmordner + QStringLiteral("/Layout/") + basis, Bildbudget);
}

void TFMorvanek::Titelknopf_Laden(TVeskButton* knopf, const QString& normal, const QString& gedrueckt,
                                  const TFortschritt& fortschritt, bool erster)
{
    if (erster)
        Melden(fortschritt, 6);
    knopf->ButtNormal() = Layoutbild(normal);
    Melden(fortschritt, 6);
    knopf->ButtGedrueckt() = Layoutbild(gedrueckt);
    Melden(fortschritt, 7);
    knopf->ButtMaske() = Layoutbild(QStringLiteral("Symb_Maske"));
    Melden(fortschritt, 8);
    knopf->SetCaption(QString());
}

QList<TVeskButton*> TFMorvanek::Befehlsknoepfe() const
{
    return {B_Spiel, B_Rueck, B_BListe, B_Hinweis, B_Info, B_Ende};
}

void TFMorvanek::Befehlsgesichter_Laden(const QString& basis, QImage& (TCustomVeskButton::*gesicht)(), int start,
                                        const TFortschritt& fortschritt)
{
    const QImage bild = Layoutbild(basis);
    Melden(fortschritt, start);
    for (TVeskButton* knopf : Befehlsknoepfe()) {
        (knopf->*gesicht)() = bild;
        Melden(fortschritt, ++start);
    }
}

void TFMorvanek::Layout_Laden(const TFortschritt& fortschritt)
{
    const std::pair<TBildfeld*, const char*> bilder[] = {
        {I_Kopf, "Kopf"}, {I_Ecke_olinks, "Ecke_olinks"}, {I_Ecke_ulinks, "Ecke_ulinks"}, {I_Fuss, "Fuss"}, {I_Links, "Links"}};
    int position = 0;
    for (const auto& [bild, basis] : bilder) {
        Melden(fortschritt, ++position);
        bild->SetPicture(Layoutbild(QString::fromLatin1(basis)));
    }
    Titelknopf_Laden(B_Minimize, QStringLiteral("Minimize_1"), QStringLiteral("Minimize_2"), fortschritt, true);
    Titelknopf_Laden(B_Maximize, QStringLiteral("Maximize_1"), QStringLiteral("Maximize_2"), fortschritt, false);
    Titelknopf_Laden(B_Close, QStringLiteral("Close_1"), QStringLiteral("Close_2"), fortschritt, false);
    Befehlsgesichter_Laden(QStringLiteral("Butt_normal"), &TCustomVeskButton::ButtNormal, 9, fortschritt);
    Befehlsgesichter_Laden(QStringLiteral("Butt_markiert"), &TCustomVeskButton::ButtMarkiert, 16, fortschritt);
    Befehlsgesichter_Laden(QStringLiteral("Butt_gedrückt"), &TCustomVeskButton::ButtGedrueckt, 23, fortschritt);
    Befehlsgesichter_Laden(QStringLiteral("Butt_Mask"), &TCustomVeskButton::ButtMaske, 30, fortschritt);
    update();
}

void TFMorvanek::Steine_Laden(const TFortschritt& fortschritt)
{
    // The side panel shows each colour as soon as it is loaded, also when a later file of the set
    // turns out unreadable.
    try {
        ::Steine_Laden(Steinbilder, Sets, Set, Bildbudget, fortschritt);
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
        farben[n - 1]->SetPicture(Steinbilder[n]);
}

void TFMorvanek::BLeftRightClick(int tag)
{
    Set = SetNr_Schalten(Set, int(Sets.size()), tag);
    Steine_Laden();
    Spielfeldansicht.Alles_Zeichnen(Spielregeln);
    Geaendert = QRegion(Spielfeldansicht.Spielfeldbild().rect());
    Spielfeld_Ausgeben();
    Steinsatz_Nennen();
}

void TFMorvanek::Steinsatz_Nennen()
{
    L_Steinsatz->SetCaption(Set < Sets.size() ? QFileInfo(Sets[Set]).fileName() : QString());
    L_Steinsatz->show();
    Steinsatz_Uhr->start();
}

// ---- The game ----

void TFMorvanek::Stein_Zeichnen(int spalte, int zeile, std::uint8_t code)
{
    Spielfeldansicht.Stein_Zeichnen(spalte, zeile, code);
    Geaendert += QRect(spalte * Zellengroesse, zeile * Zellengroesse, Zellengroesse, Zellengroesse);
}

void TFMorvanek::Anzeige_Aktualisieren()
{
    const TSpielstand& stand = Spielregeln.Spielstand();
    TLabel3D* zaehler[] = {L_Blau, L_Gelb, L_Gruen, L_Lila, L_Rot};
    for (int n = 0; n < Farbenanzahl; ++n)
        zaehler[n]->SetCaption(QString::number(stand.Anzahl[n]));
    L_Auswahl->SetCaption(QString::number(Spielregeln.Auswahl()));
    L_Gesamt->SetCaption(QString::number(stand.Gesamt));
    L_Neu->SetCaption(QString::number(int(stand.Gesamt) + Spielregeln.Auswahl()));
}

void TFMorvanek::Anzeige_Nullen()
{
    for (TLabel3D* label : {L_Auswahl, L_Gesamt, L_Neu})
        label->SetCaption(QStringLiteral("0"));
}

void TFMorvanek::Rueck_Freigeben(bool freigegeben)
{
    A_Rueck->setEnabled(freigegeben);
}

void TFMorvanek::Wieder_Freigeben(bool freigegeben)
{
    A_Wieder->setEnabled(freigegeben);
}

void TFMorvanek::Neues_Spielfeld()
{
    Spielregeln.Spiel_Zuruecksetzen();
    Spielregeln.Spielfeld_Fuellen();
    Neues_Spiel_Zeigen();
}

void TFMorvanek::Spielfeld_Wiederholen()
{
    const TAusgabe ausgabe = Spielregeln.Ausgabe();
    Spielregeln.Spiel_Zuruecksetzen();
    Spielregeln.Spielfeld_Fuellen(ausgabe);
    Neues_Spiel_Zeigen();
}

void TFMorvanek::Neues_Spiel_Zeigen()
{
    Spielfeld_Ausgeben();
    Anzeige_Aktualisieren();
    Ende = false;
}

void TFMorvanek::Spielfeld_Ausgeben()
{
    PB->Bereich_Aktualisieren(Geaendert);
    Geaendert = QRegion();
}

void TFMorvanek::Image1MouseUp(Qt::MouseButton button, QPoint punkt)
{
    if (button != Qt::LeftButton)
        return;
    const std::optional<TZelle> zelle = Zelle_Finden(punkt, PB->size());
    if (!zelle)
        return;
    PB->Marke_Setzen(*zelle);
    Zelle_Klicken(*zelle);
}

void TFMorvanek::Zelle_Klicken(TZelle zelle)
{
    if (Ende)
        return;
    const std::uint8_t code = Spielregeln.Code(zelle.Spalte, zelle.Zeile);
    if (code == Leer)
        return;
    if (!Ist_Markiert(code)) {
        Gruppe_Zeigen(zelle.Spalte, zelle.Zeile);
        return;
    }
    Spielregeln.Gruppe_Entfernen(zelle.Spalte, zelle.Zeile);
    Spielfeld_Ausgeben();
    if (!Spielregeln.Zug_Moeglich())
        Spiel_Auswerten();
}

void TFMorvanek::Gruppe_Zeigen(int spalte, int zeile)
{
    Spielregeln.Auswahl_Aufheben();
    Spielregeln.Auswahl_Treffen(spalte, zeile);
    Spielfeld_Ausgeben();
}

void TFMorvanek::Tipp_Anfordern()
{
    if (!Ende)
        Tippgeber.Anfordern(Spielregeln.Spielstand());
}

void TFMorvanek::Tipp_Zeigen(int spalte, int zeile)
{
    // The player may have moved while the search ran: its answer then belongs to another board.
    if (Ende || !Tippgeber.Passt(Spielregeln.Spielstand()))
        return;
    if (!Ist_Markiert(Spielregeln.Code(spalte, zeile)))
        Gruppe_Zeigen(spalte, zeile);
}

void TFMorvanek::Spiel_Auswerten()
{
    Ende = true;
    A_Rueck->setEnabled(false);
    A_Wieder->setEnabled(false);
    emit Spiel_Beendet(Spielregeln.Spielstand().Gesamt);
}

void TFMorvanek::PBMouseMove(QPoint punkt)
{
    PB->setCursor(Zeigerform(Spielregeln, punkt, PB->size()));
}

void TFMorvanek::Menue_Zeigen(Qt::MouseButton button, QPoint punkt)
{
    if (button == Qt::RightButton)
        M_Rigth->popup(PB->mapToGlobal(punkt));
}

void TFMorvanek::M_RueckClick()
{
    if (Spielregeln.Zug_Zuruecknehmen())
        Stand_Zeigen();
}

void TFMorvanek::M_WiederClick()
{
    if (Spielregeln.Zug_Wiederherstellen())
        Stand_Zeigen();
}

void TFMorvanek::Stand_Zeigen()
{
    Spielfeld_Ausgeben();
    Anzeige_Aktualisieren();
}

void TFMorvanek::Auswahl_Abbrechen()
{
    Spielregeln.Auswahl_Aufheben();
    Spielfeld_Ausgeben();
}

void TFMorvanek::FormKeyPress(char32_t key)
{
    if (const auto farben = Tastenpuffer.Zeichen(key))
        Spielregeln.Farbanzahl_Setzen(*farben);
}

bool TFMorvanek::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Every key of this window reaches its window handle once, before any control.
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

void TFMorvanek::B_MinimizeClick()
{
    showMinimized();
}

void TFMorvanek::Spiel_Beenden()
{
    close();
}

/*
 * Builds the frameless main window and wires its parts together: title strip, side panel, board
 * and footer, plus the actions that carry every command, shortcut and context-menu entry. The
 * constructor's order matters: the actions exist before the side panel and menu take them, and
 * names and game signals are wired only once every control they touch exists. FormResize lays out
 * the parts on each resize, while settings, skin and stone sets arrive from outside. An event
 * filter on the window handle sees every key first.
 */
#include "Morvanek_U.h"

#include "Befehl.h"
#include "Bildfeld.h"
#include "Fehler.h"
#include "Fensterlage.h"
#include "Kanten.h"
#include "Seitenleiste.h"
#include "Spielbrett.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

// Height of the footer strip; FormResize subtracts it and Kopfhoehe from the inner height to get
// the middle band.
constexpr int Fusshoehe = 27;
constexpr int Ecke_Unten_Breite = 60;

// The areas of all screens that windows may use.
QList<QRect> Bildschirmflaechen()
{
    QList<QRect> flaechen;
    for (const QScreen* schirm : QGuiApplication::screens())
        flaechen.append(schirm->availableGeometry());
    return flaechen;
}

// Added to the window with window context, so the shortcut works whenever the window is active,
// whether the menu is shown or not; the tooltip is set only when one is given.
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

// ---- Creation ----

TFMorvanek::TFMorvanek(TThema& thema, TSpielsteuerung& spielsteuerung, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Thema(thema), Spielsteuerung(spielsteuerung)
{
    setWindowTitle(QStringLiteral("Tavelin"));
    // The margin equals the frame that paintEvent draws, so contentsRect, which FormResize lays
    // out, lies inside that frame.
    setContentsMargins(Randbreite, Randbreite, Randbreite, Randbreite);
    // Fills the background with the palette's Window colour, which Einstellungen_Anwenden sets.
    setAutoFillBackground(true);
    Aktionen_Anlegen();
    PKopf = new TKopfleiste(this);
    Fuss_Anlegen();
    // The side panel takes these actions, so they must be created first.
    PLinks = new TSeitenleiste(this, {A_NSpiel, A_Rueck, A_BListe, A_Info, A_PHinweise});
    PB = new TSpielbrett(thema.Steinbilder(), spielsteuerung, this);
    Teile_Verbinden();
    // Otherwise the first button of the focus order, the new-board button, would take it at start.
    PB->setFocus();
    Menue_Anlegen();
    Namen_Vergeben();
    Steuerung_Verbinden();
    // The layout follows from the resize event this size produces.
    resize(Clientbreite + 2 * Randbreite, Clienthoehe + 2 * Randbreite);
}

TFMorvanek::~TFMorvanek() { hide(); }

void TFMorvanek::Aktionen_Anlegen()
{
    A_NSpiel = Aktion(this, "&neues Spielfeld", Qt::CTRL | Qt::Key_N, "neues Spielfeld anlegen (Strg + N)");
    A_Rueck = Aktion(this, "&Rückgängig", Qt::CTRL | Qt::Key_Z, "letzten Züge wiederherstellen (Strg + Z)");
    A_Wieder =
        Aktion(this, "&Wiederherstellen", Qt::CTRL | Qt::Key_Y, "zurückgenommenen Zug wiederherstellen (Strg + Y)");
    // Two shortcuts: Ctrl+Y, and Ctrl+Shift+Z as well.
    A_Wieder->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    A_Wiederholen = Aktion(this, "&Spielfeld wiederholen", Qt::CTRL | Qt::Key_R,
                           "dasselbe Spielfeld noch einmal spielen (Strg + R)");
    A_Tagesspiel = Aktion(this, "Spiel des &Tages", Qt::CTRL | Qt::Key_D,
                          "das Spielfeld des Tages spielen, für alle dasselbe (Strg + D)");
    A_Loesung = Aktion(this, "&Lösung zeigen", QKeySequence(), "die Züge des Rechners auf diesem Spielfeld zeigen");
    A_Kopieren =
        Aktion(this, "&Ergebnis kopieren", QKeySequence(), "das Ergebnis als Text in die Zwischenablage legen");
    A_BListe = Aktion(this, "&Bestenliste", Qt::CTRL | Qt::Key_B, "Zeigt die Highscore - Tabelle an");
    A_Statistik = Aktion(this, "&Statistik", Qt::CTRL | Qt::Key_S, "Zahlen und Verlauf Ihrer Spiele (Strg + S)");
    A_FOriginal = Aktion(this, "&Fenster Originalgröße", Qt::CTRL | Qt::Key_O);
    A_PHinweise = Aktion(this, "&Programmhinweise", Qt::Key_F1, "Bedienungsanleitung des Spieles");
    A_Tasten = Aktion(this, "&Tastenkürzel", Qt::CTRL | Qt::Key_F1, "alle Befehle mit ihren Tasten (Strg + F1)");
    A_Info = Aktion(this, "&Info", Qt::CTRL | Qt::Key_I);
    A_Tipp = Aktion(this, "&Tipp", Qt::CTRL | Qt::Key_T, "besten nächsten Zug hervorheben (Strg + T)");
    A_Animation = Aktion(this, "&Animation", {}, "Entfernte Steine fallen und rutschen sichtbar nach");
    A_Animation->setCheckable(true);
    A_Animation->setChecked(true);
    // Off until the game enables them through the signals wired in Steuerung_Verbinden.
    for (QAction* nach_dem_spiel : {A_Rueck, A_Wieder, A_Loesung, A_Kopieren})
        nach_dem_spiel->setEnabled(false);
    connect(A_NSpiel, &QAction::triggered, &Spielsteuerung, &TSpielsteuerung::Neues_Spielfeld);
    connect(A_Wiederholen, &QAction::triggered, &Spielsteuerung, &TSpielsteuerung::Spielfeld_Wiederholen);
    connect(A_Tagesspiel, &QAction::triggered, this, &TFMorvanek::Tagesspiel_Zeigen);
    connect(A_Loesung, &QAction::triggered, &Spielsteuerung, &TSpielsteuerung::Loesung_Zeigen);
    connect(A_Kopieren, &QAction::triggered, this, &TFMorvanek::Ergebnis_Kopieren);
    connect(A_Rueck, &QAction::triggered, &Spielsteuerung, &TSpielsteuerung::Zug_Zuruecknehmen);
    connect(A_Wieder, &QAction::triggered, &Spielsteuerung, &TSpielsteuerung::Zug_Wiederherstellen);
    connect(A_Tipp, &QAction::triggered, &Spielsteuerung, &TSpielsteuerung::Tipp_Anfordern);
    connect(A_FOriginal, &QAction::triggered, this, &TFMorvanek::Originalgre1Click);
    connect(A_BListe, &QAction::triggered, this, &TFMorvanek::Bestenliste_Verlangt);
    connect(A_Statistik, &QAction::triggered, this, &TFMorvanek::Statistik_Verlangt);
    connect(A_PHinweise, &QAction::triggered, this, &TFMorvanek::Programmhinweise_Verlangt);
    connect(A_Tasten, &QAction::triggered, this, &TFMorvanek::Tastenkuerzel_Verlangt);
    connect(A_Info, &QAction::triggered, this, &TFMorvanek::Info_Verlangt);
}

// Has to run after Menue_Anlegen, as it also names the menu and its quit entry.
void TFMorvanek::Namen_Vergeben()
{
    // One table, read row by row.
    // clang-format off
    const std::pair<QObject*, const char*> namen[] = {
        {PFuss, "PFuss"}, {I_Ecke_ulinks, "I_Ecke_ulinks"}, {I_Fuss, "I_Fuss"}, {PB, "PB"}, {A_NSpiel, "A_NSpiel"},
        {A_Rueck, "A_Rueck"}, {A_Wieder, "A_Wieder"}, {A_Wiederholen, "A_Wiederholen"}, {A_Tagesspiel, "A_Tagesspiel"},
        {A_Loesung, "A_Loesung"}, {A_Kopieren, "A_Kopieren"}, {A_BListe, "A_BListe"}, {A_Statistik, "A_Statistik"},
        {A_FOriginal, "A_FOriginal"}, {A_PHinweise, "A_PHinweise"}, {A_Tasten, "A_Tasten"}, {A_Info, "A_Info"},
        {A_Tipp, "A_Tipp"}, {A_Animation, "A_Animation"}, {M_Rigth, "M_Rigth"}, {M_Hilfe, "M_Hilfe"},
        {M_Beenden, "M_Beenden"}};
    // clang-format on
    for (const auto& [objekt, name] : namen)
        objekt->setObjectName(QLatin1String(name));
}

// What the title strip's buttons, the side panel's end button and arrows and the board's right
// button ask of the window.
void TFMorvanek::Teile_Verbinden()
{
    connect(PKopf, &TKopfleiste::Minimieren_Verlangt, this, &TFMorvanek::B_MinimizeClick);
    // The size button takes the same path as Ctrl+O, through A_FOriginal.
    connect(PKopf, &TKopfleiste::Groesse_Verlangt, A_FOriginal, &QAction::trigger);
    connect(PKopf, &TKopfleiste::Schliessen_Verlangt, this, &TFMorvanek::Spiel_Beenden);
    connect(PLinks, &TSeitenleiste::Beenden_Verlangt, this, &TFMorvanek::Spiel_Beenden);
    // A stone file of the new set may be unreadable.
    connect(PLinks, &TSeitenleiste::Steinsatz_Verlangt, this,
            [this](TRichtung richtung) { Befehl_Ausfuehren([this, richtung] { BLeftRightClick(richtung); }); });
    // Every mouse-up comes here; Menue_Zeigen opens the menu only for the right button.
    connect(PB, &TSpielbrett::MouseUp, this, &TFMorvanek::Menue_Zeigen);
    // Toggling the Animation entry tells the board at once.
    connect(A_Animation, &QAction::toggled, PB, &TSpielbrett::Animation_Setzen);
}

void TFMorvanek::Fuss_Anlegen()
{
    PFuss = new QWidget(this);
    I_Ecke_ulinks = new TBildfeld(PFuss, false);
    // The footer's corner is 60 by 27; FormResize places the stretched footer picture beside it.
    I_Ecke_ulinks->setGeometry(0, 0, Ecke_Unten_Breite, Fusshoehe);
    I_Fuss = new TBildfeld(PFuss, true);
}

void TFMorvanek::Menue_Anlegen()
{
    M_Rigth = new QMenu(this);
    M_Rigth->addAction(A_NSpiel);
    M_Rigth->addAction(A_Wiederholen);
    M_Rigth->addAction(A_Tagesspiel);
    M_Rigth->addSeparator();
    M_Rigth->addAction(A_Rueck);
    M_Rigth->addAction(A_Wieder);
    M_Rigth->addAction(A_Tipp);
    M_Rigth->addSeparator();
    M_Rigth->addAction(A_Loesung);
    M_Rigth->addAction(A_Kopieren);
    M_Rigth->addSeparator();
    M_Rigth->addAction(A_BListe);
    M_Rigth->addAction(A_Statistik);
    M_Rigth->addSeparator();
    M_Rigth->addAction(A_Animation);
    M_Rigth->addSeparator();
    M_Hilfe = M_Rigth->addMenu(QStringLiteral("&Hilfe"));
    M_Hilfe->addAction(A_PHinweise);
    M_Hilfe->addAction(A_Tasten);
    M_Hilfe->addSeparator();
    M_Hilfe->addAction(A_Info);
    M_Rigth->addSeparator();
    M_Beenden = M_Rigth->addAction(QStringLiteral("&Beenden"));
    connect(M_Beenden, &QAction::triggered, this, &TFMorvanek::Spiel_Beenden);
}

// The window shows what the game reports beside the board, once every control it touches exists.
void TFMorvanek::Steuerung_Verbinden()
{
    // Reads the rules at the moment the signal arrives; with PLinks as context, the connection
    // ends when the panel goes.
    connect(&Spielsteuerung, &TSpielsteuerung::Anzeige_Geaendert, PLinks,
            [this] { PLinks->Anzeige_Aktualisieren(Regeln()); });
    connect(&Spielsteuerung, &TSpielsteuerung::Anzeige_Genullt, PLinks, &TSeitenleiste::Anzeige_Nullen);
    connect(&Spielsteuerung, &TSpielsteuerung::Rueck_Freigegeben, A_Rueck, &QAction::setEnabled);
    connect(&Spielsteuerung, &TSpielsteuerung::Wieder_Freigegeben, A_Wieder, &QAction::setEnabled);
    // Both wait for the end of the game, and the solution also needs the computer's line.
    connect(&Spielsteuerung, &TSpielsteuerung::Auswertung_Geaendert, this, [this] {
        A_Kopieren->setEnabled(Spielsteuerung.Spielende());
        A_Loesung->setEnabled(Spielsteuerung.Spielende() && Spielsteuerung.Rechnerlinie());
    });
}

// ---- Layout ----

void TFMorvanek::resizeEvent(QResizeEvent*) { FormResize(); }

void TFMorvanek::FormResize()
{
    const QRect c = contentsRect();
    // The middle band is the inner height less header and footer: an inner height of 600 gives 600
    // − 100 − 27 = 473 for the side panel and the board.
    const int mitte = c.height() - Kopfhoehe - Fusshoehe;
    PKopf->setGeometry(c.x(), c.y(), c.width(), Kopfhoehe);
    PFuss->setGeometry(c.x(), c.y() + c.height() - Fusshoehe, c.width(), Fusshoehe);
    PLinks->setGeometry(c.x(), c.y() + Kopfhoehe, Linksbreite, mitte);
    // The board takes whatever width the side panel leaves.
    PB->setGeometry(c.x() + Linksbreite, c.y() + Kopfhoehe, c.width() - Linksbreite, mitte);
    I_Fuss->setGeometry(Ecke_Unten_Breite, 0, c.width() - Ecke_Unten_Breite, Fusshoehe);
    // The title strip is placed by the outer width and the frame, because its buttons count from
    // the window's outer edge.
    PKopf->Kopf_Anordnen(width(), Randbreite);
    PLinks->Seitenleiste_Anordnen();
}

void TFMorvanek::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    QRect r = rect();
    // Draws the window's own frame, Randbreite wide, in the margin that setContentsMargins left.
    Frame3D(maler, r, clBtnShadow, cl3DDkShadow, Randbreite);
}

// ---- Settings ----

TFensterstand TFMorvanek::Fensterstand() const
{
    // The state saved with the settings: maximise switch, position, the stone set shown, and
    // animation.
    return {PKopf->Maximiert(), x(), y(), Thema.Steinsaetze().Gezeigte_SetNr(), A_Animation->isChecked()};
}

void TFMorvanek::Einstellungen_Anwenden(const TEinstellungen& e)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Farbe_Zu_QColor(e.BackgroundColor));
    setPalette(palette);
    // The board's picture gets the same background colour.
    PB->Spielfeldbild().Hintergrund_Setzen(Farbe_Zu_QColor(e.BackgroundColor));
    PKopf->Einstellungen_Anwenden(e);
    PLinks->Einstellungen_Anwenden(e);
    // The stored position is kept reachable; the strip checked covers the frame plus the drag
    // strip, which is as far down as the window can be grabbed.
    move(Erreichbare_Position(QPoint(e.Left, e.Top), size(), Randbreite + Zugleistenhoehe, Bildschirmflaechen()));
    if (e.Full) {
        // The switch is set first, so the triggered command maximises rather than restores.
        PKopf->Maximiert_Setzen(true);
        A_FOriginal->trigger();
    }
    Thema.SetNr_Setzen(e.SetNr);
    // Through toggled, the board follows whenever this changes the state.
    A_Animation->setChecked(e.Animation);
}

// ---- Skin and stones ----

void TFMorvanek::Layout_Laden(const TFortschritt& fortschritt)
{
    const TLayoutbilder bilder = Thema.Layout_Laden(fortschritt);
    // The doubles are derived from the pictures just loaded, so these two calls must stay in this
    // order.
    const TLayoutbilder doppelt = Thema.Doppelbilder_Laden(bilder);
    PKopf->Bilder_Setzen(bilder, doppelt);
    I_Ecke_ulinks->SetPicture(bilder.Ecke_ulinks, doppelt.Ecke_ulinks);
    I_Fuss->SetPicture(bilder.Fuss, doppelt.Fuss);
    PLinks->Bilder_Setzen(bilder, doppelt);
    update();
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

void TFMorvanek::Farbbilder_Zeigen() { PLinks->Farbbilder_Zeigen(Thema.Steinbilder()); }

void TFMorvanek::BLeftRightClick(TRichtung richtung)
{
    Thema.Schalten(richtung);
    // A TFehler from loading the new set skips the redraw and the new name, and goes on to the
    // Befehl_Ausfuehren around this call.
    Steine_Laden();
    PB->Alles_Zeigen();
    PLinks->Steinsatz_Nennen(Thema.Steinsaetze().Name());
}

void TFMorvanek::Tagesspiel_Zeigen()
{
    // The day's board is picked from the current date and time; the side panel shows Spiel des
    // Tages where the set's name stood.
    Spielsteuerung.Spiel_Des_Tages(QDateTime::currentDateTime());
    PLinks->Steinsatz_Nennen(QStringLiteral("Spiel des Tages"));
}

void TFMorvanek::Ergebnis_Kopieren()
{
    // The share line, with today's date, goes to the clipboard as text.
    QGuiApplication::clipboard()->setText(Spielsteuerung.Ergebnis_Teilen(QDate::currentDate()));
}

void TFMorvanek::Menue_Zeigen(Qt::MouseButton button, QPoint punkt)
{
    // The click's point is in board coordinates, so it is mapped to the screen for the popup.
    if (button == Qt::RightButton)
        M_Rigth->popup(PB->mapToGlobal(punkt));
}

// Each typed character is handed to the game in turn.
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
    // Only keys that arrive at the window handle count. toUcs4 yields one code point per
    // character, and none for keys without text, such as the arrows.
    if (ereignis->type() == QEvent::KeyPress && objekt == windowHandle()) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        for (char32_t zeichen : taste->text().toUcs4())
            FormKeyPress(zeichen);
        // The arrow keys always play on the board, also after a command button took the focus;
        // Space and Enter then act on the board's cursor, not on that button.
        if (Ist_Pfeiltaste(taste->key()) && !PB->hasFocus())
            PB->setFocus(Qt::OtherFocusReason);
    }
    // Returns false, so each key still reaches the control that has the focus.
    return false;
}

// ---- Window commands ----

void TFMorvanek::Originalgre1Click()
{
    // With the switch down, the window is maximised and any minimised flag is cleared.
    if (PKopf->Maximiert()) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    }
    // The position the window had before it was maximised: a window manager reports the normal
    // geometry only later, and a plain resize now would send the maximised position along.
    const QPoint ort = normalGeometry().topLeft();
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    // Back to the original size, at the position kept from before.
    setGeometry(QRect(ort, QSize(Clientbreite + 2 * Randbreite, Clienthoehe + 2 * Randbreite)));
}

void TFMorvanek::Brett_Fokussieren() { PB->setFocus(); }

void TFMorvanek::B_MinimizeClick() { showMinimized(); }

void TFMorvanek::Spiel_Beenden() { close(); }

#include "Programm.h"

#include "Befehl.h"
#include "Dialogplatz.h"
#include "Einstellungen.h"
#include "Fehler.h"
#include "HiScore_U.h"
#include "Info_U.h"
#include "Morvanek_U.h"
#include "Name_U.h"
#include "Partiedatei.h"
#include "ProgInfo_U.h"
#include "Sofortanzeige.h"
#include "Spielende.h"
#include "Splash_U.h"
#include "Statistik_U.h"
#include "Tastenliste.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>

#include <numeric>
#include <utility>

TProgramm::TProgramm(const QString& Programmordner, const QString& eigener)
    : Ordner(Programmordner), Daten(Datenordner(Programmordner, eigener)), Punkte(Daten, eigener), Thema(Programmordner)
{
    Spielsteuerung.Zufall_Setzen(std::uint32_t(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay()));
}

TProgramm::~TProgramm() = default;

void TProgramm::Starten()
{
    FSplash = std::make_unique<TFSplash>();
    FSplash->Anzeigen();
    try {
        Laden();
    } catch (const TFehler&) {
        // The error box that follows must not lie under the splash, which stays on top.
        FSplash->Verbergen();
        throw;
    }
}

void TProgramm::Laden()
{
    FMorvanek = std::make_unique<TFMorvanek>(Thema, Spielsteuerung);
    FName = std::make_unique<TFName>();
    FHiScore = std::make_unique<TFHiScore>(Punkte);
    FProgInfo = std::make_unique<TFProgInfo>();
    FInfo = std::make_unique<TFInfo>();
    FTastenkuerzel = std::make_unique<TFTastenkuerzel>();
    Befehle_Verbinden();

    Einstellungen_Lesen();
    FMorvanek->Layout_Laden(FSplash->Fortschritt());
    FMorvanek->Steine_Laden(FSplash->Fortschritt());
    Erste_Partie();
    // Painted before the splash goes, so that no empty window shows in between.
    Zeigen_Und_Malen(*FMorvanek);
    FSplash->Verbergen();
}

void TProgramm::Erste_Partie()
{
    const auto partie = Partie_Lesen(Daten);
    if (partie)
        Spielsteuerung.Partie_Fortsetzen(*partie);
    else
        Spielsteuerung.Neues_Spielfeld();
    // Kept from here on: a game just read back lies on the disk already and is not written again.
    QObject::connect(&Spielsteuerung, &TSpielsteuerung::Partie_Geaendert, FMorvanek.get(),
                     [this] { Partie_Behalten(); });
    if (!partie)
        Partie_Behalten();
}

void TProgramm::Spiel_Auswerten(quint16 gesamt)
{
    Partie_Vergessen(Daten);
    // A game before, whose board the computer has not finished, waits no longer.
    Offen_Schreiben();
    // Taken now: the time the game ended, not the time the name was given.
    TProtokollzeile zeile = Protokollzeile(gesamt);
    // The same board played again is known already; otherwise the computer has just begun.
    const auto bekannt = Spielsteuerung.Rechnerlinie();
    FHiScore->Rechner_Zeigen(bekannt ? std::optional(bekannt->Punkte) : std::nullopt);
    Befehl_Ausfuehren([this, gesamt] { Spielende_Auswerten(*FMorvanek, gesamt, Punkte, *FName, *FHiScore, Daten); });
    zeile.Name = FName->E_Name->text();
    Offen = zeile;
    // The computer may have finished while the name was asked for.
    if (const auto linie = Spielsteuerung.Rechnerlinie())
        Rechnerpunkte_Eintragen(Spielsteuerung.Regeln().Ausgabe(), linie->Punkte);
    Brett_Fokussieren();
}

void TProgramm::Rechnerpunkte_Eintragen(const TAusgabe& ausgabe, quint32 punkte)
{
    // The table may be open on the game just ended.
    if (Spielsteuerung.Spielende() && Spielsteuerung.Regeln().Ausgabe() == ausgabe)
        FHiScore->Rechner_Zeigen(punkte);
    if (!Offen || Offen->Startwert != ausgabe.Startwert || Offen->Farben != ausgabe.Farbanzahl)
        return;
    Offen->Rechner = int(punkte);
    Offen_Schreiben();
}

void TProgramm::Offen_Schreiben()
{
    if (!Offen)
        return;
    const TProtokollzeile zeile = *std::exchange(Offen, std::nullopt);
    Befehl_Ausfuehren([this, &zeile] { Protokoll_Anhaengen(Daten, zeile); });
}

TProtokollzeile TProgramm::Protokollzeile(quint16 gesamt) const
{
    const TSpielregeln& regeln = Spielsteuerung.Regeln();
    const TZaehlung& zaehlung = Spielsteuerung.Zaehlung();
    const auto& anzahl = regeln.Spielstand().Anzahl;
    const QDateTime jetzt = QDateTime::currentDateTime();
    return {jetzt,
            {},
            gesamt,
            regeln.Ausgabe().Startwert,
            regeln.Ausgabe().Farbanzahl,
            Spielsteuerung.Tag_Des_Spiels(jetzt.date()).has_value(),
            zaehlung.Zuege,
            zaehlung.Ruecknahmen,
            zaehlung.Tipps,
            std::accumulate(anzahl.begin(), anzahl.end(), 0),
            std::nullopt};
}

void TProgramm::Partie_Behalten()
{
    try {
        Partie_Speichern(Daten, Spielsteuerung.Partie());
        Partie_Fehler_Gemeldet = false;
    } catch (const TFehler& fehler) {
        // Said once, not after every removal, until the game can be kept again.
        if (!std::exchange(Partie_Fehler_Gemeldet, true))
            TAnwendung::Fehler_Zeigen(fehler);
    }
}

void TProgramm::Beenden()
{
    if (!FMorvanek)
        return;
    Befehl_Ausfuehren([this] { Einstellungen_Speichern(); });
    // The last game waits no longer for the computer: it goes into the log with what the computer
    // has found so far.
    if (Offen) {
        if (const auto linie = Spielsteuerung.Rechnen_Abbrechen())
            Offen->Rechner = int(linie->Punkte);
        Offen_Schreiben();
    }
}

void TProgramm::Einstellungen_Lesen() { FMorvanek->Einstellungen_Anwenden(::Einstellungen_Lesen(Daten)); }

void TProgramm::Einstellungen_Speichern() { ::Einstellungen_Speichern(Daten, FMorvanek->Fensterstand()); }

void TProgramm::Nach_Vorne()
{
    // Before the main window exists (still loading) the splash screen is in front anyway.
    if (!FMorvanek)
        return;
    FMorvanek->setWindowState(FMorvanek->windowState() & ~Qt::WindowMinimized);
    FMorvanek->show();
    FMorvanek->raise();
    QWidget* vorne = QApplication::activeModalWidget();
    if (vorne == nullptr)
        vorne = FMorvanek.get();
    vorne->raise();
    vorne->activateWindow();
}

void TProgramm::Zeigen(QDialog& dialog)
{
    // The table reads the high-score file first and may fail before it appears.
    Befehl_Ausfuehren([&dialog, this] {
        Dialog_Zentrieren(dialog, *FMorvanek);
        dialog.exec();
    });
    Brett_Fokussieren();
}

void TProgramm::Brett_Fokussieren()
{
    // The button that opened the dialog would otherwise get the focus back and catch Enter.
    FMorvanek->Brett_Fokussieren();
}

void TProgramm::Befehle_Verbinden()
{
    TFMorvanek* haupt = FMorvanek.get();
    QObject::connect(haupt, &TFMorvanek::Bestenliste_Verlangt, haupt, [this] { Zeigen(*FHiScore); });
    QObject::connect(haupt, &TFMorvanek::Programmhinweise_Verlangt, haupt, [this] { Zeigen(*FProgInfo); });
    QObject::connect(haupt, &TFMorvanek::Info_Verlangt, haupt, [this] { Zeigen(*FInfo); });
    QObject::connect(haupt, &TFMorvanek::Tastenkuerzel_Verlangt, haupt, [this] {
        FTastenkuerzel->Befehle_Setzen(Tastenliste(*FMorvanek));
        Zeigen(*FTastenkuerzel);
    });
    QObject::connect(haupt, &TFMorvanek::Statistik_Verlangt, haupt, [this] {
        // Made when first asked for: its charts would only lengthen the start.
        if (!FStatistik)
            FStatistik = std::make_unique<TFStatistik>(Punkte, Daten);
        Zeigen(*FStatistik);
    });
    QObject::connect(&Spielsteuerung, &TSpielsteuerung::Spiel_Beendet, haupt,
                     [this](quint16 gesamt) { Spiel_Auswerten(gesamt); });
    QObject::connect(&Spielsteuerung, &TSpielsteuerung::Rechnerspiel_Bekannt, haupt,
                     [this](const TAusgabe& ausgabe, quint32 punkte) { Rechnerpunkte_Eintragen(ausgabe, punkte); });
}

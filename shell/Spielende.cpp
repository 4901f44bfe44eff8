#include "Spielende.h"

#include "Bestenliste.h"
#include "Dialogplatz.h"
#include "Einstellungen.h"
#include "HiScore_U.h"
#include "Hintergrund.h"
#include "Name_U.h"
#include "OleDatum.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// Asks the player, after the file stayed locked, whether to try storing the result again.
bool Nochmal_Versuchen(QWidget& hauptfenster, const TGesperrt& fehler)
{
    QMessageBox frage(QMessageBox::Warning, QApplication::applicationDisplayName(),
                      fehler.Text() + QStringLiteral("\nIhr Ergebnis ist noch nicht gespeichert. Erneut versuchen?"),
                      QMessageBox::NoButton, &hauptfenster);
    frage.setTextFormat(Qt::PlainText);
    const QPushButton* wiederholen = frage.addButton(QStringLiteral("Wiederholen"), QMessageBox::AcceptRole);
    frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    frage.exec();
    return frage.clickedButton() == wiederholen;
}

// Stores the result beside the user-interface thread, under the wait cursor: converting a large
// older file takes seconds, and another program may hold the file. A file that stays locked is
// tried again while the player wants; false when the player gave up.
bool Speichern(QWidget& hauptfenster, TBestenliste& bestenliste, const TPunkte& punkte)
{
    for (;;) {
        try {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const auto zurueck = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            Im_Hintergrund([&] { bestenliste.Punkte_Speichern(punkte); });
            return true;
        } catch (const TGesperrt& fehler) {
            if (!Nochmal_Versuchen(hauptfenster, fehler))
                return false;
        }
    }
}

} // namespace

void Spielende_Auswerten(QWidget& hauptfenster, std::uint16_t Gesamt, TBestenliste& bestenliste, TFName& FName,
                         TFHiScore& FHiScore, const QString& einstellungsordner)
{
    const QString letzter = Name_Lesen(einstellungsordner);
    FName.Name_Vorschlagen(letzter);
    Dialog_Zentrieren(FName, hauptfenster);
    FName.exec();
    // However the dialog was closed: only an empty text means "no name".
    const QString name = FName.E_Name->text();
    if (name.isEmpty())
        return;

    const TPunkte punkte(name, Gesamt, OleDatum_Jetzt());
    if (!Speichern(hauptfenster, bestenliste, punkte))
        return;
    FHiScore.SetMarkiert(punkte);
    Dialog_Zentrieren(FHiScore, hauptfenster);
    FHiScore.exec();
    FHiScore.Markierung_Loeschen();
    if (name != letzter)
        Name_Speichern(einstellungsordner, name);
}

#include "Spielende.h"

#include "Bestenliste.h"
#include "Dialogplatz.h"
#include "HiScore_U.h"
#include "Hintergrund.h"
#include "Name_U.h"
#include "OleDatum.h"

#include <QLineEdit>

void Spielende_Auswerten(QWidget& hauptfenster, std::uint16_t Gesamt, TBestenliste& bestenliste, TFName& FName,
                         TFHiScore& FHiScore)
{
    FName.E_Name->clear();
    Dialog_Zentrieren(FName, hauptfenster);
    FName.exec();
    // However the dialog was closed: only an empty text means "no name".
    const QString name = FName.E_Name->text();
    if (name.isEmpty())
        return;

    const TPunkte punkte(name, Gesamt, OleDatum_Jetzt());
    // Converting a large older file takes seconds, and another writer may hold the file.
    Im_Hintergrund([&] { bestenliste.Punkte_Speichern(punkte); });
    FHiScore.SetMarkiert(punkte);
    Dialog_Zentrieren(FHiScore, hauptfenster);
    FHiScore.exec();
    FHiScore.Markierung_Loeschen();
}

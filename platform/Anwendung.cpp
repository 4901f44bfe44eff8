#include "Anwendung.h"

#include "Farben.h"
#include "Uebersetzung.h"

#include <QFont>
#include <QMessageBox>

TAnwendung::TAnwendung(int& argc, char** argv) : QApplication(argc, argv)
{
    // Qt's own controls look the same on every desktop: one style, the classic colours.
    setStyle(QStringLiteral("Fusion"));
    setPalette(System_Palette());
    // A control whose font is not given uses the forms' default, MS Sans Serif of 8 points.
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPixelSize(11);
    setFont(schrift);
    Qt_Texte_Deutsch();
}

bool TAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const TFehler& fehler) {
        Fehler_Zeigen(fehler);
        return false;
    }
}

void TAnwendung::Fehler_Zeigen(const TFehler& fehler)
{
    QMessageBox box(QMessageBox::Critical, applicationDisplayName(), fehler.Text(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

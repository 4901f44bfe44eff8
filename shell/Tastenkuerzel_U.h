#pragma once
// FTastenkuerzel: the overview of keys. Every command of the main window in a list with its keys
// and where it is found, under a title panel; no caption bar. The button, Enter and Escape close
// it. Whoever shows it hands it the rows first.

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class QTableWidget;
class TLabel3D;

// One row of the overview: the command as the player sees it named, its keys in German notation
// ("Strg + N"), and the places that offer it ("Menü", "Seitenleiste", ...).
struct TTastenbefehl {
    QString Befehl;
    QString Tasten;
    QString Ort;

    bool operator==(const TTastenbefehl&) const = default;
};

class TFTastenkuerzel : public QDialog {
    Q_OBJECT

public:
    explicit TFTastenkuerzel(QWidget* parent = nullptr);

    void Befehle_Setzen(const QList<TTastenbefehl>& Befehle);

    TLabel3D* L_Titel;
    QTableWidget* LV;
    // Both the default and the cancel button.
    QPushButton* B_Schliessen;
};

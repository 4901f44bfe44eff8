#pragma once
// FInfo: the about window. The program's name between its icon and the logo, a few lines about
// the program and a button that closes it (Escape too). No caption bar.

#include <QDialog>

class QLabel;
class QPushButton;
class TLabel3D;
class TPanel3D;

class TFInfo : public QDialog {
    Q_OBJECT

public:
    explicit TFInfo(QWidget* parent = nullptr);

    TLabel3D* L_Titel;
    QLabel* I_Logo;
    TPanel3D* P_Text;
    QPushButton* B_Schliessen;
};

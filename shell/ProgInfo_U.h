#pragma once
// FProgInfo: the game's instructions, a fixed text under a title panel. No caption bar and no
// frame; Enter, Escape and the button close it.

#include <QDialog>

class QPushButton;
class TLabel3D;
class TPanel3D;

class TFProgInfo : public QDialog {
    Q_OBJECT

public:
    explicit TFProgInfo(QWidget* parent = nullptr);

    TLabel3D* L_Titel;
    TPanel3D* P_Text;
    TLabel3D* L1;
    // Both the default and the cancel button.
    QPushButton* B_Close;

private:
    // Drops the caption and the frame, shrinks the window to the former client area and places
    // the button in its lower right corner.
    void FormCreate();
};

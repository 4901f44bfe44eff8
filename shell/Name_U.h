#pragma once
// FName: asks for the player's name when a game has ended. It has no code of its own: whoever
// shows it empties E_Name first and reads it afterwards, whichever way the dialog was closed
// (the button, Enter or the close box). It has no cancel button, so Escape does nothing.

#include <QDialog>

class QLineEdit;
class QPushButton;
class TLabel3D;

class TFName : public QDialog {
    Q_OBJECT

public:
    explicit TFName(QWidget* parent = nullptr);

    TLabel3D* L_Frage;
    // No limit on the length: a long name is cut when it is stored.
    QLineEdit* E_Name;
    // The default button: Enter closes the dialog too.
    QPushButton* B_Uebernehmen;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};

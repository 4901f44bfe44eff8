#pragma once
// FName: asks for the player's name when a game has ended. Whoever shows it offers the name last
// stored (Name_Vorschlagen) and reads E_Name afterwards, whichever way the dialog was closed (the
// button, Enter or the close box). It has no cancel button, so Escape does nothing. The field
// takes only what the high-score file holds as typed: at most its 21 characters, and only those
// of its code page; whatever else is typed or pasted is refused, and a hint below the field says
// why until the next key the field takes.

#include <QDialog>

class QLineEdit;
class QPushButton;
class TLabel3D;

class TFName : public QDialog {
    Q_OBJECT

public:
    explicit TFName(QWidget* parent = nullptr);

    // The name in the field, selected, so that typing replaces it and Enter keeps it.
    void Name_Vorschlagen(const QString& Name);

    TLabel3D* L_Frage;
    QLineEdit* E_Name;
    // Hidden until the field refuses something.
    TLabel3D* L_Hinweis;
    // The default button: Enter closes the dialog too.
    QPushButton* B_Uebernehmen;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Hinweis_Zeigen();
};

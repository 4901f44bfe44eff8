#pragma once
// What a screen reader learns of the program's own controls. Qt draws none of them, so it cannot
// tell a button from a label: the factory answers for the skinned button (a push button named by
// its caption and described by its hint), the 3D label (static text), the 3D panel (a pane named
// by its text) and the progress bar (with its value), and leaves every other widget to Qt.

#include <QStringList>

class QObject;

// Registers the factory with Qt. Each control calls it when it is made; Qt keeps a factory once,
// so later calls change nothing.
void Zugang_Einrichten();

// Tells a listening screen reader that the control's name has changed.
void Namensaenderung_Melden(QObject* control);

// The text a label or panel shows: its lines that are not empty when it has any, else its caption, read without the
// accelerator's ampersands where the control shows them as an underline.
QString Gelesener_Text(const QStringList& zeilen, const QString& caption, bool mitPraefix);

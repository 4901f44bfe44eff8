#pragma once
// The application object: Qt's own controls in one style, the classic colours and German texts
// on every desktop; the program's errors that reach the event loop are shown in an error box with
// their German text, and the program goes on.

#include "Fehler.h"

#include <QApplication>

class TAnwendung : public QApplication {
public:
    TAnwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;

    // The error box: the error's text as plain text, modal, with the application's title.
    static void Fehler_Zeigen(const TFehler& fehler);
};

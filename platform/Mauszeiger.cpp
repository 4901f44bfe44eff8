/*
 * Keeps all pointer state in one function-local static, reached through Mauszeiger().
 */
#include "Mauszeiger.h"

#include <QGuiApplication>

#include <utility>

QPoint TMauszeiger::Position() const { return Quelle ? Quelle() : QCursor::pos(); }

void TMauszeiger::Quelle_Setzen(TQuelle quelle) { Quelle = std::move(quelle); }

void TMauszeiger::Form_Setzen(const std::optional<QCursor>& form)
{
    // Ueberschrieben records whether our entry is on Qt's stack: the first shape pushes, later
    // ones replace it in place, and restore pops only our own entry.
    if (!form) {
        if (Ueberschrieben)
            QGuiApplication::restoreOverrideCursor();
        Ueberschrieben = false;
    } else if (Ueberschrieben) {
        QGuiApplication::changeOverrideCursor(*form);
    } else {
        QGuiApplication::setOverrideCursor(*form);
        Ueberschrieben = true;
    }
}

TMauszeiger& Mauszeiger()
{
    static TMauszeiger zeiger;
    return zeiger;
}

#include "Dialogplatz.h"

#include <QWidget>

QPoint Dialogposition(const QRect& hauptfenster, QSize dialog)
{
    return {hauptfenster.left() + (hauptfenster.width() - dialog.width()) / 2,
            hauptfenster.top() + (hauptfenster.height() - dialog.height()) / 2};
}

void Dialog_Zentrieren(QWidget& dialog, const QWidget& hauptfenster)
{
    // move() places a window's frame, so the position computed from outer sizes fits.
    dialog.move(Dialogposition(hauptfenster.frameGeometry(), dialog.frameGeometry().size()));
}

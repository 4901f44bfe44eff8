#include "Dialogplatz.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

void Verschieben(QWidget& dialog, const QWidget& hauptfenster)
{
    // move() places a window's frame, so the position computed from outer sizes fits.
    dialog.move(Dialogposition(hauptfenster.frameGeometry(), dialog.frameGeometry().size()));
}

// A framed window learns the size of its frame from the window manager only once it is on the
// screen. Until then its outer size reads as its inner one: the dialog is centred once more as
// soon as it is first painted, when the frame is known.
class TNachzentrieren : public QObject {
public:
    TNachzentrieren(QWidget& dialog, const QWidget& hauptfenster)
        : QObject(&dialog), Dialog(&dialog), Hauptfenster(&hauptfenster)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint) {
            Dialog->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (Hauptfenster)
                    Verschieben(*Dialog, *Hauptfenster);
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget* Dialog;
    QPointer<const QWidget> Hauptfenster;
};

} // namespace

QPoint Dialogposition(const QRect& hauptfenster, QSize dialog)
{
    return {hauptfenster.left() + (hauptfenster.width() - dialog.width()) / 2,
            hauptfenster.top() + (hauptfenster.height() - dialog.height()) / 2};
}

void Dialog_Zentrieren(QWidget& dialog, const QWidget& hauptfenster)
{
    Verschieben(dialog, hauptfenster);
    const bool rahmen_unbekannt =
        !(dialog.windowFlags() & Qt::FramelessWindowHint) && dialog.frameGeometry().size() == dialog.size();
    if (rahmen_unbekannt)
        new TNachzentrieren(dialog, hauptfenster);
}

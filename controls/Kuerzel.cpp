/*
 * Grabs a control's caption accelerator as window shortcuts and turns their shortcut events into
 * the stored callback. The constructor installs the event filter once, and each Anmelden call
 * releases the ids grabbed before and grabs new ones. The filter consumes only shortcut events on
 * the control whose id is among those held.
 */
#include "Kuerzel.h"

#include "TextZeichnen.h"

#include <QKeySequence>
#include <QShortcutEvent>
#include <QWidget>

#include <utility>

TKuerzel::TKuerzel(QWidget& control, bool nurErsterDruck, std::function<void()> ausloesen)
    : Control(control), NurErsterDruck(nurErsterDruck), Ausloesen(std::move(ausloesen))
{
    Control.installEventFilter(this);
}

void TKuerzel::Anmelden(const QString& caption, bool aktiv)
{
    // Releasing first keeps repeated calls from stacking grabs of old characters.
    for (const int id : std::as_const(Ids))
        Control.releaseShortcut(id);
    Ids.clear();
    const QChar zeichen = Mnemonic_Zeichen(caption);
    if (!aktiv || zeichen.isNull())
        return;
    const Qt::Key taste = Qt::Key(zeichen.toUpper().unicode());
    const Qt::KeyboardModifiers mitAlt[] = {Qt::AltModifier, Qt::AltModifier | Qt::ShiftModifier};
    for (const Qt::KeyboardModifiers umschalter : mitAlt) {
        const int id = Control.grabShortcut(QKeySequence(QKeyCombination(umschalter, taste)));
        Control.setShortcutAutoRepeat(id, !NurErsterDruck);
        Ids.append(id);
    }
}

bool TKuerzel::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt != &Control || event->type() != QEvent::Shortcut
        || !Ids.contains(static_cast<const QShortcutEvent*>(event)->shortcutId()))
        return false;
    Ausloesen();
    return true;
}

#pragma once
// Where a dialog goes: centred over the main window, measured by outer sizes (the window frames
// included), each half of a difference truncated toward zero, as the C++ division does.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a dialog of outer size `dialog` centred over the outer rectangle
// `hauptfenster`. A dialog larger than the window lies partly left of and above it.
QPoint Dialogposition(const QRect& hauptfenster, QSize dialog);

// Moves the dialog's frame there.
void Dialog_Zentrieren(QWidget& dialog, const QWidget& hauptfenster);

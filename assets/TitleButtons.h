#pragma once
// Faces and mask of the three 12 × 12 buttons at the top right of the title strip: round steel
// buttons that carry their symbol.

#include <QImage>

enum class TitleSymbol { Minimize, Maximize, Close };

namespace TitleButtons {

inline constexpr int Size = 12;
inline constexpr int Top = 2; // the buttons' top edge in the title strip

// The pressed face of the maximise button shows the restore symbol: that button stays down while the
// window is maximised.
QImage face(TitleSymbol symbol, bool pressed);

// Pure black on the round button, white on the four corners around it.
QImage mask();

} // namespace TitleButtons

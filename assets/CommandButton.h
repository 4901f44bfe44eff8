#pragma once
// Faces and mask of the six command buttons of the side panel (154 × 30): a steel bar with rounded
// ends and a small lamp left of the caption.

#include <QImage>

enum class ButtonState { Normal, Marked, Pressed };

namespace CommandButton {

inline constexpr int Width = 154;
inline constexpr int Height = 30;

// Normal: light steel with a dark lamp, for the black caption. Marked: dark blue with a lit blue-white
// rim and lamp, for the cyan caption. Pressed: sunken darker steel with an orange lamp.
QImage face(ButtonState state);

// Pure black on the bar, white on the rounded-off corners around it.
QImage mask();

} // namespace CommandButton

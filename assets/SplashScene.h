#pragma once
// The picture of the splash screen: a small board of shaded stones seen in perspective, with one
// highlighted group glowing on it.

#include <QImage>

namespace SplashScene {

inline constexpr int Width = 250;
inline constexpr int Height = 168;

QImage paint();

} // namespace SplashScene

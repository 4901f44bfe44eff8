#pragma once
// The picture of the splash screen: a small board of shaded stones seen in perspective, with one
// highlighted group glowing on it.

#include <QImage>

namespace Startbild {

inline constexpr int Breite = 250;
inline constexpr int Hoehe = 168;

QImage Malen();

} // namespace Startbild

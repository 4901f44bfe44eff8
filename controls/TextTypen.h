#pragma once
// Text placement and effect shared by the program's controls that draw captions.

#include <cstdint>

// Horizontal placement of a caption.
enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

// Vertical placement of a caption.
enum class TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

// Caption effect: none, a drop shadow, raised letters (white above left, black below right) or
// sunken letters (the other way round).
enum class TTextStyle : std::uint8_t { taNone, taShadow, taOuter, taInner };

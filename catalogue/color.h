#pragma once

#include <cstdint>
#include <string>

// A colour with red in the low byte, green in the middle byte, blue in the high byte.
using TColor = std::uint32_t;

inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clMaroon = 0x00000080;
inline constexpr TColor clRed = 0x000000FF;

// Turns a server colour field "RRGGBB" into a colour. Throws std::invalid_argument for a
// field that is shorter than six characters or whose reordered, trimmed text is not one to
// six hexadecimal digits.
TColor HexColorToColor(const std::string& field);

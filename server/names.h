#pragma once

#include <string_view>

namespace orvantis::server {

// A letter or "_" first, then letters, digits or "_" (ASCII): the player names
// its thumbnail controls by the prefix.
bool IsPrefix(std::string_view name);

// Letters, digits and "-._~" only, neither "." nor "..": the player puts names
// into URLs without percent-encoding and stores files under them unchanged.
bool IsPlainFileName(std::string_view name);

// The player picks a picture decoder by these lower-case endings.
bool IsPictureName(std::string_view name);

// RRGGBB: exactly six hexadecimal digits.
bool IsColour(std::string_view text);

// Letter case ignored, ASCII only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace orvantis::server

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvantis::server {

// The player shows single-byte Windows-1252 text and converts nothing, so the
// server turns the UTF-8 of the catalogue into those bytes before it answers.
// Gives nothing when the text is not valid UTF-8 or holds a character that has
// no Windows-1252 form (the C1 controls U+0080..U+009F included).
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

}  // namespace orvantis::server

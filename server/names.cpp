/*
 * Character-class checks for catalogue names and values, built on ASCII-only helpers so that no
 * result depends on the locale, as <cctype> results would. Each public function is a pure test of
 * its arguments.
 */
#include "names.h"

#include <algorithm>
#include <array>

namespace orvantis::server {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool IsPrefix(std::string_view name) {
    if (name.empty() || !(IsAsciiLetter(name[0]) || name[0] == '_')) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return IsAsciiLetter(c) || IsDigit(c) || c == '_'; });
}

bool IsPlainFileName(std::string_view name) {
    // "." and ".." pass the character set, so they are refused by name. Names such as "..." or
    // ".capa" are still accepted.
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return IsAsciiLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
    });
}

bool IsPictureName(std::string_view name) {
    constexpr std::array<std::string_view, 4> kEndings = {".png", ".jpg", ".gif", ".bmp"};
    return std::any_of(kEndings.begin(), kEndings.end(), [&](std::string_view ending) {
        // The name must be longer than the ending, so ".png" alone is refused. The match is
        // case-sensitive, so "a.PNG" fails.
        return name.size() > ending.size() && name.ends_with(ending);
    });
}

bool IsColour(std::string_view text) {
    return text.size() == 6 && std::all_of(text.begin(), text.end(), IsHexDigit);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace orvantis::server

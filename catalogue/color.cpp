/*
 * Parses colour fields into TColor by swapping the red and blue pairs, trimming, and reading the
 * result as hexadecimal.
 */
#include "catalogue/color.h"

#include <stdexcept>

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsBlankOrControl(char c) {
    // Space and all control characters count; bytes above 127 don't, since the char is read
    // unsigned.
    return static_cast<unsigned char>(c) <= 32;
}

std::string TrimBlanksAndControls(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first])) ++first;
    while (last > first && IsBlankOrControl(text[last - 1])) --last;
    return text.substr(first, last - first);
}

}  // namespace

TColor HexColorToColor(const std::string& field) {
    if (field.size() < 6) throw std::invalid_argument("invalid colour field '" + field + "'");
    // The field is RRGGBB; the colour value reads as BBGGRR.
    const std::string reordered = field.substr(4, 2) + field.substr(2, 2) + field.substr(0, 2);
    // Trimming comes after reordering, so only blanks at the ends of the reordered text are
    // dropped; inner blanks fail as non-hex digits.
    const std::string digits = TrimBlanksAndControls(reordered);
    if (digits.empty()) throw std::invalid_argument("invalid colour field '" + field + "'");
    TColor value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) throw std::invalid_argument("invalid colour field '" + field + "'");
        value = value * 16 + static_cast<TColor>(digit);
    }
    return value;
}

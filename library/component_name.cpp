/*
 * Checks the names given to thumbnails: a name must be an ASCII identifier and differ, ignoring
 * letter case, from every name already in use. A failure is reported by throwing the message the
 * user sees.
 */
#include "library/component_name.h"

#include <stdexcept>

#include "catalogue/ascii_text.h"

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsIdentifier(const std::string& name) {
    // A leading digit is refused: 9lives fails while _9lives passes.
    if (name.empty() || !(IsAsciiLetter(name[0]) || name[0] == '_')) return false;
    for (char c : name) {
        if (!(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_')) return false;
    }
    return true;
}

void CheckComponentName(const std::string& name, const std::vector<std::string>& namesInUse) {
    // The empty name returns before the uniqueness check, so any number of unnamed components may
    // coexist.
    if (name.empty()) return;
    if (!IsIdentifier(name)) {
        throw std::runtime_error("''" + name + "'' is not a valid component name");
    }
    for (const std::string& used : namesInUse) {
        if (EqualsIgnoringCase(used, name)) {
            throw std::runtime_error("A component named " + name + " already exists");
        }
    }
}

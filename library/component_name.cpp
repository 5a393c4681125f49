#include "library/component_name.h"

#include <stdexcept>

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace

bool IsIdentifier(const std::string& name) {
    if (name.empty() || !(IsAsciiLetter(name[0]) || name[0] == '_')) return false;
    for (char c : name) {
        if (!(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_')) return false;
    }
    return true;
}

void CheckComponentName(const std::string& name, const std::vector<std::string>& namesInUse) {
    if (name.empty()) return;
    if (!IsIdentifier(name)) {
        throw std::runtime_error("''" + name + "'' is not a valid component name");
    }
    for (const std::string& used : namesInUse) {
        if (SameTextIgnoringCase(used, name)) {
            throw std::runtime_error("A component named " + name + " already exists");
        }
    }
}

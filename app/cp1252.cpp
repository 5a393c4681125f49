/*
 * Converts between Windows-1252 byte strings and QString, one character per byte. A 32-entry table
 * is consulted only for bytes 0x80-0x9F, the one range where the code page differs from Latin-1.
 */
#include "app/cp1252.h"

#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

char16_t CharFromByte(unsigned char byte) {
    // Byte 0x80 maps to kHighControls[0] and 0x9F to kHighControls[31]. Every other byte keeps its
    // value as the character code.
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

char ByteFromChar(char16_t ch) {
    // ASCII and 0xA0-0xFF map straight back. Anything else is searched in the table, and a match
    // at index i gives the byte 0x80 + i.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<char>(ch);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == ch) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

QString QStringFromCp1252(const std::string& text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char byte : text) result.append(QChar(CharFromByte(static_cast<unsigned char>(byte))));
    return result;
}

std::string Cp1252FromQString(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    // Each UTF-16 unit is mapped on its own, so a character outside the Basic Multilingual Plane
    // becomes two "?" bytes.
    for (QChar ch : text) result.push_back(ByteFromChar(ch.unicode()));
    return result;
}

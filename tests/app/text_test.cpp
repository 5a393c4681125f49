/*
 * Unit tests for the app's text and color helpers: CP1252 conversion both ways, the title cut from
 * a file name, the folder of a path, the period rule for error messages and the TColor byte order.
 * Each test walks a table of inputs and expected results.
 */
#include <gtest/gtest.h>

#include "app/application_title.h"
#include "app/cp1252.h"
#include "app/error_report.h"
#include "app/program_folder.h"
#include "app/tcolor.h"

TEST(Cp1252, MapsEveryByteBothWays) {
    std::string all;
    // Byte 0 is left out; every other byte must come back unchanged after a decode and an encode,
    // including bytes with no Windows character.
    for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    EXPECT_EQ(Cp1252FromQString(QStringFromCp1252(all)), all);
}

TEST(Cp1252, UsesWindowsCharactersWhereLatin1HasControls) {
    struct Case {
        std::string bytes;
        char16_t unicode;
    };
    const Case cases[] = {
        {"\xE3", u'\u00E3'},  // ã, as in "conexão"
        {"\x80", u'\u20AC'},  // euro sign
        {"\x93", u'\u201C'},  // left double quotation mark
        {"\x9F", u'\u0178'},  // Y with diaeresis
        {"\x81", u'\u0081'},  // undefined byte: its C1 control
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QStringFromCp1252(c.bytes), QString(QChar(c.unicode)))
            << int(uint8_t(c.bytes[0]));
    }
    // A character that CP1252 lacks is encoded as a question mark.
    EXPECT_EQ(Cp1252FromQString(QStringLiteral("\u4E2D")), "?");
}

// The name is cut at its first dot, the first character keeps its case and the rest are lowered; a
// two-byte UTF-8 first letter counts as one character, and a name starting with a dot gives an
// empty title.
TEST(ApplicationTitle, CutsAtFirstDotAndLowersTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"orvantis", "orvantis"},           {"ORVANTIS.bin", "Orvantis"},
        {"OrVanTis.tar.gz", "Orvantis"},    {"x", "x"},
        {"\xC3\x89" "CRAN.x", "\xC3\x89" "cran"}, {".hidden", ""},
    };
    for (const auto& [file, title] : cases) {
        EXPECT_EQ(TitleFromFileName(QString::fromUtf8(file)), QString::fromUtf8(title)) << file;
    }
}

// The cut comes after the last slash, so a file at the root gives "/", and high bytes in the path
// pass through unchanged.
TEST(ProgramFolder, IsTheFolderOfThePathWithItsSlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/orvantis/orvantis", "/opt/orvantis/"},
        {"/orvantis", "/"},
        {"/a b/\xE3/orvantis", "/a b/\xE3/"},
    };
    for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOfPath(path), folder) << path;
}

// The last byte is compared as unsigned with the period: "/" and anything above it get a period,
// while "!", ")", "-" and "." itself do not; an empty message stays empty.
TEST(ErrorReport, AddsAPeriodOnlyAfterCharactersAboveIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Arquivo inexistente", "Arquivo inexistente."},  // letter
        {"I/O error 5", "I/O error 5."},                  // digit
        {"Tente novamente!", "Tente novamente!"},         // "!"
        {"List index out of bounds (3)", "List index out of bounds (3)"},
        {"Error Reading File.", "Error Reading File."},
        {"caminho/", "caminho/."},            // "/" comes right after "."
        {"valor -", "valor -"},               // "-" comes before "."
        {"Sem conex\xE3", "Sem conex\xE3."},  // bytes above 0x7F count as above "."
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(ErrorReportText(message), shown) << message;
}

// 0x00332211 gives red 0x11, green 0x22 and blue 0x33; the top byte is dropped, as 0xFF0000FF
// shows, and 46,72,112 packs back to 0x70482E.
TEST(TColor, RedIsTheLowByte) {
    EXPECT_EQ(ColorFromTColor(0x00332211), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(ColorFromTColor(0xFF0000FF), QColor(255, 0, 0));
    EXPECT_EQ(TColorFromColor(QColor(46, 72, 112)), 0x70482Eu);
}

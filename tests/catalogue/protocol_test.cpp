/*
 * Answers pass through SplitLines into a LineList, and every reader tested here (the Ok check,
 * game triples, detail lines, the file list) indexes that list, so its line-end and out-of-range
 * rules shape all of them. Colour fields and request URLs are checked as plain string functions.
 * No network is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/answers.h"
#include "catalogue/color.h"
#include "catalogue/fetch.h"
#include "catalogue/line_list.h"
#include "catalogue/requests.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

Lines AllLines(const LineList& list) {
    Lines lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Line(i));
    return lines;
}

struct SplitCase {
    std::string answer;
    Lines lines;
};

// CRLF, LF and CR each end a line, and "\n\r" counts as two ends, as does "\r\r\n". A final line
// end adds no empty line. A NUL byte ends the text, and blanks, tabs and high bytes stay in place.
TEST(SplitLines, FollowsTheLineEndRules) {
    const std::vector<SplitCase> cases = {
        {"Ok\r\nabc\r\nJogo A\r\nabc.png\r\n", {"Ok", "abc", "Jogo A", "abc.png"}},
        {"Ok\nabc\nJogo A\nabc.png\n", {"Ok", "abc", "Jogo A", "abc.png"}},
        {"Ok\rabc\rJogo A\rabc.png\r", {"Ok", "abc", "Jogo A", "abc.png"}},
        {"Ok\n\rx", {"Ok", "", "x"}},
        {"Ok\r\n\r\n", {"Ok", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"Ok\r\nabc\r\n\0Jogo A\r\n"s, {"Ok", "abc"}},
        {"Ok\r\nab\0c\r\nd"s, {"Ok", "ab"}},
        {"\0Ok"s, {}},
        {"", {}},
        {"Ok", {"Ok"}},
        {"\r\n", {""}},
        {" Ok \t\r\n\xE3 x ", {" Ok \t", "\xE3 x "}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(AllLines(SplitLines(c.answer)), c.lines) << testing::PrintToString(c.answer);
    }
}

// The list holds two lines, so index 2 is the first one out of range; negative indexes throw the
// same message, naming the index.
TEST(LineList, OutOfRangeReadsThrowTheListIndexError) {
    const LineList list = SplitLines("Ok\r\nx\r\n");
    for (int index : {2, 13, -1}) {
        try {
            (void)list.Line(index);
            ADD_FAILURE() << "no error for index " << index;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()),
                      "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

// Only the exact text "Ok" on line zero passes: case, blanks, a leading byte-order mark or an
// empty first line all reject.
TEST(AnswerIsOk, AcceptsExactlyOkOnLineZero) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Ok\r\nabc", true},
        {"Ok", true},
        {"Ok\n", true},
        {"OK\r\n", false},
        {"Ok \r\n", false},
        {" Ok\r\n", false},
        {"\xEF\xBB\xBFOk\r\n", false},
        {kTryAgainText, false},
        {kNoConnectionText, false},
        {"\r\nOk", false},
    };
    for (const auto& [answer, accepted] : cases) {
        EXPECT_EQ(AnswerIsOk(SplitLines(answer)), accepted) << testing::PrintToString(answer);
    }
}

// An empty answer splits into zero lines and AnswerIsOk reads line zero without a check, so it
// throws. The inner catch checks the message and rethrows so that EXPECT_THROW can still see the
// type.
TEST(AnswerIsOk, AnEmptyAnswerFailsWithTheListIndexErrorForLineZero) {
    EXPECT_THROW(
        {
            try {
                (void)AnswerIsOk(SplitLines(""));
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "List index out of bounds (0)");
                throw;
            }
        },
        std::out_of_range);
}

// The size check pins each character to a single byte.
TEST(ErrorTexts, AreTheWindows1252Bytes) {
    EXPECT_EQ(std::string(kNoConnectionText), "Sem conex\xE3o!!!");
    EXPECT_EQ(std::string(kNoConnectionText).size(), 14u);
    EXPECT_EQ(std::string(kTryAgainText), "Tente novamente!");
}

struct GameListCase {
    std::string answer;
    std::vector<GameEntry> games;
};

// GameCount counts only complete triples after line zero: "Ok" plus five lines gives one game and
// drops the last two. Titles keep their blanks.
TEST(GameList, ReadsCompleteTriplesAndIgnoresTheRest) {
    const std::vector<GameEntry> one = {{"abc", "Jogo A", "abc.png"}};
    const std::vector<GameListCase> cases = {
        {"Ok\r\nabc\r\nJogo A\r\nabc.png\r\n", one},
        {"Ok\nabc\nJogo A\nabc.png\n", one},
        {"Ok\rabc\rJogo A\rabc.png\r", one},
        {"Ok\r\nabc\r\nJogo A\r\nabc.png\r\nxyz\r\n", one},
        {"Ok\r\nabc\r\nJogo A\r\nabc.png\r\nxyz\r\nJogo X\r\n", one},
        {"Ok", {}},
        {"Ok\r\nabc\r\nJogo A\r\nabc.png\r\nd_2\r\n T \r\nd.gif",
         {{"abc", "Jogo A", "abc.png"}, {"d_2", " T ", "d.gif"}}},
    };
    for (const GameListCase& c : cases) {
        const LineList list = SplitLines(c.answer);
        ASSERT_TRUE(AnswerIsOk(list));
        ASSERT_EQ(GameCount(list), static_cast<int>(c.games.size())) << c.answer;
        for (int i = 0; i < GameCount(list); ++i) {
            const GameEntry entry = ReadGameEntry(list, i);
            EXPECT_EQ(entry.Prefix, c.games[i].Prefix);
            EXPECT_EQ(entry.Title, c.games[i].Title);
            EXPECT_EQ(entry.ThumbFile, c.games[i].ThumbFile);
        }
    }
}

// Line i holds "line i", so the DetailsLine values are plain indexes: Title 1, Cover 3, TitleColor
// 5, PromptColor 8, FirstScreenshot 9, Description 13.
TEST(GameDetails, FieldsSitOnTheirLinesAndLaterLinesAreIgnored) {
    std::string answer = "Ok\r\n";
    for (int i = 1; i < 20; ++i) answer += "line " + std::to_string(i) + "\r\n";
    const LineList list = SplitLines(answer);
    EXPECT_EQ(list.Line(DetailsLine::Title), "line 1");
    EXPECT_EQ(list.Line(DetailsLine::Cover), "line 3");
    EXPECT_EQ(list.Line(DetailsLine::TitleColor), "line 5");
    EXPECT_EQ(list.Line(DetailsLine::PromptColor), "line 8");
    EXPECT_EQ(list.Line(DetailsLine::FirstScreenshot + 3), "line 12");
    EXPECT_EQ(list.Line(DetailsLine::Description), "line 13");
}

// Every line after zero is a name, so "Ok\r\n\r\n" gives one empty name and a lone "Ok" gives
// none.
TEST(FileList, EveryLineAfterOkIsAFileNameEmptyOnesIncluded) {
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"Ok\r\n\r\n", {""}},
        {"Ok", {}},
        {"Ok\r\njogo.gam\r\n\r\ncapa.jpg\r\n", {"jogo.gam", "", "capa.jpg"}},
    };
    for (const auto& [answer, names] : cases) {
        EXPECT_EQ(ReadFileList(SplitLines(answer)), names) << testing::PrintToString(answer);
    }
}

// Six hex digits read as RRGGBB come back as 0x00BBGGRR, so "FF8000" gives 0x000080FF. Digits past
// six are dropped, and leading blanks or control bytes are trimmed.
TEST(HexColorToColor, ReordersTrimsAndReadsHex) {
    const std::vector<std::pair<std::string, TColor>> cases = {
        {"FF8000", 0x000080FF},
        {"ff8000", 0x000080FF},
        {"B1B1B1", 0x00B1B1B1},
        {"FF80001", 0x000080FF},
        {"  FF00", 0x000000FF},
        {"000000", 0x00000000},
        {"0000FF", 0x00FF0000},
        {"\x01\x02"
         "FF00",
         0x000000FF},
    };
    for (const auto& [field, colour] : cases) {
        EXPECT_EQ(HexColorToColor(field), colour) << testing::PrintToString(field);
    }
}

TEST(HexColorToColor, RejectsInvalidFields) {
    // Inner blanks, five digits, empty or all-blank text, non-hex letters and a sign all throw.
    for (const char* field : {"FF 000", "12345", "", "GG0000", "      ", "FF800G", "+1FF00"}) {
        EXPECT_THROW((void)HexColorToColor(field), std::exception) << '"' << field << '"';
    }
}

// The prefix goes in as given: blanks and high bytes are not percent-encoded.
TEST(RequestUrls, PutThePrefixInUnencoded) {
    const std::string base = "http://127.0.0.1:8080/catalogo/";
    EXPECT_EQ(GameListUrl(base), "http://127.0.0.1:8080/catalogo/plrlstjog.php");
    EXPECT_EQ(GameDetailsUrl(base, "a b\xE9"),
              "http://127.0.0.1:8080/catalogo/plrddsjog.php?Jog=a b\xE9");
    EXPECT_EQ(GameFileListUrl(base, "abc"), "http://127.0.0.1:8080/catalogo/plrarqjog.php?Pfx=abc");
}

// Blanks, tabs, CR and control bytes are trimmed from both ends of the whole URL while inner
// blanks stay; an empty name leaves the trailing slash.
TEST(RequestUrls, AFileUrlIsTrimmedAtBothEndsOfTheWholeUrl) {
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases = {
        {"http://h/jogos/", "abc", "capa.jpg", "http://h/jogos/abc/capa.jpg"},
        {"http://h/jogos/", "abc", "capa.jpg \t\r", "http://h/jogos/abc/capa.jpg"},
        {" \x01http://h/jogos/", "abc", "a b.jpg", "http://h/jogos/abc/a b.jpg"},
        {"http://h/jogos/", "abc", "", "http://h/jogos/abc/"},
    };
    for (const auto& [base, prefix, name, url] : cases) {
        EXPECT_EQ(GameFileUrl(base, prefix, name), url);
    }
}

}  // namespace

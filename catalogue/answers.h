#pragma once

#include <string>
#include <vector>

#include "catalogue/line_list.h"

// Readers for the three catalogue answers. Each expects an answer that passed AnswerIsOk.

// One entry of the game list: lines 3i + 1, 3i + 2 and 3i + 3.
struct GameEntry {
    std::string Prefix;
    std::string Title;
    std::string ThumbFile;
};

// Number of complete entries: (Count() - 1) / 3; lines left over after the last triple are
// ignored.
int GameCount(const LineList& answer);
GameEntry ReadGameEntry(const LineList& answer, int game);

// Line numbers of the game details answer.
namespace DetailsLine {
inline constexpr int Title = 1;
inline constexpr int Cover = 3;
inline constexpr int TitleColor = 5;
inline constexpr int TextColor = 6;
inline constexpr int PanelColor = 7;
inline constexpr int PromptColor = 8;
inline constexpr int FirstScreenshot = 9;  // screenshots are lines 9 to 12
inline constexpr int Description = 13;
}  // namespace DetailsLine

// The file names of a game file list: lines 1 to Count() - 1, empty lines included.
std::vector<std::string> ReadFileList(const LineList& answer);

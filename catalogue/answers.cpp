#include "catalogue/answers.h"

int GameCount(const LineList& answer) {
    // Example: 8 lines give (8 - 1) / 3 = 2 entries; the seventh data line is ignored.
    return answer.Count() > 0 ? (answer.Count() - 1) / 3 : 0;
}

GameEntry ReadGameEntry(const LineList& answer, int game) {
    const int first = 3 * game + 1;
    return GameEntry{answer.Line(first), answer.Line(first + 1), answer.Line(first + 2)};
}

std::vector<std::string> ReadFileList(const LineList& answer) {
    std::vector<std::string> names;
    for (int i = 1; i < answer.Count(); ++i) names.push_back(answer.Line(i));
    return names;
}

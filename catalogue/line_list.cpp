/*
 * Splits a server answer into lines and gives bounds-checked access to them by index.
 */
#include "catalogue/line_list.h"

#include <string>

ListIndexError::ListIndexError(int index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}

const std::string& LineList::Line(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return lines_[static_cast<std::size_t>(index)];
}

LineList SplitLines(const std::string& answer) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    const std::size_t end = answer.size();
    // The loop stops at a NUL or at the end, so "a\n" gives one line while "\n\n" gives two empty
    // lines.
    while (pos < end && answer[pos] != '\0') {
        const std::size_t stop = answer.find_first_of(std::string("\r\n\0", 3), pos);
        const std::size_t lineEnd = stop == std::string::npos ? end : stop;
        lines.push_back(answer.substr(pos, lineEnd - pos));
        pos = lineEnd;
        // Only CR followed by LF is a single end: in "a\n\rb" the CR ends an empty line, giving
        // "a", "" and "b".
        if (pos < end && answer[pos] == '\r') ++pos;
        if (pos < end && answer[pos] == '\n') ++pos;
    }
    return LineList(std::move(lines));
}

bool AnswerIsOk(const LineList& lines) {
    return lines.Line(0) == "Ok";
}

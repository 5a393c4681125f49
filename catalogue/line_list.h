#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// Reading a line the list does not have. what() is "List index out of bounds (<index>)".
class ListIndexError : public std::out_of_range {
public:
    explicit ListIndexError(int index);
};

// A server answer split into lines, indexed from 0.
class LineList {
public:
    LineList() = default;
    explicit LineList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    int Count() const { return static_cast<int>(lines_.size()); }

    // Throws ListIndexError for an index outside 0 .. Count() - 1.
    const std::string& Line(int index) const;
    const std::string& operator[](int index) const { return Line(index); }

private:
    std::vector<std::string> lines_;
};

// CR, LF, CR LF and LF CR (two lines) end lines; a NUL ends the whole answer; empty lines
// count; a line end at the very end adds no line. Lines are never trimmed.
LineList SplitLines(const std::string& answer);

// True when line 0 is exactly "Ok". Reads line 0 through LineList::Line, so an empty
// answer throws ListIndexError(0) like any other missing line.
bool AnswerIsOk(const LineList& lines);

#pragma once

#include <stdexcept>
#include <string>

// A failed file-system call shown to the user with the short text of its code.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(int code);
    int Code() const { return code_; }

private:
    int code_;
};

std::string InOutErrorText(int code);

// Changes the process's current directory; throws InOutError on failure.
void ChangeDirectory(const std::string& path);

/*
 * Turns errno codes into short user-facing texts and wraps a failed chdir in InOutError, which
 * keeps the code beside the text.
 */
#include "library/io_error.h"

#include <cerrno>
#include <unistd.h>

std::string InOutErrorText(int code) {
    switch (code) {
        case ENOENT: return "File not found";
        case ENOTDIR: return "Invalid filename";
        case EMFILE: return "Too many open files";
        case EACCES:
        case EPERM: return "File access denied";
        // Any other code shows as "I/O error" followed by its number.
        default: return "I/O error " + std::to_string(code);
    }
}

InOutError::InOutError(int code) : std::runtime_error(InOutErrorText(code)), code_(code) {}

void ChangeDirectory(const std::string& path) {
    if (::chdir(path.c_str()) != 0) throw InOutError(errno);
}

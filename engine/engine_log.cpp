/*
 * Appends a line recording when the engine started, in which folder and under what name, to
 * engine.log in the working directory. The line is built first, then the file is opened in append
 * mode, written once and closed on each call.
 */
#include "engine_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>

namespace orvantis::engine {
namespace {

std::string LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    // The reentrant form fills this local struct instead of shared static storage.
    std::tm local{};
    ::localtime_r(&now, &local);
    // The format yields 19 characters, well within 32.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

}  // namespace

std::string EngineLogLine(std::string_view time, const std::filesystem::path& workingDir,
                          std::string_view ownName) {
    std::string line(time);
    line.append("\t").append(workingDir.string()).append("\t").append(ownName).append("\n");
    return line;
}

bool AppendEngineLog(const std::filesystem::path& workingDir, std::string_view ownName) {
    const std::string line = EngineLogLine(LocalTimeNow(), workingDir, ownName);
    const std::filesystem::path file = workingDir / kEngineLogName;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // A short write counts as failure; the descriptor is still closed before returning.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    return ::close(fd) == 0 && written;
}

}  // namespace orvantis::engine

/*
 * Finds the running program's folder by reading the /proc/self/exe link, falls back to Qt's
 * application path, and cuts the result after its last slash.
 */
#include "app/program_folder.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QFile>

#include <vector>

std::string FolderOfPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    return path.substr(0, slash + 1);
}

namespace {

// The link's bytes as they are: a folder name need not be valid UTF-8.
std::string OwnExecutablePath() {
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return std::string();
        // readlink adds no terminator and reports no truncation, so a length equal to the buffer
        // size may be cut short: the buffer doubles and the link is read again.
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string ProgramFolder() {
    std::string path = OwnExecutablePath();
    if (path.empty())
        path = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    return FolderOfPath(path);
}

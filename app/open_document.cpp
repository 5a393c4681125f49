#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QUrl>
#include <cerrno>
#include <filesystem>

#include "app/cp1252.h"
#include "app/form1.h"
#include "catalogue/ascii_text.h"

namespace {

bool IsWebAddress(const std::string& target) {
    return StartsWithIgnoringCase(target, "http://") || StartsWithIgnoringCase(target, "https://");
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

// Parameters are split like a command line (blanks separate, double quotes
// group) but never handed to a shell.
std::vector<std::string> SplitParameters(const std::string& parameters) {
    std::vector<std::string> arguments;
    for (const QString& argument : QProcess::splitCommand(QString::fromLatin1(parameters))) {
        arguments.push_back(argument.toLatin1().toStdString());
    }
    return arguments;
}

// Runs the program as a grandchild, so the game outlives nothing of ours and
// leaves no zombie behind; it inherits the current directory. Only
// async-signal-safe calls run between fork and exec.
void StartDetached(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // A program without a binary header or "#!" line is a shell script, as
    // the shell's own exec would take it.
    std::vector<char*> shellArgv{const_cast<char*>("/bin/sh")};
    shellArgv.insert(shellArgv.end(), argv.begin(), argv.end());

    const pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        setsid();
        if (fork() == 0) {
            // The game gets none of our descriptors, the server connection least of all.
            close_range(3, ~0U, 0);
            execv(program.c_str(), argv.data());
            if (errno == ENOEXEC) execv(shellArgv[0], shellArgv.data());
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

void TForm1::OpenDocument(const std::string& target, const std::string& parameters) {
    if (IsWebAddress(target)) {
        if (settings.OpenWithDesktop) {
            settings.OpenWithDesktop(target);
        } else {
            QDesktopServices::openUrl(QUrl(QStringFromCp1252(target)));
        }
        return;
    }
    if (target.empty()) return;
    // A relative name is looked for in the current directory, never on PATH.
    const std::string path = std::filesystem::absolute(std::filesystem::path(target)).string();
    if (IsExecutableFile(path)) {
        StartDetached(path, SplitParameters(parameters));
    } else if (access(path.c_str(), F_OK) == 0) {
        if (settings.OpenWithDesktop) {
            settings.OpenWithDesktop(target);
        } else {
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(path.c_str())));
        }
    }
}

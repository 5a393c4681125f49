// The sample engine: its cover choice, and the engine.log line it writes when
// started in a game folder under the name of an engine copy.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine_window.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(ChooseCover, PrefersACapaPictureThenTheFirstPicture) {
    const struct {
        QStringList files;
        QString cover;
    } cases[] = {
        {{"a.png", "capa.jpg", "historia.txt"}, "capa.jpg"},
        {{"CAPA2.GIF", "capa.txt", "mini.png"}, "CAPA2.GIF"},
        {{"capa.txt", "mini.bmp", "tela1.png"}, "mini.bmp"},
        {{"historia.txt", "salvamento.sav"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orvantis::engine::ChooseCover(c.files), c.cover)
            << c.files.join(",").toStdString();
    }
}

namespace {

class TempDir {
public:
    // mkdtemp replaces XXXXXX with a unique name. On failure the path stays empty, which the test
    // asserts against. canonical resolves links so that the path matches the working directory the
    // engine logs.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "orvantis-engine-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? fs::canonical(pattern) : fs::path();
    }
    ~TempDir() {
        // The error_code overload keeps the destructor from throwing.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Starts `program` with `folder` as its working directory, the way the player
// starts an engine copy.
pid_t StartIn(const fs::path& folder, const fs::path& program) {
    // The child only changes folder and execs, and it calls _exit(127) if either step fails, so it
    // never runs test code. The offscreen platform lets Qt start without a display, and argv[0] is
    // the bare file name.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) == 0) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::execl(program.c_str(), program.filename().c_str(), nullptr);
        }
        ::_exit(127);
    }
    return pid;
}

std::vector<std::string> LogLines(const fs::path& log) {
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Waits, with a deadline, until the log holds `count` lines.
bool WaitForLines(const fs::path& log, size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (LogLines(log).size() < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);  // polling the file, not a fixed wait
    }
    return true;
}

// waitpid reaps the child so it does not stay behind as a zombie.
void Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

TEST(SampleEngine, AppendsTimeWorkingDirectoryAndOwnNameToEngineLog) {
    TempDir game;
    ASSERT_FALSE(game.path().empty());
    // The engine runs as a copy named X.exe inside the game folder, next to a capa.png, as the
    // player would start it.
    const fs::path copy = game.path() / "X.exe";
    fs::copy_file(ORVANTIS_ENGINE_PROGRAM, copy);
    { std::ofstream(game.path() / "capa.png") << "not really a picture"; }
    const fs::path log = game.path() / "engine.log";

    // Two starts must leave two lines, which shows the log is appended to rather than rewritten.
    for (size_t run = 1; run <= 2; ++run) {
        const pid_t pid = StartIn(game.path(), copy);
        ASSERT_GT(pid, 0);
        const bool logged = WaitForLines(log, run);
        // Stopped before the assertion, so a failed wait still leaves no child running.
        Stop(pid);
        ASSERT_TRUE(logged) << "no engine.log line after start " << run;
    }
    const auto lines = LogLines(log);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        // Each line holds the time, a tab, the working directory, a tab and the program name.
        std::istringstream fields(line);
        std::string time, dir, name;
        std::getline(fields, time, '\t');
        std::getline(fields, dir, '\t');
        std::getline(fields, name);
        EXPECT_EQ(time.size(), 19u) << line;  // 2025-01-31T12:34:56
        EXPECT_EQ(dir, game.path().string()) << line;
        EXPECT_EQ(name, "X.exe") << line;
    }
}

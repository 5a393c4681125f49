// orvantis-catalogue: serves a catalogue folder to the Orvantis player.

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "catalogue_reader.h"
#include "catalogue_server.h"

namespace fs = std::filesystem;
using orvantis::server::CatalogueServer;

namespace {

// Starts every error line and the start-up message.
constexpr const char* kName = "orvantis-catalogue";

constexpr const char* kUsage =
    "Usage: orvantis-catalogue [--listen HOST:PORT] [CATALOGUE_DIR]\n"
    "\n"
    "Serves a catalogue folder to the Orvantis player:\n"
    "  /catalogo/plrlstjog.php            the game list\n"
    "  /catalogo/plrddsjog.php?Jog=PREFIX the details of one game\n"
    "  /catalogo/plrarqjog.php?Pfx=PREFIX the file list of one game\n"
    "  /jogos/PREFIX/FILE                 the files of a game\n"
    "  /help/doacbr.htm                   the donation page\n"
    "\n"
    "  --listen HOST:PORT  address to listen on (default 127.0.0.1:8686); port 0 takes a\n"
    "                      free port; the bound address is printed on standard output\n"
    "  CATALOGUE_DIR       one subfolder per game (default: the demo catalogue)\n"
    "  --help              show this text\n"
    "\n"
    "The catalogue is checked at start; the server refuses to start on any problem.\n"
    "One line per request goes to standard error (common log format).\n";

// These defaults apply when --listen is absent. An empty folder means none was given, and main
// later replaces it with the demo catalogue.
struct Options {
    std::string host = "127.0.0.1";
    int port = 8686;
    fs::path folder;
    bool help = false;
};

// Command-line mistakes exit with status 2 and everything else with the default 1. std::exit does
// not unwind the stack, so the callers' locals are not destroyed.
[[noreturn]] void Fail(const std::string& message, int code = 1) {
    std::cerr << kName << ": " << message << "\n";
    std::exit(code);
}

// Allowing at most five digits keeps stoi from overflowing. "99999" passes that check and is then
// refused by the 65535 bound. "0" is accepted and becomes a free port in Bind. Leading zeros pass,
// so "08686" gives 8686.
int ParsePort(const std::string& text) {
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    const int port = std::stoi(text);
    return port <= 65535 ? port : -1;
}

void ParseListen(const std::string& value, Options& options) {
    // The split is at the last colon, so the host may itself contain colons: "::1:8080" gives host
    // "::1" and port 8080. ":8080" has its colon at 0 and is refused, and "localhost" with no
    // colon fails on the port.
    const auto colon = value.rfind(':');
    const int port = colon == std::string::npos ? -1 : ParsePort(value.substr(colon + 1));
    if (colon == 0 || port < 0) {
        Fail("--listen needs HOST:PORT, for example 127.0.0.1:8686 (got \"" + value + "\")", 2);
    }
    // The host is not checked here. A host that cannot be used surfaces as Bind's error.
    options.host = value.substr(0, colon);
    options.port = port;
}

Options ParseArguments(int argc, char** argv) {
    Options options;
    std::optional<fs::path> folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help is only recorded and the remaining arguments are still parsed, so a bad option
        // after --help still fails with status 2.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--listen") {
            if (i + 1 >= argc) Fail("--listen needs HOST:PORT", 2);
            ParseListen(argv[++i], options);
        } else if (arg.starts_with("--listen=")) {
            ParseListen(arg.substr(9), options);
        } else if (arg.starts_with("-") && arg != "-") {
            Fail("unknown option " + arg + " (try --help)", 2);
        } else if (folder) {
            Fail("only one catalogue folder can be served (got \"" + folder->string() +
                     "\" and \"" + arg + "\")",
                 2);
        } else {
            folder = arg;
        }
    }
    // Without a folder argument, options.folder stays empty, which is the sign main uses to call
    // DefaultCatalogue.
    if (folder) options.folder = *folder;
    return options;
}

// The demo catalogue of a build tree lies at build/bin/../../demo; an installed
// or moved binary falls back to the source tree it was built from.
fs::path DefaultCatalogue() {
    std::error_code ec;
    // On Linux, /proc/self/exe names the running binary. Three parent_path steps turn
    // /src/build/bin/orvantis-catalogue into /src, giving /src/demo.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = self.parent_path().parent_path().parent_path() / "demo";
        if (fs::is_directory(beside, ec)) return beside;
    }
    // ORVANTIS_DEMO_CATALOGUE is a path fixed at compile time.
    return ORVANTIS_DEMO_CATALOGUE;
}

orvantis::server::Catalogue LoadOrExit(const fs::path& folder) {
    auto result = orvantis::server::ReadCatalogue(folder);
    // Each problem is printed on its own line before the summary, so the whole list is visible in
    // one run.
    for (const auto& problem : result.problems) std::cerr << problem.ToString() << "\n";
    if (!result.problems.empty()) {
        Fail(std::to_string(result.problems.size()) + " problem(s) in the catalogue " +
             folder.string() + "; not starting");
    }
    return std::move(result.catalogue);
}

// SIGINT and SIGTERM are taken by sigwait in the main thread, so every other
// thread, the server's workers included, must have them blocked.
sigset_t BlockStopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // A thread inherits the signal mask of the thread that creates it, so this call only covers
    // threads started afterwards.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    return set;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    const fs::path folder = options.folder.empty() ? DefaultCatalogue() : options.folder;
    // Runs before the serving thread and the server's workers exist, so all of them inherit the
    // block.
    const sigset_t stopSignals = BlockStopSignals();

    // Each line goes out in one fputs call. CatalogueServer already serialises calls to this
    // logger.
    CatalogueServer server(LoadOrExit(folder), [](const std::string& line) {
        std::fputs((line + "\n").c_str(), stderr);
    });
    int port = 0;
    try {
        port = server.Bind(options.host, options.port);
    } catch (const std::exception& e) {
        // Bind's message names the host and port; Fail exits with status 1.
        Fail(e.what());
    }
    // std::endl flushes, so a script reading standard output sees the bound port at once, which
    // matters with port 0. The host printed is the one given, not a resolved address.
    std::cout << kName << ": serving " << folder.string() << " on http://" << options.host << ":"
              << port << "/" << std::endl;

    bool served = true;
    // `served` is written by the serving thread and read by main only after join, which orders the
    // two accesses.
    std::thread serving([&] {
        served = server.Serve();
        // Wake the main thread also when serving ends on its own.
        ::kill(::getpid(), SIGTERM);
    });
    int signal = 0;
    // Blocks until SIGINT or SIGTERM arrives, sent either by the user or by the serving thread's
    // kill.
    sigwait(&stopSignals, &signal);
    // Stop works whether Serve is still accepting or has already returned.
    server.Stop();
    serving.join();
    if (!served) Fail("serving ended on an error");
    return 0;
}

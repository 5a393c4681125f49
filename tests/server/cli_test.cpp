// The orvantis-catalogue program: its command line, start-up output, errors
// and clean stop.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>

#include "catalogue_fixture.h"
#include "test_support.h"

using namespace std::chrono_literals;
using server_test::ChildProcess;

namespace {

constexpr const char* kProgram = ORVANTIS_CATALOGUE_PROGRAM;

int PortOf(const std::string& startLine) {
    std::smatch match;
    if (!std::regex_match(
            startLine, match,
            std::regex(R"(orvantis-catalogue: serving .+ on http://127\.0\.0\.1:(\d+)/)"))) {
        return 0;
    }
    return std::stoi(match[1]);
}

}  // namespace

TEST(CatalogueProgram, PrintsTheBoundPortServesAndStopsOnSignal) {
    for (int signal : {SIGTERM, SIGINT}) {
        ChildProcess server(kProgram, {"--listen", "127.0.0.1:0", ORVANTIS_DEMO_CATALOGUE});
        const std::string line = server.ReadStdoutLine(10s);
        const int port = PortOf(line);
        ASSERT_GT(port, 0) << line;
        server_test::HttpConnection connection(port);
        const auto response = connection.Get("/catalogo/plrlstjog.php");
        EXPECT_EQ(response.status, 200);
        EXPECT_TRUE(response.body.starts_with("Ok\r\n"));
        server.Signal(signal);
        EXPECT_EQ(server.Wait(10s), 0);
        EXPECT_NE(server.Stderr().find("\"GET /catalogo/plrlstjog.php HTTP/1.1\" 200 "),
                  std::string::npos);
    }
}

TEST(CatalogueProgram, ServesTheDemoCatalogueByDefault) {
    ChildProcess server(kProgram, {"--listen=127.0.0.1:0"});
    const std::string line = server.ReadStdoutLine(10s);
    ASSERT_GT(PortOf(line), 0) << line;
    EXPECT_NE(line.find("demo"), std::string::npos);
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(10s), 0);
}

TEST(CatalogueProgram, HelpShowsTheUsage) {
    ChildProcess help(kProgram, {"--help"});
    EXPECT_NE(help.ReadStdoutLine(10s).find(
                  "Usage: orvantis-catalogue [--listen HOST:PORT] [CATALOGUE_DIR]"),
              std::string::npos);
    EXPECT_EQ(help.Wait(10s), 0);
}

TEST(CatalogueProgram, RefusesToStartWithAOneLineReason) {
    server_test::TempDir broken;
    auto metadata = server_test::ValidMetadata();
    metadata["panel_colour"] = "cinza";
    server_test::WriteGame(broken.path(), "abc", metadata);
    const std::string brokenDir = broken.path().string();
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string firstLine;
    } cases[] = {
        {{"/nao/existe"}, 1, "/nao/existe: no such catalogue folder"},
        {{brokenDir},
         1,
         brokenDir + "/abc/jogo.ini:11: panel_colour: \"cinza\" is not a colour RRGGBB"},
        {{"--listen", "127.0.0.1"}, 2, "orvantis-catalogue: --listen needs HOST:PORT"},
        {{"--listen", "127.0.0.1:99999"}, 2, "orvantis-catalogue: --listen needs HOST:PORT"},
        {{"--listen"}, 2, "orvantis-catalogue: --listen needs HOST:PORT"},
        {{"--verbose"}, 2, "orvantis-catalogue: unknown option --verbose (try --help)"},
        {{"a", "b"}, 2, "orvantis-catalogue: only one catalogue folder"},
    };
    for (const auto& c : cases) {
        ChildProcess program(kProgram, c.args);
        EXPECT_EQ(program.Wait(10s), c.exitCode) << c.args.front();
        const std::string err = program.Stderr();
        EXPECT_TRUE(err.starts_with(c.firstLine)) << err;
        EXPECT_EQ(err.back(), '\n');
    }
}

TEST(CatalogueProgram, SaysSoWhenThePortIsInUse) {
    const int taken = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(taken, 1), 0);
    ASSERT_EQ(::getsockname(taken, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const std::string port = std::to_string(ntohs(address.sin_port));

    ChildProcess program(kProgram, {"--listen", "127.0.0.1:" + port, ORVANTIS_DEMO_CATALOGUE});
    EXPECT_EQ(program.Wait(10s), 1);
    EXPECT_EQ(program.Stderr(), "orvantis-catalogue: cannot listen on 127.0.0.1:" + port +
                                    ": Address already in use\n");
    ::close(taken);
}

// The catalogue server over real loopback HTTP, run in-process on a free port.

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <chrono>
#include <regex>
#include <thread>

#include "catalogue_fixture.h"
#include "catalogue_reader.h"
#include "catalogue_server.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace orvantis::server;
using server_test::CrLfLines;
using server_test::HttpConnection;
using server_test::HttpResponse;
using server_test::PlayerHeaders;

namespace {

// A server on 127.0.0.1 and a free port, serving `folder` until destroyed.
class RunningServer {
public:
    explicit RunningServer(const fs::path& folder) {
        auto result = ReadCatalogue(folder);
        if (!result.problems.empty()) throw std::runtime_error(result.problems.front().ToString());
        server_ = std::make_unique<CatalogueServer>(std::move(result.catalogue),
                                                    [this](const std::string& line) {
                                                        std::lock_guard lock(mutex_);
                                                        log_.push_back(line);
                                                    });
        port_ = server_->Bind("127.0.0.1", 0);
        thread_ = std::thread([this] { server_->Serve(); });
    }
    ~RunningServer() {
        server_->Stop();
        thread_.join();
    }
    int port() const { return port_; }
    std::vector<std::string> log() {
        std::lock_guard lock(mutex_);
        return log_;
    }

private:
    std::unique_ptr<CatalogueServer> server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> log_;
};

// Every answer the player reads must come as plain bytes with a 200.
void ExpectPlainOk(const HttpResponse& response) {
    EXPECT_EQ(response.status, 200);
    EXPECT_FALSE(response.Has("content-encoding"));
    EXPECT_FALSE(response.Has("location"));
    EXPECT_FALSE(response.Has("transfer-encoding"));
    EXPECT_FALSE(response.body.starts_with("\xEF\xBB\xBF"));
}

}  // namespace

class DemoCatalogue : public testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new RunningServer(ORVANTIS_DEMO_CATALOGUE); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    HttpResponse Get(const std::string& target) {
        HttpConnection connection(server_->port());
        return connection.Get(target, PlayerHeaders(server_->port()));
    }
    static RunningServer* server_;
};
RunningServer* DemoCatalogue::server_ = nullptr;

TEST_F(DemoCatalogue, GameListIsOkWithATriplePerGameAndCrLfLines) {
    const HttpResponse response = Get("/catalogo/plrlstjog.php");
    ExpectPlainOk(response);
    ASSERT_TRUE(response.body.ends_with("\r\n"));
    EXPECT_EQ(response.body.find('\n'), response.body.find("\r\n") + 1);
    const auto lines = CrLfLines(response.body);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Ok");
    EXPECT_EQ((lines.size() - 1) % 3, 0u);
    const size_t games = (lines.size() - 1) / 3;
    EXPECT_GE(games, 9u);
    EXPECT_LE(games, 12u);
    // Titles are Windows-1252 bytes: "Estação Órbita Zero".
    const auto orbita = std::find(lines.begin(), lines.end(), "orbita");
    ASSERT_NE(orbita, lines.end());
    EXPECT_EQ(*(orbita + 1), "Esta\xE7\xE3o \xD3rbita Zero");
    for (const auto& line : lines)
        EXPECT_EQ(line.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
}

TEST_F(DemoCatalogue, DetailsHaveFourteenLines) {
    const HttpResponse response = Get("/catalogo/plrddsjog.php?Jog=orbita");
    ExpectPlainOk(response);
    const auto lines = CrLfLines(response.body);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "Ok");
    EXPECT_EQ(lines[1], "Esta\xE7\xE3o \xD3rbita Zero");
    EXPECT_EQ(lines[3], "capa.png");
    for (int i = 5; i <= 8; ++i)
        EXPECT_TRUE(std::regex_match(lines[i], std::regex("[0-9A-Fa-f]{6}"))) << lines[i];
    EXPECT_NE(lines[13].find("\xE7\xE3o"), std::string::npos);  // "ção" in the description
}

TEST_F(DemoCatalogue, FileListNamesThePicturesAndTheDataFiles) {
    const HttpResponse response = Get("/catalogo/plrarqjog.php?Pfx=torre");
    ExpectPlainOk(response);
    const auto lines = CrLfLines(response.body);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Ok");
    const std::vector<std::string> files(lines.begin() + 1, lines.end());
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
    for (const char* name : {"capa.jpg", "mini.png", "historia.txt"}) {
        EXPECT_NE(std::find(files.begin(), files.end(), name), files.end()) << name;
    }
    EXPECT_EQ(std::find(files.begin(), files.end(), "jogo.ini"), files.end());
}

TEST_F(DemoCatalogue, UnknownPrefixOrMissingQueryIsNotOk) {
    for (const char* target :
         {"/catalogo/plrddsjog.php?Jog=nenhum", "/catalogo/plrarqjog.php?Pfx=nenhum",
          "/catalogo/plrddsjog.php", "/catalogo/plrarqjog.php", "/catalogo/plrddsjog.php?Pfx=torre",
          "/catalogo/plrddsjog.php?Jog=TORRE"}) {
        const HttpResponse response = Get(target);
        ExpectPlainOk(response);
        EXPECT_FALSE(response.body.empty()) << target;
        EXPECT_NE(CrLfLines(response.body).at(0), "Ok") << target;
    }
}

TEST_F(DemoCatalogue, ServesAFileByteForByte) {
    for (const char* name : {"capa.jpg", "mini.png", "tela3.gif", "tela4.bmp", "historia.txt"}) {
        const HttpResponse response = Get(std::string("/jogos/torre/") + name);
        ExpectPlainOk(response);
        EXPECT_EQ(response.body,
                  server_test::ReadFile(fs::path(ORVANTIS_DEMO_CATALOGUE) / "torre" / name))
            << name;
    }
}

TEST_F(DemoCatalogue, MissingFilesAndUnknownPathsAre404) {
    for (const char* target :
         {"/jogos/torre/nada.png", "/jogos/nenhum/capa.jpg", "/jogos/torre/jogo.ini",
          "/jogos/torre/", "/jogos/torre", "/catalogo/outro.php", "/"}) {
        EXPECT_EQ(Get(target).status, 404) << target;
    }
}

TEST_F(DemoCatalogue, TraversalAttemptsAreRefused) {
    // Each would reach a real file if the server resolved it.
    for (const char* target : {
             "/jogos/torre/../vila/capa.png",
             "/jogos/torre/../torre/jogo.ini",
             "/jogos/torre/%2e%2e/vila/capa.png",
             "/jogos/torre/%2E%2E%2Fvila%2Fcapa.png",
             "/jogos/torre/..%2f..%2fserver.md",
             "/jogos/torre/%2fetc%2fpasswd",
             "/jogos/torre//etc/passwd",
             "/jogos/torre/./capa.jpg",
             "/jogos/../demo/torre/capa.jpg",
             "/jogos/%2e%2e/torre/capa.jpg",
             "/jogos/torre/capa.jpg%00.png",
             "/etc/passwd",
             "//etc/passwd",
         }) {
        const HttpResponse response = Get(target);
        EXPECT_NE(response.status, 200) << target;
        EXPECT_TRUE(response.body.empty() || response.body == "Not found\r\n") << target;
    }
}

TEST_F(DemoCatalogue, NeverCompressesWhateverTheClientAccepts) {
    for (const char* encodings : {"gzip, deflate, identity", "br", "gzip", "deflate, br;q=1"}) {
        for (const char* target : {"/catalogo/plrlstjog.php", "/jogos/torre/historia.txt",
                                   "/help/doacbr.htm", "/catalogo/plrddsjog.php?Jog=nenhum"}) {
            HttpConnection connection(server_->port());
            const auto response = connection.Get(
                target, "Host: 127.0.0.1\r\nAccept-Encoding: " + std::string(encodings) + "\r\n");
            ExpectPlainOk(response);
        }
    }
}

TEST_F(DemoCatalogue, KeepsTheConnectionForTheNextRequest) {
    HttpConnection connection(server_->port());
    const auto headers = PlayerHeaders(server_->port());
    for (const char* target : {"/catalogo/plrlstjog.php", "/catalogo/plrddsjog.php?Jog=vila",
                               "/catalogo/plrarqjog.php?Pfx=vila", "/jogos/vila/capa.png"}) {
        ExpectPlainOk(connection.Get(target, headers));
    }
}

TEST_F(DemoCatalogue, DonationPageIsPortugueseHtml) {
    const HttpResponse response = Get("/help/doacbr.htm");
    ExpectPlainOk(response);
    EXPECT_NE(response.headers.find("content-type")->second.find("text/html"), std::string::npos);
    EXPECT_NE(response.body.find("doação"), std::string::npos);
}

TEST_F(DemoCatalogue, LogsOneCommonLogLinePerRequest) {
    Get("/jogos/torre/nada.png");
    // The server writes its log line after the answer has gone out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto log = server_->log();
    while ((log.empty() || log.back().find("nada.png") == std::string::npos) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
        log = server_->log();
    }
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(std::regex_match(
        log.back(), std::regex(R"(127\.0\.0\.1 - - \[\d\d/\w{3}/\d{4}:\d\d:\d\d:\d\d [+-]\d{4}\] )"
                               R"("GET /jogos/torre/nada\.png HTTP/1\.1" 404 \d+)")))
        << log.back();
}

TEST(CatalogueServer, NeverServesAFileBehindASymbolicLinkAddedAfterStart) {
    server_test::TempDir catalogue;
    server_test::TempDir outside;
    server_test::WriteGame(catalogue.path(), "abc");
    server_test::WriteFile(outside.path() / "segredo.txt", "secret");
    RunningServer server(catalogue.path());
    // A link under a new name, and a listed file replaced by a link.
    fs::create_symlink(outside.path() / "segredo.txt", catalogue.path() / "abc" / "fora.txt");
    fs::remove(catalogue.path() / "abc" / "historia.txt");
    fs::create_symlink(outside.path() / "segredo.txt", catalogue.path() / "abc" / "historia.txt");

    HttpConnection connection(server.port());
    for (const char* target : {"/jogos/abc/fora.txt", "/jogos/abc/historia.txt"}) {
        const auto response = connection.Get(target);
        EXPECT_EQ(response.status, 404) << target;
        EXPECT_EQ(response.body.find("secret"), std::string::npos);
    }
    EXPECT_EQ(connection.Get("/catalogo/plrarqjog.php?Pfx=abc").body.find("fora.txt"),
              std::string::npos);
}

TEST(CatalogueServer, StopsAlsoWhenStoppedBeforeServing) {
    CatalogueServer server(Catalogue{});
    server.Bind("127.0.0.1", 0);
    std::thread serving([&] { EXPECT_TRUE(server.Serve()); });
    server.Stop();
    serving.join();
}

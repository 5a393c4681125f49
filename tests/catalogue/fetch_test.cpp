/*
 * Checks the catalogue's text fetches and file downloads against a local raw HTTP server that
 * records each request's head and its connection. FetchTest gives each test a fresh temporary base
 * folder with a game folder abc, and fills FetchHooks and DownloadHooks with lambdas that log lamp
 * colors, message points and online checks into events. Through atMessagePoint a test can run
 * code, or a nested request, at the point where a call yields. The tests pin the exact request
 * head, the order of the hooks, the failure texts, the text size limit, time-out carry-over, how
 * downloads are saved or refused, and re-entrant requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "catalogue/fetch.h"
#include "catalogue/online.h"
#include "catalogue/requests.h"
#include "tests/support/raw_http_server.h"

namespace {

using namespace std::chrono_literals;
using Server = RawHttpServer;
namespace fs = std::filesystem;

const std::string kUserAgent =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/58.0.3029.96 Safari/537.36";

// The whole head each request must send, field for field in this order with CRLF ends and a
// closing blank line; only the target and Host change.
std::string ExpectedHead(const std::string& target, const std::string& host) {
    return "GET " + target + " HTTP/1.1\r\n" +
           "Connection: keep-alive\r\n"
           "Content-Type: application/json;odata=light;charset=utf-8;\r\n"
           "Cache-control: no-cache\r\n"
           "Host: " +
           host + "\r\n" +
           "Accept: text/html, */*\r\n"
           "Accept-Charset: utf-8\r\n"
           "Accept-Encoding: gzip, deflate, identity\r\n"
           "Accept-Language: pt-BR,pt;q=0.8,en-US;q=0.6,en;q=0.4\r\n"
           "User-Agent: " +
           kUserAgent + "\r\n\r\n";
}

// Reads the file as raw bytes, so NULs and CRs compare exactly.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sorted, because directory_iterator gives no fixed order.
std::vector<std::string> FolderNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class FetchTest : public testing::Test {
protected:
    // The folder name joins the test's name and the process id, so tests and parallel runs never
    // share one, and anything left from an earlier run is removed first.
    FetchTest() {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        base = fs::temp_directory_path() /
               ("orvantis-fetch-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "abc");
        prefix = "abc";
        gameDir = (base / "abc").string() + "/";
        fetchHooks.SetLamp = [this](TColor c) { events.push_back("lamp " + std::to_string(c)); };
        // Both hook sets call atMessagePoint, but only the fetch hooks log the point into events.
        fetchHooks.ProcessMessages = [this] {
            events.push_back("messages");
            if (atMessagePoint) atMessagePoint();
        };
        fetchHooks.IsOnline = [this] {
            events.push_back("online");
            return online;
        };
        downloadHooks.ProcessMessages = [this] {
            if (atMessagePoint) atMessagePoint();
        };
        // Prefix and folder are read through lambdas, so a later change to the fields is seen by
        // the next call.
        downloadHooks.GamePrefix = [this] { return prefix; };
        downloadHooks.GameDir = [this] { return gameDir; };
        downloadHooks.FilesBaseUrl = server.Origin() + "/jogos/";
    }
    ~FetchTest() override { fs::remove_all(base); }

    std::string CatalogueBase() const { return server.Origin() + "/catalogo/"; }
    std::string HostField() const { return "127.0.0.1:" + std::to_string(server.Port()); }

    Server server;
    // The first value is the time-out in force at the start; a download leaves the second in
    // force, as the time-out test shows.
    Http http{2000, 2000};
    fs::path base;
    std::string prefix;
    std::string gameDir;
    bool online = true;
    std::function<void()> atMessagePoint;
    std::vector<std::string> events;
    FetchHooks fetchHooks;
    DownloadHooks downloadHooks;
};

// The strings SetLamp logs, to compare against events.
const std::string kLime = "lamp " + std::to_string(clLime);
const std::string kMaroon = "lamp " + std::to_string(clMaroon);

// Three text fetches and one download must each send exactly ExpectedHead with their own target,
// and all four requests report connection 1.
TEST_F(FetchTest, RequestHeaderBlocksAreExactlyTheFixedSet) {
    server.SetHandler([](const Server::Request&) { return Server::Answer(200, "Ok"); });
    FetchText(http, GameListUrl(CatalogueBase()), fetchHooks);
    // The game name goes into the query unescaped, space and high byte included, as the targets
    // below show.
    FetchText(http, GameDetailsUrl(CatalogueBase(), "J\xE9 go_1"), fetchHooks);
    FetchText(http, GameFileListUrl(CatalogueBase(), "abc"), fetchHooks);
    ASSERT_TRUE(DownloadFile(http, "capa.jpg", downloadHooks));

    const std::vector<std::string> targets = {
        "/catalogo/plrlstjog.php",
        "/catalogo/plrddsjog.php?Jog=J\xE9 go_1",
        "/catalogo/plrarqjog.php?Pfx=abc",
        "/jogos/abc/capa.jpg",
    };
    // Requests are recorded in call order, so index i matches targets[i].
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(requests[i].head, ExpectedHead(targets[i], HostField()));
        EXPECT_EQ(requests[i].connection, 1);
    }
}

TEST_F(FetchTest, TextStepsRunInOrderAndTheAnswerComesBackByteForByte) {
    // Eleven bytes with CR, LF, a high byte and a NUL, so any conversion or trimming of the answer
    // would show.
    const std::string body("Ok\r\n\xE3 x \0y\n", 11);
    server.Script(Server::Answer(200, body));
    // Logs how many requests the server has seen at the message point; zero means the point comes
    // before anything is sent.
    atMessagePoint = [this] {
        events.push_back("requests " + std::to_string(server.Requests().size()));
    };
    EXPECT_EQ(FetchText(http, GameListUrl(CatalogueBase()), fetchHooks), body);
    EXPECT_EQ(events,
              (std::vector<std::string>{kLime, "messages", "requests 0", "online", kMaroon}));
}

// With IsOnline false, the answer is the fixed offline text, the lamp stays lime and no connection
// is opened.
TEST_F(FetchTest, OfflineSendsNothingAndLeavesTheLampLime) {
    online = false;
    EXPECT_EQ(FetchText(http, GameListUrl(CatalogueBase()), fetchHooks), "Sem conex\xE3o!!!");
    EXPECT_EQ(events, (std::vector<std::string>{kLime, "messages", "online"}));
    EXPECT_EQ(server.Connections(), 0);
}

// A 404, a 302 whose Location is not followed, and an https address each give the retry text; only
// the first two reach the server.
TEST_F(FetchTest, FailuresGiveTryAgainAndTheMaroonLamp) {
    server.Script(Server::Answer(404, "nope"));
    server.Script(Server::Answer(302, "", "Location: " + server.Origin() + "/other\r\n"));
    EXPECT_EQ(FetchText(http, GameListUrl(CatalogueBase()), fetchHooks), "Tente novamente!");
    EXPECT_EQ(events.back(), kMaroon);
    EXPECT_EQ(FetchText(http, GameListUrl(CatalogueBase()), fetchHooks), "Tente novamente!");
    EXPECT_EQ(events.back(), kMaroon);
    EXPECT_EQ(FetchText(http, "https://127.0.0.1/catalogo/plrlstjog.php", fetchHooks),
              "Tente novamente!");
    EXPECT_EQ(server.Requests().size(), 2u);  // the redirect was not followed
}

// An answer of exactly kMaxTextAnswer bytes comes back whole; one byte more turns it into a
// failure.
TEST_F(FetchTest, TextAnswersOver16MiBAreAFailure) {
    const std::string limit(kMaxTextAnswer, 'x');
    server.Script(Server::Answer(200, limit));
    server.Script(Server::Answer(200, limit + "x"));
    EXPECT_EQ(FetchText(http, GameListUrl(CatalogueBase()), fetchHooks).size(), kMaxTextAnswer);
    EXPECT_EQ(FetchText(http, GameListUrl(CatalogueBase()), fetchHooks), "Tente novamente!");
}

// The client starts at 3000 ms; a download leaves 100 ms in force, so the next text request fails
// against an answer sent after a 400 ms pause.
TEST_F(FetchTest, ATextRequestAfterADownloadUsesTheDownloadTimeOut) {
    Http client{3000, 100};
    EXPECT_EQ(client.TimeoutMs(), 3000);
    server.Script(Server::Answer(200, "file"));
    server.Script({Server::Pause(400ms), Server::Send(Server::AnswerBytes(200, "Ok"))});
    ASSERT_TRUE(DownloadFile(client, "capa.jpg", downloadHooks));
    EXPECT_EQ(client.TimeoutMs(), 100);
    EXPECT_EQ(FetchText(client, GameListUrl(CatalogueBase()), fetchHooks), "Tente novamente!");
    EXPECT_EQ(events.back(), kMaroon);
}

// The request target drops the trailing space of "tela 1.png " but the saved file keeps it; a 204
// with no body still saves an empty file, and no other file stays in the folder.
TEST_F(FetchTest, ADownloadStoresTheBodyUnderTheUntrimmedName) {
    server.Script(Server::Answer(200, std::string("\x89PNG\0\r\n", 7)));
    server.Script(Server::Answer(200, "blank"));
    server.Script(Server::Raw("HTTP/1.1 204 No Content\r\n\r\n"));
    ASSERT_TRUE(DownloadFile(http, "capa.jpg", downloadHooks));
    ASSERT_TRUE(DownloadFile(http, "tela 1.png ", downloadHooks));
    ASSERT_TRUE(DownloadFile(http, "vazio.txt", downloadHooks));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Target(), "/jogos/abc/capa.jpg");
    EXPECT_EQ(requests[1].Target(), "/jogos/abc/tela 1.png");
    EXPECT_EQ(ReadFile(base / "abc" / "capa.jpg"), std::string("\x89PNG\0\r\n", 7));
    EXPECT_EQ(ReadFile(base / "abc" / "tela 1.png "), "blank");
    EXPECT_TRUE(fs::exists(base / "abc" / "vazio.txt"));
    EXPECT_EQ(fs::file_size(base / "abc" / "vazio.txt"), 0u);
    EXPECT_EQ(FolderNames(base / "abc"),
              (std::vector<std::string>{"capa.jpg", "tela 1.png ", "vazio.txt"}));
}

TEST_F(FetchTest, AFailedDownloadLeavesNoFileAndNoTemporaryFile) {
    std::ofstream(base / "abc" / "old.dat") << "old content";
    const std::vector<Server::Reply> failures = {
        {Server::Send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n12345"), Server::Close()},
        Server::Answer(404, "not here"),
        {Server::Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab"),
         Server::Close()},
    };
    for (const Server::Reply& reply : failures) {
        server.Script(reply);
        EXPECT_FALSE(DownloadFile(http, "novo.dat", downloadHooks));
        server.Script(reply);
        EXPECT_FALSE(DownloadFile(http, "old.dat", downloadHooks));
    }
    EXPECT_EQ(FolderNames(base / "abc"), (std::vector<std::string>{"old.dat"}));
    EXPECT_EQ(ReadFile(base / "abc" / "old.dat"), "old content");
}

// With gameDir on a missing folder, the download returns false and does not create that folder.
TEST_F(FetchTest, ADownloadIntoAMissingFolderFailsQuietly) {
    gameDir = (base / "missing").string() + "/";
    server.Script(Server::Answer(200, "x"));
    EXPECT_FALSE(DownloadFile(http, "capa.jpg", downloadHooks));
    EXPECT_FALSE(fs::exists(base / "missing"));
    // The request is made all the same; only the save fails.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Target(), "/jogos/abc/capa.jpg");
}

// Absolute paths, paths climbing out with "..", the prefix plus ".exe" in any case or behind "./",
// and a name holding a NUL are all refused before any connection is opened.
TEST_F(FetchTest, RefusedNamesMakeNoRequestAndWriteNothing) {
    using namespace std::string_literals;
    for (const std::string& name :
         {"/tmp/x"s, "../x"s, "sub/../../x"s, "abc.exe"s, "ABC.EXE"s, "./abc.exe"s, "a\0b"s}) {
        EXPECT_FALSE(DownloadFile(http, name, downloadHooks)) << testing::PrintToString(name);
    }
    EXPECT_EQ(server.Connections(), 0);
    EXPECT_TRUE(FolderNames(base / "abc").empty());
    EXPECT_EQ(FolderNames(base), (std::vector<std::string>{"abc"}));
}

TEST_F(FetchTest, PrefixAndFolderAreReadAfterTheMessagePoint) {
    fs::create_directories(base / "xyz");
    // The hook changes prefix and folder at the message point, so the values read afterwards
    // decide both the request path and where the file is saved.
    atMessagePoint = [this] {
        prefix = "xyz";
        gameDir = (base / "xyz").string() + "/";
    };
    server.Script(Server::Answer(200, "moved"));
    ASSERT_TRUE(DownloadFile(http, "capa.jpg", downloadHooks));
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(server.Requests()[0].Target(), "/jogos/xyz/capa.jpg");
    EXPECT_EQ(ReadFile(base / "xyz" / "capa.jpg"), "moved");
    // The engine copy is judged by the prefix read after the point as well.
    atMessagePoint = [this] { prefix = "cap"; };
    // With the prefix now cap, CAP.exe is the refused engine name, so no second request is made.
    EXPECT_FALSE(DownloadFile(http, "CAP.exe", downloadHooks));
    EXPECT_EQ(server.Requests().size(), 1u);
}

// A FetchText started at the message point sends and receives first, so the inner request is
// recorded before the outer one and each gets its own answer.
TEST_F(FetchTest, ARequestNestedAtTheMessagePointRunsToItsEndFirst) {
    server.SetHandler([](const Server::Request& r) { return Server::Answer(200, r.Target()); });
    bool nested = false;
    atMessagePoint = [&] {
        // The inner call reaches the message point too; the flag keeps it from nesting again.
        if (nested) return;
        nested = true;
        EXPECT_EQ(FetchText(http, GameDetailsUrl(CatalogueBase(), "inner"), fetchHooks),
                  "/catalogo/plrddsjog.php?Jog=inner");
    };
    EXPECT_EQ(FetchText(http, GameListUrl(CatalogueBase()), fetchHooks), "/catalogo/plrlstjog.php");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].head, ExpectedHead("/catalogo/plrddsjog.php?Jog=inner", HostField()));
    EXPECT_EQ(requests[1].head, ExpectedHead("/catalogo/plrlstjog.php", HostField()));
}

// Loopback hosts, localhost in any case, other 127 addresses and IPv6 ::1, count as online with or
// without a port.
TEST(IsOnline, ALoopbackCatalogueCountsAsOnline) {
    for (const char* url : {"http://127.0.0.1:8080/catalogo/", "http://localhost/catalogo/",
                            "http://LOCALHOST:80/", "http://127.9.0.1/", "http://[::1]:8080/"}) {
        EXPECT_TRUE(IsOnline(url)) << url;
    }
}

}  // namespace

/*
 * Drives the Http client against a scripted loopback RawHttpServer and checks, for each scripted
 * reply, either the body that comes out or a failure. Each test queues raw replies with Script
 * before it issues requests. The server records every request head and the number of the
 * connection it arrived on, and ConnectionNumbers turns those numbers into a sequence for the
 * keep-alive checks. StringSink collects a body, and GetText turns a failed Get into nullopt.
 * Compress builds gzip, zlib or raw deflate payloads so that content decoding can be tested.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/http.h"
#include "tests/support/raw_http_server.h"

namespace {

using namespace std::chrono_literals;
using Server = RawHttpServer;

// Appends every piece and always returns true, so the sink never stops a transfer early.
class StringSink : public BodySink {
public:
    bool Append(std::string_view bytes) override {
        text.append(bytes);
        return true;
    }
    std::string text;
};

// A successful empty body gives an empty string rather than nullopt, which is how the 204 and
// zero-length cases stay apart from failures.
std::optional<std::string> GetText(Http& http, const std::string& url) {
    StringSink sink;
    if (!http.Get(url, sink)) return std::nullopt;
    return sink.text;
}

// Uses zlib's windowBits convention: 15 gives a zlib wrapper, 15 + 16 gives gzip framing and -15
// gives raw deflate. The buffer is sized from deflateBound plus slack so that a single Z_FINISH
// call can finish, and it is then cut to total_out.
std::string Compress(const std::string& data, int windowBits) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, data.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

class HttpTest : public testing::Test {
protected:
    std::string Url(const std::string& target = "/t") const { return server.Origin() + target; }
    // Numbers follow request order, one per recorded request; a number that repeats means that
    // request reused an earlier connection.
    std::vector<int> ConnectionNumbers() const {
        std::vector<int> numbers;
        for (const auto& request : server.Requests()) numbers.push_back(request.connection);
        return numbers;
    }

    Server server;
    // ReadTimeOutSwitchesToTheDownloadValue shows that the second value is the one TimeoutMs
    // reports after UseDownloadTimeouts.
    Http http{2000, 2000};
};

struct OutcomeCase {
    const char* name;
    std::string reply;
    std::optional<std::string> body;  // nothing: the exchange fails
};

TEST_F(HttpTest, OutcomeAndBodyFollowTheResponse) {
    // 15 + 16 selects gzip framing; the same payload also feeds the truncated-gzip case below.
    const std::string gzipBody = Compress("compressed\r\nanswer", 15 + 16);
    // Only a 2xx without a non-empty Location yields a body, and 3xx, 4xx and 5xx fail. A 100
    // interim reply is skipped, while 103 fails. Chunk extensions are ignored, NUL and high bytes
    // are kept, and gzip and deflate (either wrapper, header value in any case) are decoded. An
    // unknown coding passes through unchanged.
    const std::vector<OutcomeCase> cases = {
        {"200", Server::AnswerBytes(200, "Ok\r\nabc"), "Ok\r\nabc"},
        {"404", Server::AnswerBytes(404, "missing"), std::nullopt},
        {"500", Server::AnswerBytes(500, ""), std::nullopt},
        {"401", Server::AnswerBytes(401, "", "WWW-Authenticate: Basic realm=x\r\n"), std::nullopt},
        {"302 with Location", Server::AnswerBytes(302, "", "Location: /elsewhere\r\n"),
         std::nullopt},
        {"302 without Location", Server::AnswerBytes(302, ""), std::nullopt},
        {"304", "HTTP/1.1 304 Not Modified\r\n\r\n", std::nullopt},
        {"200 with Location", Server::AnswerBytes(200, "x", "location: /y\r\n"), std::nullopt},
        {"200 with empty Location", Server::AnswerBytes(200, "x", "Location:\r\n"), "x"},
        {"204", "HTTP/1.1 204 No Content\r\n\r\n", ""},
        {"Content-Length 0", Server::AnswerBytes(200, ""), ""},
        {"two chunks",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nOk\r\na\r\n3;ext=1\r\nbc\n\r\n"
         "0\r\n\r\n",
         "Ok\r\nabc\n"},
        {"100 Continue first",
         "HTTP/1.1 100 Continue\r\nSet-Cookie: ignored=1\r\n\r\n" +
             Server::AnswerBytes(200, "after"),
         "after"},
        {"HTTP/1.0", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nhi", "hi"},
        {"103 interim", "HTTP/1.1 103 Early Hints\r\n\r\n" + Server::AnswerBytes(200, "x"),
         std::nullopt},
        {"status not a number", "HTTP/1.1 abc OK\r\nContent-Length: 0\r\n\r\n", std::nullopt},
        {"not HTTP", "hello\r\n\r\n", std::nullopt},
        {"bytes kept", Server::AnswerBytes(200, std::string("a\0\xE3\r\n ", 6)),
         std::string("a\0\xE3\r\n ", 6)},
        {"gzip", Server::AnswerBytes(200, gzipBody, "Content-Encoding: gzip\r\n"),
         "compressed\r\nanswer"},
        {"deflate zlib",
         Server::AnswerBytes(200, Compress("zlib body", 15), "Content-Encoding: Deflate\r\n"),
         "zlib body"},
        {"deflate raw",
         Server::AnswerBytes(200, Compress("raw body", -15), "Content-Encoding: deflate\r\n"),
         "raw body"},
        {"unknown coding passes", Server::AnswerBytes(200, "as is", "Content-Encoding: br\r\n"),
         "as is"},
        {"corrupt gzip", Server::AnswerBytes(200, "not gzip", "Content-Encoding: gzip\r\n"),
         std::nullopt},
        {"gzip cut short",
         Server::AnswerBytes(200, gzipBody.substr(0, gzipBody.size() - 6),
                             "Content-Encoding: gzip\r\n"),
         std::nullopt},
        {"gzip on 204", "HTTP/1.1 204 No Content\r\nContent-Encoding: gzip\r\n\r\n", ""},
    };
    // All cases go through the one Http object, one scripted reply per case, so the per-case
    // request count below would expose any extra request.
    for (const OutcomeCase& c : cases) {
        server.Script(Server::Raw(c.reply));
        EXPECT_EQ(GetText(http, Url()), c.body) << c.name;
    }
    // A redirect is never followed: one request per case.
    EXPECT_EQ(server.Requests().size(), cases.size());
}

TEST_F(HttpTest, BodyUntilCloseAndShortBodies) {
    // The server closes after each reply here, so an unframed body ends at the close, while a bad
    // length, a short body or broken chunking must fail rather than wait.
    const std::vector<OutcomeCase> cases = {
        {"until close", "HTTP/1.1 200 OK\r\n\r\nread to the end", "read to the end"},
        {"until close, bad length", "HTTP/1.1 200 OK\r\nContent-Length: x\r\n\r\nbody",
         std::nullopt},
        {"short body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n12345", std::nullopt},
        {"broken chunking", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab",
         std::nullopt},
        {"chunk size not hex",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n\r\n",
         std::nullopt},
        {"closed before status", "", std::nullopt},
        {"closed in headers", "HTTP/1.1 200 OK\r\nContent-", std::nullopt},
    };
    for (const OutcomeCase& c : cases) {
        // Sending and then closing ends a body that has no length, and it turns a truncated reply
        // into a failure rather than a read timeout.
        server.Script({Server::Send(c.reply), Server::Close()});
        EXPECT_EQ(GetText(http, Url()), c.body) << c.name;
    }
}

TEST_F(HttpTest, KeepAliveConnectionsAreReusedWhileTheServerAllows) {
    server.Script(Server::Answer(200, "1"));
    server.Script(Server::Answer(404, "a failure's body is read and dropped"));
    // Blanks and capitals around the value still count as close, so request 4 opens connection 2.
    server.Script(Server::Answer(200, "3", "Connection:  Close \r\n"));
    // Proxy-Connection: close also ends reuse: request 5 arrives on connection 3.
    server.Script(Server::Answer(200, "4", "Proxy-Connection: close\r\n"));
    // A body with no length is read until the server closes, so request 6 needs connection 4.
    server.Script({Server::Send("HTTP/1.1 200 OK\r\n\r\nuntil close"), Server::Close()});
    server.Script(Server::Answer(200, "6", "Connection: keep-alive\r\n"));
    server.Script({Server::Send(Server::AnswerBytes(200, "7")), Server::Close()});
    server.Script(Server::Answer(200, "8"));

    std::vector<std::optional<std::string>> bodies;
    for (int i = 0; i < 8; ++i) {
        bodies.push_back(GetText(http, Url()));
        // Answer 7's server closes right after it; let that close land before asking again.
        if (i == 6) {
            ASSERT_TRUE(server.WaitForClosed(4));
        }
    }
    // The 404 fails, but its body is drained, which is why request 3 can still use connection 1.
    EXPECT_EQ(bodies[1], std::nullopt);
    EXPECT_EQ(bodies[4], "until close");
    EXPECT_EQ(bodies[7], "8");
    // 1 and 2 share a connection, 3 on it asks to close; 4 asks to close; 5 ends with the
    // close; 6 stays; 7's server closes after answering.
    EXPECT_EQ(ConnectionNumbers(), (std::vector<int>{1, 1, 1, 2, 3, 4, 4, 5}));
}

TEST_F(HttpTest, AnotherHostOrPortOpensAnotherConnection) {
    Server other;
    server.Script(Server::Answer(200, "a"));
    other.Script(Server::Answer(200, "b"));
    server.Script(Server::Answer(200, "c"));
    EXPECT_EQ(GetText(http, Url()), "a");
    EXPECT_EQ(GetText(http, other.Origin() + "/t"), "b");
    EXPECT_EQ(GetText(http, Url()), "c");
    // Only this server's requests are listed, and its third request arrives on connection 2, so
    // visiting the other server dropped the first connection.
    EXPECT_EQ(ConnectionNumbers(), (std::vector<int>{1, 2}));
}

TEST_F(HttpTest, AConnectionThatFailedMidResponseIsNotReused) {
    // With 150 ms limits, the 2000 ms pause after two of the four body bytes makes the first
    // request fail.
    Http quick{150, 150};
    // The late answer would be read as the next request's if the connection were kept.
    server.Script({Server::Send("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nla"),
                   Server::Pause(2000ms), Server::Send("te")});
    server.Script(Server::Answer(200, "fresh"));
    EXPECT_EQ(GetText(quick, Url()), std::nullopt);
    EXPECT_EQ(GetText(quick, Url()), "fresh");
    EXPECT_EQ(ConnectionNumbers(), (std::vector<int>{1, 2}));
}

TEST_F(HttpTest, ExtraBytesAfterAnAnswerAreNotTakenForTheNextOne) {
    // The start of another status line is sent right after answer one in the same reply; the
    // second request still gets "two", so leftover bytes are never parsed as the next response.
    server.Script(Server::Raw(Server::AnswerBytes(200, "one") + "HTTP/1.1 200 OK\r\n"));
    server.Script(Server::Answer(200, "two"));
    EXPECT_EQ(GetText(http, Url()), "one");
    EXPECT_EQ(GetText(http, Url()), "two");
}

TEST_F(HttpTest, ReadTimeOutSwitchesToTheDownloadValue) {
    // A 400 ms pause fits the first limit of 3000 but not 100, so the same late reply succeeds
    // before the switch and fails after it.
    Http client{3000, 100};
    const Server::Reply late = {Server::Pause(400ms),
                                Server::Send(Server::AnswerBytes(200, "late"))};
    server.Script(late);
    EXPECT_EQ(GetText(client, Url()), "late");
    client.UseDownloadTimeouts();
    EXPECT_EQ(client.TimeoutMs(), 100);
    server.Script(late);
    EXPECT_EQ(GetText(client, Url()), std::nullopt);
}

// The limit applies to each wait, not to the whole transfer: eight 40 ms pauses add up to 320 ms,
// more than 250, yet the body arrives whole.
TEST_F(HttpTest, ATransferThatKeepsSendingDoesNotTimeOut) {
    Http client{250, 250};
    Server::Reply slow = {Server::Send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n")};
    for (char c : std::string("12345678")) {
        slow.push_back(Server::Pause(40ms));
        slow.push_back(Server::Send(std::string(1, c)));
    }
    server.Script(slow);
    EXPECT_EQ(GetText(client, Url()), "12345678");
}

TEST_F(HttpTest, UnusableUrlsAndRefusedConnectionsFail) {
    // The port comes from a server destroyed at the end of the block, so the test relies on
    // nothing listening there.
    std::uint16_t closedPort = 0;
    {
        Server gone;
        closedPort = gone.Port();
    }
    for (const std::string& url :
         {"https://127.0.0.1:" + std::to_string(server.Port()) + "/t", std::string("not a url"),
          "http://127.0.0.1:" + std::to_string(closedPort) + "/t"}) {
        EXPECT_EQ(GetText(http, url), std::nullopt) << url;
    }
    // The https URL points at the live server, yet no connection is counted, so that URL is
    // refused before any connect.
    EXPECT_EQ(server.Connections(), 0);
}

// The set-cookie2 header name is matched in lower case too. Cookies without a Path get /catalogo
// from /catalogo/plrlstjog.php, the Secure one is never sent, and localhost counts as a different
// host from 127.0.0.1.
TEST_F(HttpTest, CookiesGoBackWhenHostAndPathMatch) {
    server.Script(Server::Answer(200, "Ok",
                                 "Set-Cookie: sess=abc; Path=/catalogo\r\n"
                                 "set-cookie2: v2=x\r\n"
                                 "Set-Cookie: files=1; Path=/jogos\r\n"
                                 "Set-Cookie: safe=1; Secure\r\n"));
    server.Script(Server::Answer(200, "Ok"));
    server.Script(Server::Answer(200, "Ok"));
    server.Script(Server::Answer(200, "Ok"));
    EXPECT_TRUE(GetText(http, Url("/catalogo/plrlstjog.php")));
    EXPECT_TRUE(GetText(http, Url("/catalogo/plrddsjog.php?Jog=abc")));
    EXPECT_TRUE(GetText(http, Url("/jogos/abc/capa.jpg")));
    EXPECT_TRUE(GetText(http, "http://localhost:" + std::to_string(server.Port()) + "/catalogo/x"));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    // Starting the reverse search five characters before the end skips the final empty line, so
    // the result is the last header line; the checks below also show that Cookie is sent last.
    auto tail = [](const std::string& head) {
        const std::size_t start = head.rfind("\r\n", head.size() - 5);
        return head.substr(start + 2);
    };
    EXPECT_EQ(requests[0].head.find("Cookie"), std::string::npos);
    EXPECT_EQ(tail(requests[1].head), "Cookie: sess=abc; v2=x\r\n\r\n");
    EXPECT_EQ(tail(requests[2].head), "Cookie: files=1\r\n\r\n");
    EXPECT_EQ(requests[3].head.find("Cookie"), std::string::npos);  // another host
}

}  // namespace

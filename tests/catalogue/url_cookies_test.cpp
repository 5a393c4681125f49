/*
 * Checks URL splitting, cookie matching and downloaded-file name checks as pure functions, with no
 * server. SplitUrl yields the Host, Port, Target, HostField and Path that a request is built from.
 * CookieStore keeps each Set-Cookie value with the host and path it came from and later builds the
 * Cookie line for a request. IsRefusedFileName judges a name against the folder of a game prefix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/cookies.h"
#include "catalogue/fetch.h"
#include "catalogue/url.h"

namespace {

struct UrlCase {
    std::string url;
    std::string host;
    std::uint16_t port;
    std::string target;
    std::string hostField;
};

// Port 80 is the default and is left out of HostField, and an empty port also means 80. A missing
// path becomes "/", a fragment is dropped, backslashes become slashes and user info is removed.
// The scheme matches in any case, host case and IPv6 brackets are kept, and percent escapes stay
// untouched.
TEST(SplitUrl, TakesHostPortAndTargetAsWritten) {
    const std::vector<UrlCase> cases = {
        {"http://example.com/catalogo/plrlstjog.php", "example.com", 80, "/catalogo/plrlstjog.php",
         "example.com"},
        {"http://127.0.0.1:8080/catalogo/plrddsjog.php?Jog=abc", "127.0.0.1", 8080,
         "/catalogo/plrddsjog.php?Jog=abc", "127.0.0.1:8080"},
        {"http://h:80/x", "h", 80, "/x", "h"},
        {"http://h:/x", "h", 80, "/x", "h"},
        {"http://h", "h", 80, "/", "h"},
        {"http://h?a=1", "h", 80, "/?a=1", "h"},
        {"http://h/a b/\xE9.png?q=\xE3 x", "h", 80, "/a b/\xE9.png?q=\xE3 x", "h"},
        {"http://h/a#frag/b", "h", 80, "/a", "h"},
        {"http://h/dir\\sub\\f.txt", "h", 80, "/dir/sub/f.txt", "h"},
        {"http://h\\dir\\f.txt", "h", 80, "/dir/f.txt", "h"},
        {"http://user:secret@h:8080/x", "h", 8080, "/x", "h:8080"},
        {"HTTP://Host.Example/x", "Host.Example", 80, "/x", "Host.Example"},
        {"http://[::1]:8080/x", "[::1]", 8080, "/x", "[::1]:8080"},
        {"http://h/%20x", "h", 80, "/%20x", "h"},
    };
    for (const UrlCase& c : cases) {
        const auto url = SplitUrl(c.url);
        ASSERT_TRUE(url) << c.url;
        EXPECT_EQ(url->Host, c.host) << c.url;
        EXPECT_EQ(url->Port, c.port) << c.url;
        EXPECT_EQ(url->Target, c.target) << c.url;
        EXPECT_EQ(url->HostField(), c.hostField) << c.url;
    }
}

// Refused: other schemes, no scheme, an empty host, a non-numeric port, 70000 (past 65535), port
// 0, an unclosed bracket and empty text.
TEST(SplitUrl, RefusesWhatItCannotSendAsPlainHttp) {
    for (const char* url :
         {"https://h/x", "ftp://h/x", "h/x", "http://", "http:///x", "http://h:abc/x",
          "http://h:70000/x", "http://h:0/x", "http://[::1/x", ""}) {
        EXPECT_FALSE(SplitUrl(url)) << url;
    }
}

// Path cuts Target at the first '?', even when the query holds a '/'.
TEST(SplitUrl, PathStopsAtTheQuery) {
    EXPECT_EQ(SplitUrl("http://h/catalogo/plrddsjog.php?Jog=a/b")->Path(),
              "/catalogo/plrddsjog.php");
}

struct CookieCase {
    const char* name;
    std::vector<std::string> setCookies;  // all received from host h for /catalogo/plrlstjog.php
    std::string host;
    std::string path;
    std::string expected;
};

TEST(CookieStore, SendsCookiesWhoseDomainAndPathMatch) {
    const std::vector<CookieCase> cases = {
        {"same host and folder", {"s=1"}, "h", "/catalogo/plrddsjog.php", "s=1"},
        {"joined in order", {"a=1; Path=/", "b=2"}, "h", "/catalogo/x", "a=1; b=2"},
        {"other host", {"s=1"}, "g", "/catalogo/x", ""},
        {"outside the default path", {"s=1"}, "h", "/jogos/abc/capa.jpg", ""},
        {"path attribute", {"s=1; Path=/jogos"}, "h", "/jogos/abc/capa.jpg", "s=1"},
        {"path attribute elsewhere", {"s=1; path=/jogos"}, "h", "/catalogo/x", ""},
        {"domain text in host",
         {"s=1; Domain=example.com"},
         "www.example.com",
         "/catalogo/x",
         "s=1"},
        {"domain text not in host", {"s=1; domain=example.com"}, "example.org", "/catalogo/x", ""},
        {"secure never sent", {"s=1; Secure", "t=2; path=/"}, "h", "/catalogo/x", "t=2"},
        {"empty value not sent", {"s=", "t=2"}, "h", "/catalogo/x", "t=2"},
        {"replaced by name", {"s=1", "s=2"}, "h", "/catalogo/x", "s=2"},
        {"attributes and blanks", {" s = a b ; Max-Age=60; HttpOnly"}, "h", "/catalogo/x", "s=a b"},
        {"no pair", {"junk", "=x"}, "h", "/catalogo/x", ""},
    };
    for (const CookieCase& c : cases) {
        CookieStore store;
        for (const std::string& header : c.setCookies) {
            store.Store(header, "h", "/catalogo/plrlstjog.php");
        }
        EXPECT_EQ(store.CookieLine(c.host, c.path), c.expected) << c.name;
    }
}

TEST(RefusedFileNames, KeepDownloadsInsideTheGameFolderAndOffTheEngineCopy) {
    using namespace std::string_literals;
    // Refused: absolute paths, names that climb out through "..", the prefix's own ".exe" in any
    // case even behind "./", and embedded NUL; "..x", "xabc.exe" and "abc.exe.txt" pass.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"capa.jpg", false},    {"sub/capa.jpg", false}, {"capa.jpg ", false},
        {"abc.exe.txt", false}, {"xabc.exe", false},     {"..x", false},
        {"/etc/passwd", true},  {"../x", true},          {"a/../../x", true},
        {"..", true},           {"abc.exe", true},       {"ABC.Exe", true},
        {"./abc.exe", true},    {"a\0b"s, true},
    };
    for (const auto& [name, refused] : cases) {
        EXPECT_EQ(IsRefusedFileName(name, "abc"), refused) << testing::PrintToString(name);
    }
    // The empty prefix's folder is the program folder: the engine there is off limits too.
    EXPECT_TRUE(IsRefusedFileName("game.zpp", ""));
    EXPECT_TRUE(IsRefusedFileName("GAME.ZPP", ""));
    EXPECT_TRUE(IsRefusedFileName(".exe", ""));
    // game.zpp is refused only for the empty prefix.
    EXPECT_FALSE(IsRefusedFileName("game.zpp", "abc"));
}

}  // namespace

/*
 * Parses Set-Cookie header values into an in-memory list and builds the Cookie request line from
 * it. Store reads the first semicolon-separated part as name=value, then the Domain, Path and
 * Secure attributes, and fills a missing Domain or Path from the request. It then replaces any
 * entry with the same name, domain and path. CookieLine filters that list for each request.
 */
#include "catalogue/cookies.h"
#include "catalogue/ascii_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// RFC 6265 default-path: the request path up to, not including, its last "/".
std::string DefaultPath(const std::string& requestPath) {
    // Examples: "/a/b/c" gives "/a/b", "/index" (slash at 0) gives "/", and an empty or relative
    // path gives "/".
    const std::size_t slash = requestPath.rfind('/');
    if (requestPath.empty() || requestPath.front() != '/' || slash == 0) return "/";
    return requestPath.substr(0, slash);
}

}  // namespace

void CookieStore::Store(const std::string& headerValue, const std::string& requestHost,
                        const std::string& requestPath) {
    std::string_view rest(headerValue);
    // Returns the text before the next ';' and moves rest past it; with no ';' left, rest becomes
    // empty, which ends the attribute loop.
    auto nextPart = [&rest]() {
        const std::size_t semicolon = rest.find(';');
        std::string_view part = rest.substr(0, semicolon);
        rest =
            semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        return part;
    };

    const std::string_view pair = nextPart();
    const std::size_t equals = pair.find('=');
    // A first part without '=' drops the whole header, attributes included.
    if (equals == std::string_view::npos) return;
    Cookie cookie;
    cookie.Name = std::string(TrimmedBlanks(pair.substr(0, equals)));
    cookie.Value = std::string(TrimmedBlanks(pair.substr(equals + 1)));
    if (cookie.Name.empty()) return;
    // Names match in any case, and a repeated attribute overwrites the earlier one. A bare
    // "Domain" yields an empty value, so the request host is used. Other attributes such as
    // Expires are ignored.
    while (!rest.empty()) {
        const std::string_view attribute = nextPart();
        const std::size_t eq = attribute.find('=');
        const std::string_view name = TrimmedBlanks(attribute.substr(0, eq));
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view() : TrimmedBlanks(attribute.substr(eq + 1));
        if (EqualsIgnoringCase(name, "domain")) cookie.Domain = std::string(value);
        if (EqualsIgnoringCase(name, "path")) cookie.Path = std::string(value);
        if (EqualsIgnoringCase(name, "secure")) cookie.Secure = true;
    }
    if (cookie.Domain.empty()) cookie.Domain = requestHost;
    if (cookie.Path.empty()) cookie.Path = DefaultPath(requestPath);

    auto same = std::find_if(cookies_.begin(), cookies_.end(), [&](const Cookie& c) {
        return c.Name == cookie.Name && c.Domain == cookie.Domain && c.Path == cookie.Path;
    });
    // Replacing in place keeps the cookie's first position, which fixes its order in CookieLine.
    if (same != cookies_.end()) {
        *same = std::move(cookie);
    } else {
        cookies_.push_back(std::move(cookie));
    }
}

std::string CookieStore::CookieLine(const std::string& host, const std::string& path) const {
    std::string line;
    for (const Cookie& c : cookies_) {
        // An empty value replaces a stored cookie of that name, domain and path, and so stops it
        // being sent.
        if (c.Value.empty() || c.Secure) continue;
        if (host.find(c.Domain) == std::string::npos) continue;
        if (path.compare(0, c.Path.size(), c.Path) != 0) continue;
        if (!line.empty()) line += "; ";
        line += c.Name + "=" + c.Value;
    }
    return line;
}

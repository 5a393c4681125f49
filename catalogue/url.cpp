/*
 * Splits an absolute http URL into host, port and request target for one GET, with a small port
 * parser behind it. The scheme is matched without regard to case, the fragment is dropped,
 * backslashes become slashes, and user information is cut before host and port are separated.
 */
#include "catalogue/url.h"
#include "catalogue/ascii_text.h"

#include <algorithm>
#include <cctype>

namespace {

std::optional<std::uint16_t> ParsePort(const std::string& text) {
    // No port written means the http default, 80.
    if (text.empty()) return 80;
    // More than five characters cannot be a valid port, and this keeps the digit loop far from
    // overflowing.
    if (text.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    // Port 0 and five-digit values above 65535, such as 99999, are rejected.
    if (value == 0 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::string HttpUrl::HostField() const {
    return Port == 80 ? Host : Host + ":" + std::to_string(Port);
}

std::optional<HttpUrl> SplitUrl(const std::string& url) {
    const std::string scheme = "http://";
    if (!StartsWithIgnoringCase(url, scheme)) return std::nullopt;
    // Without a '#', find gives npos and the subtraction wraps to a huge length, so substr takes
    // the whole rest of the string.
    std::string rest = url.substr(scheme.size(), url.find('#') - scheme.size());
    std::replace(rest.begin(), rest.end(), '\\', '/');

    // The authority ends at the first '/' or '?', whichever comes first, or at the end when
    // neither is present (npos).
    const std::size_t authorityEnd = std::min(rest.find('/'), rest.find('?'));
    std::string authority = rest.substr(0, authorityEnd);
    HttpUrl result;
    result.Target = authorityEnd == std::string::npos ? "/" : rest.substr(authorityEnd);
    if (result.Target.front() == '?') result.Target.insert(0, "/");

    // The last '@' is taken, so a user part that itself holds '@' is dropped whole.
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) {
        authority.erase(0, at + 1);
    }
    std::size_t colon = authority.rfind(':');
    // For a bracketed IPv6 host, only a colon after the closing bracket starts the port:
    // [::1]:8080 gives host [::1] and port 8080.
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos) return std::nullopt;
        colon = authority.find(':', close);
    }
    result.Host = authority.substr(0, colon);
    if (result.Host.empty()) return std::nullopt;
    const auto port =
        ParsePort(colon == std::string::npos ? std::string() : authority.substr(colon + 1));
    if (!port) return std::nullopt;
    result.Port = *port;
    return result;
}

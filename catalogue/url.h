#pragma once

#include <cstdint>
#include <optional>
#include <string>

// An http URL taken apart for one GET.
struct HttpUrl {
    std::string Host;  // as written in the URL (an IPv6 address keeps its brackets)
    std::uint16_t Port = 80;
    std::string Target;  // from the first "/" on, with the query; "#..." cut, "\" as "/"
    std::string Path() const { return Target.substr(0, Target.find('?')); }
    // The "Host" header value: ":port" only when the port is not 80.
    std::string HostField() const;
};

// Splits an absolute http URL. Nothing is percent-encoded or decoded: blanks and bytes
// >= 0x80 stay as they are. Returns nothing for an https URL, another scheme, or a URL
// without a host or with an invalid port. User information before "@" is dropped: no
// credentials are ever sent.
std::optional<HttpUrl> SplitUrl(const std::string& url);

#pragma once

#include <string>
#include <vector>

// The client's in-memory cookie store, lost when the program ends.
class CookieStore {
public:
    // Stores one "Set-Cookie" or "Set-Cookie2" header value received from requestHost for
    // requestPath. A cookie without a Domain is kept under the request's host; one without a
    // Path under the directory of the request's path. A cookie with the same name, domain and
    // path replaces the stored one.
    void Store(const std::string& headerValue, const std::string& requestHost,
               const std::string& requestPath);

    // The "Cookie" header value for a request: every cookie with a non-empty value, not
    // marked secure, whose domain text occurs in the host and whose path begins the request's
    // path, as name=value joined by "; ". Empty when no cookie applies.
    std::string CookieLine(const std::string& host, const std::string& path) const;

private:
    struct Cookie {
        std::string Name;
        std::string Value;
        std::string Domain;
        std::string Path;
        bool Secure = false;
    };
    std::vector<Cookie> cookies_;
};

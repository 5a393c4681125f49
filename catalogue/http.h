#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/body_sink.h"
#include "catalogue/cookies.h"
#include "catalogue/url.h"

// The one HTTP/1.1 client of the run. Every request is a GET with the fixed header set, sent
// straight to the URL's host; keep-alive connections are reused while the server allows;
// cookies are kept in memory; redirects are never followed.
//
// Connect and per-read inactivity time-outs start at the initial value and switch to the
// download value, for the rest of the run, at the first UseDownloadTimeouts().
class Http {
public:
    static constexpr int kInitialTimeoutMs = 30000;
    static constexpr int kDownloadTimeoutMs = 5000;

    explicit Http(int initialTimeoutMs = kInitialTimeoutMs,
                  int downloadTimeoutMs = kDownloadTimeoutMs);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Resets the request headers to the fixed set that every request carries.
    void PrepareRequest();

    // From now on, connect and read time-outs use the download value.
    void UseDownloadTimeouts();
    int TimeoutMs() const { return timeoutMs_; }

    // One GET exchange. A 2xx answer without a "Location" header is a success: its body,
    // with a gzip or deflate Content-Encoding undone, goes to sink and the result is true.
    // Any other answer, an unusable URL, a network error, a time-out, a body cut short or a
    // sink that refuses give false. Never throws.
    bool Get(const std::string& url, BodySink& sink);

private:
    struct Connection;
    struct Response;

    bool Exchange(const HttpUrl& url, BodySink& sink);
    bool Connect(const HttpUrl& url);
    bool ConnectionUsable(const HttpUrl& url) const;
    std::string RequestBytes(const HttpUrl& url) const;
    bool Send(const std::string& bytes);
    bool Receive(const HttpUrl& url, BodySink& sink);
    bool ReadSome();
    void Close();

    int timeoutMs_;
    int downloadTimeoutMs_;
    std::vector<std::pair<std::string, std::string>> headers_;
    CookieStore cookies_;
    std::unique_ptr<Connection> connection_;
};

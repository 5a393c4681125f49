#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/raw_http_server.h"

// A catalogue served by the raw test server: each request target gets the reply set for it,
// anything else an empty 404. Every request is recorded, so tests can tell what was and was
// not asked for.
class FakeCatalogue {
public:
    FakeCatalogue();

    // "http://127.0.0.1:<port>"
    std::string Origin() const { return server_.Origin(); }

    // The reply to a target such as "/catalogo/plrlstjog.php".
    void Set(const std::string& target, RawHttpServer::Reply reply);
    // A 200 answer with these bytes as its body.
    void SetBody(const std::string& target, const std::string& body);

    // Runs on the server's thread when a request for `target` arrives, before it is answered.
    void OnRequest(const std::string& target, std::function<void()> hook);

    // Request targets in the order they arrived.
    std::vector<std::string> Targets() const;
    int Count(const std::string& target) const;

private:
    RawHttpServer::Reply Answer(const RawHttpServer::Request& request);

    RawHttpServer server_;
    mutable std::mutex mutex_;
    std::map<std::string, RawHttpServer::Reply> replies_;
    std::map<std::string, std::function<void()>> hooks_;
};

// CR LF after each line.
std::string CrLfText(const std::vector<std::string>& lines);

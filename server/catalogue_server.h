#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "catalogue.h"

namespace httplib {
class Server;
}

namespace orvantis::server {

// Serves one validated catalogue over HTTP: the three catalogue scripts under
// /catalogo/, the game files under /jogos/PREFIX/FILE and the donation page
// /help/doacbr.htm. Bodies are sent as they are: never a content coding, a
// redirect or a byte-order mark, since the player decodes none of them.
class CatalogueServer {
public:
    // `log` receives one common-log-format line per request, without line end;
    // it is called from the server's worker threads, one call at a time.
    explicit CatalogueServer(Catalogue catalogue, std::function<void(const std::string&)> log = {});
    ~CatalogueServer();
    CatalogueServer(const CatalogueServer&) = delete;
    CatalogueServer& operator=(const CatalogueServer&) = delete;

    // Binds and listens on host:port; port 0 takes a free port. Returns the
    // bound port; throws std::runtime_error with a one-line reason.
    int Bind(const std::string& host, int port);

    // Accepts and answers requests until Stop(); call after Bind().
    // Returns false when serving ended on an error.
    bool Serve();

    // Ends Serve() from any thread, also when Serve() has not begun yet.
    void Stop();

private:
    void AddRoutes();

    Catalogue catalogue_;
    std::unique_ptr<httplib::Server> http_;
    std::atomic<bool> serving_{false};
    std::atomic<bool> stop_requested_{false};
};

}  // namespace orvantis::server

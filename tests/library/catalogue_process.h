#pragma once

#include <memory>
#include <string>
#include <vector>

namespace server_test {
class ChildProcess;
}

// The project's catalogue server, started on a catalogue folder and listening on a port of
// 127.0.0.1 that the system picks.
class CatalogueProcess {
public:
    explicit CatalogueProcess(const std::string& catalogueDir);
    ~CatalogueProcess();
    CatalogueProcess(const CatalogueProcess&) = delete;
    CatalogueProcess& operator=(const CatalogueProcess&) = delete;

    // "http://127.0.0.1:<port>"; empty when the server did not come up.
    const std::string& Origin() const { return origin_; }

    // Stops the server and returns the request targets of its log, in order.
    std::vector<std::string> StopAndReadRequests();

private:
    std::unique_ptr<server_test::ChildProcess> process_;
    std::string origin_;
};

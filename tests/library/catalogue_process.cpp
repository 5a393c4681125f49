#include "tests/library/catalogue_process.h"

#include <csignal>
#include <sstream>

#include "test_support.h"

namespace {

// Bounds both the wait for the startup line and the wait for the process to end.
constexpr auto kDeadline = std::chrono::seconds(10);

// "orvantis-catalogue: serving DIR on http://HOST:PORT/" gives "http://HOST:PORT".
std::string OriginOf(const std::string& line) {
    const std::size_t start = line.rfind(" on http://");
    if (start == std::string::npos || line.empty() || line.back() != '/') return {};
    return line.substr(start + 4, line.size() - start - 5);
}

// `... "GET /target HTTP/1.1" 200 31` gives "/target".
std::string TargetOf(const std::string& logLine) {
    const std::size_t get = logLine.find("\"GET ");
    const std::size_t end = logLine.find(" HTTP/1.1\"", get);
    if (get == std::string::npos || end == std::string::npos) return {};
    // Both positions are checked against npos. A line without "\"GET " makes the second search
    // start at npos and fail too, so the line gives an empty target.
    return logLine.substr(get + 5, end - get - 5);
}

}  // namespace

CatalogueProcess::CatalogueProcess(const std::string& catalogueDir)
    : process_(std::make_unique<server_test::ChildProcess>(
          ORVANTIS_CATALOGUE_PROGRAM,
          std::vector<std::string>{"--listen", "127.0.0.1:0", catalogueDir})),
      origin_(OriginOf(process_->ReadStdoutLine(kDeadline))) {}

// Defined here, where ChildProcess is a complete type, because the unique_ptr's deleter needs the
// full type.
CatalogueProcess::~CatalogueProcess() = default;

std::vector<std::string> CatalogueProcess::StopAndReadRequests() {
    process_->Signal(SIGTERM);
    process_->Wait(kDeadline);
    std::vector<std::string> targets;
    std::istringstream log(process_->Stderr());
    for (std::string line; std::getline(log, line);) {
        const std::string target = TargetOf(line);
        // Lines without a GET target, and targets that come out empty, are left out.
        if (!target.empty()) targets.push_back(target);
    }
    return targets;
}

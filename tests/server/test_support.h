#pragma once

// Small helpers of the server tests: temporary folders, a raw HTTP/1.1 client
// over loopback and a child process with captured output.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace server_test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);

// Splits on CR LF exactly; a last line without CR LF is returned as is.
std::vector<std::string> CrLfLines(const std::string& body);

struct HttpResponse {
    int status = 0;
    std::multimap<std::string, std::string> headers;  // names lower-cased
    std::string body;
    bool Has(const std::string& lowerName) const { return headers.count(lowerName) != 0; }
};

// One TCP connection to 127.0.0.1:port; requests are written as given, so
// targets go out unencoded and unnormalised.
class HttpConnection {
public:
    explicit HttpConnection(int port);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // Sends "GET target HTTP/1.1" with `headerLines` (each ending CR LF) and
    // reads one response (Content-Length bodies; the server sends no other kind).
    HttpResponse Get(const std::string& target, const std::string& headerLines = "");

private:
    std::string ReadUntil(const std::string& marker);
    std::string ReadExactly(size_t count);
    int fd_ = -1;
    std::string buffered_;
};

// The header lines the player sends with every request.
std::string PlayerHeaders(int port);

// A child process with its stdout and stderr captured.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The first line of stdout, or empty when none arrives before the deadline.
    std::string ReadStdoutLine(std::chrono::milliseconds deadline);
    void Signal(int signal);
    // Waits for the exit (with a deadline) and returns the exit code; -1 when
    // the process did not end or ended by a signal.
    int Wait(std::chrono::milliseconds deadline);
    // Everything written to stderr; call after Wait().
    std::string Stderr();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string outBuffer_;
    bool exited_ = false;
};

}  // namespace server_test

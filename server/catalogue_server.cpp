/*
 * Wraps an httplib server around one catalogue: the constructor sets connection limits and an
 * optional serialised logger, then registers routes whose handlers build text answers from the
 * catalogue or read listed game files from disk. Every response goes out through SendBody, which
 * streams non-empty bodies through a sized content provider so httplib never compresses them. Bind
 * must come before Serve, and Serve and Stop coordinate through the two atomic flags so that a
 * Stop arriving before the accept loop starts still ends it.
 */
#include "catalogue_server.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <httplib.h>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "answers.h"
#include "donation_page.h"

namespace orvantis::server {
namespace {

// The charset label matches the single-byte text the answer functions produce for the player.
constexpr const char* kTextType = "text/plain; charset=windows-1252";

// A body with a known length goes out through a sized content provider:
// httplib compresses only in-memory bodies and chunked streams, and the player
// must receive the bytes as they are, whatever its Accept-Encoding offers.
void SendBody(httplib::Response& res, int status, std::string body, const std::string& type) {
    res.status = status;
    // An empty body is set directly, since there is nothing to stream.
    if (body.empty()) {
        res.set_content(std::string(), type);
        return;
    }
    // The shared_ptr keeps the bytes alive inside the provider lambda, which httplib calls while
    // writing the response after this function has returned. The lambda is asked for slices by
    // offset and length, for example (0, 11) for the 11-byte "Not found" body.
    auto shared = std::make_shared<const std::string>(std::move(body));
    res.set_content_provider(shared->size(), type,
                             [shared](size_t offset, size_t length, httplib::DataSink& sink) {
                                 return sink.write(shared->data() + offset, length);
                             });
}

void SendNotFound(httplib::Response& res) {
    SendBody(res, 404, "Not found\r\n", "text/plain");
}

// Keeps an absent parameter (nullopt) apart from one that is present but empty, so the answer
// functions can tell "?Jog=" from no Jog at all.
std::optional<std::string> Param(const httplib::Request& req, const char* key) {
    if (!req.has_param(key)) return std::nullopt;
    return req.get_param_value(key);
}

// Closes the descriptor when it goes out of scope, so every early return in ReadGameFile releases
// it. Copying is deleted so that one descriptor is never closed twice.
struct FileDescriptor {
    int fd = -1;
    explicit FileDescriptor(int f) : fd(f) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
};

// Reads a listed regular file; a symbolic link put in its place after start is
// not followed.
std::optional<std::string> ReadGameFile(const std::filesystem::path& path) {
    // O_NOFOLLOW makes open fail when the last path component is a symbolic link. O_CLOEXEC keeps
    // the descriptor out of any child process.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    // fstat on the open descriptor checks the very file that will be read, so a directory or
    // device put at the path is refused. The size it reports fixes the buffer length.
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        // A read interrupted by a signal is retried. A return of 0 (end of file) stops the loop,
        // so a file that shrank is cut to the bytes that arrived, and growth beyond st_size is not
        // read.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

// The match is case-sensitive, like IsPictureName, so "capa.PNG" goes out as
// application/octet-stream.
std::string ContentTypeOf(std::string_view name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".jpg")) return "image/jpeg";
    if (name.ends_with(".gif")) return "image/gif";
    if (name.ends_with(".bmp")) return "image/bmp";
    return "application/octet-stream";
}

// localtime_r is the reentrant form, needed because the logger runs on worker threads. %z writes
// the numeric zone offset that common log format expects.
std::string CommonLogTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "[%d/%b/%Y:%H:%M:%S %z]", &local);
    return text;
}

std::string CommonLogLine(const httplib::Request& req, const httplib::Response& res) {
    // The size field comes from the response's Content-Length header. When that header is absent
    // or "0", the field is written as "-", the common-log form for no body.
    std::string bytes = res.get_header_value("Content-Length");
    if (bytes.empty() || bytes == "0") bytes = "-";
    return req.remote_addr + " - - " + CommonLogTime() + " \"" + req.method + " " + req.target +
           " " + req.version + "\" " + std::to_string(res.status) + " " + bytes;
}

}  // namespace

CatalogueServer::CatalogueServer(Catalogue catalogue, std::function<void(const std::string&)> log)
    : catalogue_(std::move(catalogue)), http_(std::make_unique<httplib::Server>()) {
    // The player reuses one connection for a whole catalogue; no request carries a body.
    http_->set_keep_alive_max_count(1000);
    // httplib refuses any request body longer than this before a handler runs.
    http_->set_payload_max_length(64 * 1024);
    if (log) {
        // One mutex, shared by every copy of the logger closure, serialises the calls to `log`, so
        // lines from concurrent workers never interleave. Each line is formatted before the lock
        // is taken, which keeps the locked part short.
        auto mutex = std::make_shared<std::mutex>();
        http_->set_logger([log, mutex](const httplib::Request& req, const httplib::Response& res) {
            const std::string line = CommonLogLine(req, res);
            std::lock_guard lock(*mutex);
            log(line);
        });
    }
    // Routes are registered once, here, before Bind, so they are all in place when the accept loop
    // starts.
    AddRoutes();
}

CatalogueServer::~CatalogueServer() = default;

void CatalogueServer::AddRoutes() {
    // Each catalogue script answers status 200 whatever its parameter, so an unknown or missing
    // prefix has to be expressed in the body built by the answer function.
    http_->Get("/catalogo/plrlstjog.php", [this](const httplib::Request&, httplib::Response& res) {
        SendBody(res, 200, GameListAnswer(catalogue_), kTextType);
    });
    http_->Get("/catalogo/plrddsjog.php",
               [this](const httplib::Request& req, httplib::Response& res) {
                   SendBody(res, 200, GameDetailsAnswer(catalogue_, Param(req, "Jog")), kTextType);
               });
    http_->Get("/catalogo/plrarqjog.php",
               [this](const httplib::Request& req, httplib::Response& res) {
                   SendBody(res, 200, GameFileListAnswer(catalogue_, Param(req, "Pfx")), kTextType);
               });
    // This page is UTF-8 HTML for the user's browser, unlike the windows-1252 answers meant for
    // the player.
    http_->Get("/help/doacbr.htm", [](const httplib::Request&, httplib::Response& res) {
        SendBody(res, 200, std::string(kDonationPage), "text/html; charset=utf-8");
    });
    // Only names listed for the game are served: "..", absolute paths, escapes
    // and anything added after start never reach the file system.
    http_->Get(R"(/jogos/([^/]+)/([^/]+))",
               [this](const httplib::Request& req, httplib::Response& res) {
                   // Both captures are single path segments because [^/]+ excludes slashes:
                   // /jogos/abc/capa.png gives the prefix "abc" and the name "capa.png".
                   const GameEntry* game = catalogue_.FindGame(req.matches[1].str());
                   const std::string name = req.matches[2].str();
                   // The name is checked against the game's listed files before any path is built,
                   // so an unlisted name gets a 404 without touching the disk.
                   if (!game || !game->HasFile(name)) return SendNotFound(res);
                   auto bytes = ReadGameFile(game->folder / name);
                   // A listed file that has vanished, become a symbolic link or stopped being a
                   // regular file also answers 404.
                   if (!bytes) return SendNotFound(res);
                   SendBody(res, 200, std::move(*bytes), ContentTypeOf(name));
               });
}

// errno is cleared first, so a failure that no system call caused reports no stale reason. For
// port 0, bind_to_any_port returns the chosen port or -1. For any other port, the bool from
// bind_to_port becomes the requested port or -1.
int CatalogueServer::Bind(const std::string& host, int port) {
    errno = 0;
    const int bound =
        port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        // errno is copied at once, before building the message can change it.
        const int error = errno;
        throw std::runtime_error(
            "cannot listen on " + host + ":" + std::to_string(port) +
            (error ? std::string(": ") + std::strerror(error) : std::string()));
    }
    return bound;
}

bool CatalogueServer::Serve() {
    // serving_ is set before stop_requested_ is read, so a Stop that sees serving_ false knows the
    // loop will not start without seeing its request.
    serving_ = true;
    bool ok = true;
    // When Stop has already run, the accept loop is never entered. Otherwise Stop waits until the
    // loop is running and then ends it.
    if (!stop_requested_) ok = http_->listen_after_bind();
    serving_ = false;
    // A listen that ended because of Stop counts as success. Only a failure with no stop request
    // gives false.
    return ok || stop_requested_;
}

void CatalogueServer::Stop() {
    // The flag is set first, so a Serve that has not yet checked it skips the accept loop
    // entirely.
    stop_requested_ = true;
    // Serve() may be between its check and the start of the accept loop; wait
    // for the loop so that the stop reaches it.
    while (serving_ && !http_->is_running()) std::this_thread::yield();
    // When Serve never started, serving_ is false, the wait is skipped and stop() is called on an
    // idle server.
    http_->stop();
}

}  // namespace orvantis::server

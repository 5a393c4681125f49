/*
 * Implements the loopback test server. The constructor binds a listening socket on a port the
 * system picks, opens a wake pipe and starts one acceptor thread. Each accepted connection gets a
 * worker thread that reads request heads, records them, takes a reply from the script queue or the
 * handler, and plays its steps. The script, handler, request list, counters, open descriptors and
 * worker list share one mutex, and the condition variable is notified after each change so the
 * WaitFor calls can block on it. Shutdown closes the pipe's write end; every poll on the read end
 * then returns, so each thread leaves its loop before it is joined.
 */
#include "tests/support/raw_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Loops because send may write fewer bytes than asked. MSG_NOSIGNAL makes a write to a peer that
// has gone return an error instead of raising SIGPIPE. An error or a zero-byte write just stops
// sending, so a reply to a vanished client is cut short quietly.
void SendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Gives only the reason phrase of the status line. Unknown codes get a generic word, so
// AnswerBytes(500, "") writes "HTTP/1.1 500 Status".
std::string StatusText(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

}  // namespace

// Takes the text between the first space and the next " HTTP/". For "GET /a b HTTP/1.1\r\n..." it
// returns "/a b", spaces kept. It returns empty when either marker is not found.
std::string RawHttpServer::Request::Target() const {
    const std::size_t first = head.find(' ');
    const std::size_t second = head.find(" HTTP/", first + 1);
    if (first == std::string::npos || second == std::string::npos) return {};
    return head.substr(first + 1, second - first - 1);
}

RawHttpServer::RawHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname below reads back the one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int pipeFds[2];
    // On any failure only the socket is closed before throwing. pipe2 comes last, so no pipe
    // descriptors exist yet at that point.
    if (listenFd_ < 0 ||
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(pipeFds, O_CLOEXEC) != 0) {
        if (listenFd_ >= 0) ::close(listenFd_);
        throw std::runtime_error("test server cannot listen");
    }
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    port_ = ntohs(address.sin_port);
    // The thread starts only after every descriptor and the port are set, since AcceptLoop reads
    // them without the lock.
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

RawHttpServer::~RawHttpServer() {
    // Closing the write end wakes every thread that polls the read end.
    ::close(wakeWrite_);
    // The acceptor is joined first, so workers_ cannot grow while the workers are joined below.
    acceptor_.join();
    {
        std::lock_guard lock(mutex_);
        // Shutting the sockets makes a worker's blocked recv or send return. Closing them is left
        // to Serve, so no descriptor is closed twice.
        for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& worker : workers_) worker.join();
    ::close(wakeRead_);
    ::close(listenFd_);
}

std::string RawHttpServer::Origin() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void RawHttpServer::Script(Reply reply) {
    std::lock_guard lock(mutex_);
    script_.push_back(std::move(reply));
}

void RawHttpServer::SetHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

std::vector<RawHttpServer::Request> RawHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int RawHttpServer::Connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

bool RawHttpServer::WaitForClosed(int count, std::chrono::milliseconds deadline) const {
    std::unique_lock lock(mutex_);
    // With the predicate form, spurious wakeups are ignored, and false comes back only when the
    // deadline passes with the count still short.
    return changed_.wait_for(lock, deadline, [&] { return closed_ >= count; });
}

bool RawHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds deadline) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, deadline, [&] { return requests_.size() >= count; });
}

RawHttpServer::Step RawHttpServer::Send(std::string bytes) {
    return Step{Step::Kind::Send, std::move(bytes), {}};
}

RawHttpServer::Step RawHttpServer::Pause(std::chrono::milliseconds time) {
    return Step{Step::Kind::Pause, {}, time};
}

RawHttpServer::Step RawHttpServer::Close() {
    return Step{Step::Kind::Close, {}, {}};
}

RawHttpServer::Reply RawHttpServer::Raw(std::string bytes) {
    return {Send(std::move(bytes))};
}

std::string RawHttpServer::AnswerBytes(int status, const std::string& body,
                                       const std::string& headers) {
    // Content-Length always comes from body, so headers must not carry one. AnswerBytes(200, "hi")
    // gives "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi".
    return "HTTP/1.1 " + std::to_string(status) + " " + StatusText(status) + "\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

RawHttpServer::Reply RawHttpServer::Answer(int status, const std::string& body,
                                           const std::string& headers) {
    return Raw(AnswerBytes(status, body, headers));
}

void RawHttpServer::AcceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // A wake-pipe event ends the loop even when a connection is waiting at the same moment. A
        // failed poll, such as an interrupted one, just retries.
        if (fds[1].revents != 0) return;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::lock_guard lock(mutex_);
        // Numbered under the mutex from 1, so Request::connection follows accept order.
        const int connection = ++connections_;
        openFds_.push_back(fd);
        workers_.emplace_back([this, fd, connection] { Serve(fd, connection); });
        changed_.notify_all();
    }
}

void RawHttpServer::Serve(int fd, int connection) {
    std::string pending;
    std::string head;
    bool open = true;
    // One worker serves every request on a keep-alive connection. pending keeps any bytes past the
    // current head, so pipelined requests are answered in the order they arrived.
    while (open && ReadHead(fd, pending, head)) {
        Request request{connection, head};
        // The reply is taken before the request is recorded. When WaitForRequests returns, that
        // request's script entry has therefore already been used.
        Reply reply = NextReply(request);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(request));
            changed_.notify_all();
        }
        open = Run(fd, reply);
    }
    std::lock_guard lock(mutex_);
    // fd leaves openFds_ under the same lock before it is closed. This keeps the destructor from
    // shutting down a descriptor number the system may reuse.
    openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
    ::close(fd);
    ++closed_;
    changed_.notify_all();
}

// Reads up to and including the empty line that ends a request's header block.
bool RawHttpServer::ReadHead(int fd, std::string& pending, std::string& head) {
    for (;;) {
        // Buffered data is searched before reading again, so a second head already in pending is
        // served without waiting on the socket.
        const std::size_t end = pending.find("\r\n\r\n");
        if (end != std::string::npos) {
            // The head includes the blank line. Anything after it, such as the next request, stays
            // in pending.
            head = pending.substr(0, end + 4);
            pending.erase(0, end + 4);
            return true;
        }
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents != 0) return false;
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // recv returns 0 when the peer has closed its side, and the connection ends either way.
        if (n <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(n));
    }
}

// Plays one reply; false when the connection is closed afterwards.
bool RawHttpServer::Run(int fd, const Reply& reply) {
    for (const Step& step : reply) {
        switch (step.kind) {
            case Step::Kind::Send:
                SendAll(fd, step.bytes);
                break;
            case Step::Kind::Pause: {
                // Ends early when the client closes its side or the server shuts down.
                pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
                // Any readiness ends the pause and drops the connection. That includes client data
                // such as a next request, a hangup, or the wake pipe. Only a timeout (0) goes on
                // to the next step.
                const int ready = ::poll(fds, 2, static_cast<int>(step.pause.count()));
                if (ready > 0) return false;
                break;
            }
            case Step::Kind::Close:
                ::shutdown(fd, SHUT_WR);
                return false;
        }
    }
    // All steps played without a close; the connection stays open for the next request.
    return true;
}

RawHttpServer::Reply RawHttpServer::NextReply(const Request& request) {
    std::unique_lock lock(mutex_);
    // Scripted replies come first, in the order they were queued. The handler is only asked once
    // the queue is empty.
    if (!script_.empty()) {
        Reply reply = std::move(script_.front());
        script_.pop_front();
        return reply;
    }
    // The handler is copied and run without the lock. It can therefore call Script or SetHandler
    // without deadlock, and a concurrent SetHandler does not change the copy in use.
    Handler handler = handler_;
    lock.unlock();
    if (handler) return handler(request);
    return Answer(404, "");
}

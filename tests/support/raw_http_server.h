#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A loopback HTTP server for tests that answers with exactly scripted bytes and records
// every request as it arrived. It listens on 127.0.0.1 at a port the system picks.
//
// Each request (a header block up to the empty line; GETs carry no body) takes the next
// scripted reply; when none is left the handler decides, and without a handler the answer is
// an empty 404. A reply is a list of steps: send bytes, pause, close the connection. A pause
// ends early when the client goes away, so a test that times out does not wait for it.
class RawHttpServer {
public:
    struct Step {
        enum class Kind { Send, Pause, Close };
        Kind kind = Kind::Send;
        std::string bytes;
        std::chrono::milliseconds pause{0};
    };
    using Reply = std::vector<Step>;

    struct Request {
        int connection = 0;  // connections are numbered from 1 in the order they were accepted
        std::string head;    // request line and header lines, through the empty line
        std::string Target() const;
    };

    using Handler = std::function<Reply(const Request&)>;

    RawHttpServer();
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    std::uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string Origin() const;

    void Script(Reply reply);
    void SetHandler(Handler handler);

    std::vector<Request> Requests() const;
    int Connections() const;
    // Waits, with a deadline, until at least count connections have been closed.
    bool WaitForClosed(int count,
                       std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;
    // Waits, with a deadline, until at least count requests have arrived.
    bool WaitForRequests(std::size_t count,
                         std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;

    // Step builders.
    static Step Send(std::string bytes);
    static Step Pause(std::chrono::milliseconds time);
    static Step Close();
    // A reply that sends bytes as they stand.
    static Reply Raw(std::string bytes);
    // "HTTP/1.1 <status>", the extra header lines (each ending CR LF), Content-Length, body.
    static Reply Answer(int status, const std::string& body, const std::string& headers = "");
    static std::string AnswerBytes(int status, const std::string& body,
                                   const std::string& headers = "");

private:
    void AcceptLoop();
    void Serve(int fd, int connection);
    bool ReadHead(int fd, std::string& pending, std::string& head);
    bool Run(int fd, const Reply& reply);
    Reply NextReply(const Request& request);

    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::uint16_t port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Reply> script_;
    Handler handler_;
    std::vector<Request> requests_;
    int connections_ = 0;
    int closed_ = 0;
    std::vector<int> openFds_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

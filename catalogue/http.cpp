#include "catalogue/http.h"
#include "catalogue/ascii_text.h"

#include <poll.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <chrono>
#include <functional>
#include <limits>
#include <optional>

#include "catalogue/content_decoder.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr std::size_t kHeaderLimit = 64 * 1024;
constexpr std::size_t kReadSize = 64 * 1024;

// A Beast body type that hands each piece of the body to a BodySink as it is parsed.
struct SinkBody {
    struct value_type {
        BodySink* sink = nullptr;
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : body_(body) {}

        void init(const boost::optional<std::uint64_t>&, beast::error_code& ec) { ec = {}; }

        template <class ConstBufferSequence>
        std::size_t put(const ConstBufferSequence& buffers, beast::error_code& ec) {
            std::size_t used = 0;
            for (const auto buffer : beast::buffers_range_ref(buffers)) {
                const std::string_view piece(static_cast<const char*>(buffer.data()),
                                             buffer.size());
                if (body_.sink == nullptr || !body_.sink->Append(piece)) {
                    ec = http::error::body_limit;
                    return used;
                }
                used += buffer.size();
            }
            ec = {};
            return used;
        }

        void finish(beast::error_code& ec) { ec = {}; }

    private:
        value_type& body_;
    };
};

using ResponseParser = http::response_parser<SinkBody>;

// Trimmed of blanks, compared without regard to case.
bool FieldIs(beast::string_view value, beast::string_view wanted) {
    return EqualsIgnoringCase(TrimmedBlanks({value.data(), value.size()}),
                              {wanted.data(), wanted.size()});
}

template <class Fields>
bool HasLocation(const Fields& fields) {
    for (const auto& field : fields) {
        if (beast::iequals(field.name_string(), "Location") && !field.value().empty()) return true;
    }
    return false;
}

template <class Fields>
bool AsksToClose(const Fields& fields) {
    for (const auto& field : fields) {
        const bool connectionField = beast::iequals(field.name_string(), "Connection") ||
                                     beast::iequals(field.name_string(), "Proxy-Connection");
        if (connectionField && FieldIs(field.value(), "close")) return true;
    }
    return false;
}

// A redirect or a "Location" is never followed and counts as a failure, as does anything
// outside 2xx.
template <class Response>
bool IsSuccess(const Response& response) {
    const unsigned code = response.result_int();
    if (HasLocation(response)) return false;
    if (code >= 300 && code <= 399 && code != 304) return false;
    return code >= 200 && code <= 299;
}

std::string Serialize(const http::request<http::empty_body>& request) {
    std::string out;
    http::serializer<true, http::empty_body> serializer{request};
    beast::error_code ec;
    do {
        serializer.next(ec, [&](beast::error_code& visitError, const auto& buffers) {
            visitError = {};
            std::size_t size = 0;
            for (const auto buffer : beast::buffers_range_ref(buffers)) {
                out.append(static_cast<const char*>(buffer.data()), buffer.size());
                size += buffer.size();
            }
            serializer.consume(size);
        });
    } while (!ec && !serializer.is_done());
    return out;
}

}  // namespace

struct Http::Connection {
    asio::io_context io;
    tcp::socket socket{io};
    std::string host;
    std::uint16_t port = 0;
    beast::flat_buffer buffer;
    bool closedByServer = false;

    // Runs one asynchronous operation to its end or until the time-out; a time-out closes
    // the socket, which ends the operation. Blocking calls in Asio take no time-out.
    template <class Start>
    beast::error_code RunFor(int timeoutMs, Start start, std::size_t* transferred = nullptr) {
        std::optional<beast::error_code> result;
        start([&](beast::error_code ec, auto&& detail) {
            result = ec;
            if constexpr (std::is_convertible_v<decltype(detail), std::size_t>) {
                if (transferred != nullptr) *transferred = detail;
            }
        });
        io.restart();
        io.run_for(std::chrono::milliseconds(timeoutMs));
        if (result) return *result;
        beast::error_code ignored;
        socket.close(ignored);
        io.restart();
        io.run();
        return asio::error::timed_out;
    }
};

Http::Http(int initialTimeoutMs, int downloadTimeoutMs)
    : timeoutMs_(initialTimeoutMs), downloadTimeoutMs_(downloadTimeoutMs) {
    PrepareRequest();
}

Http::~Http() = default;

void Http::PrepareRequest() {
    // "Host" keeps its place in the order; its value comes from each request's URL.
    headers_ = {
        {"Connection", "keep-alive"},
        {"Content-Type", "application/json;odata=light;charset=utf-8;"},
        {"Cache-control", "no-cache"},
        {"Host", ""},
        {"Accept", "text/html, */*"},
        {"Accept-Charset", "utf-8"},
        {"Accept-Encoding", "gzip, deflate, identity"},
        {"Accept-Language", "pt-BR,pt;q=0.8,en-US;q=0.6,en;q=0.4"},
        {"User-Agent",
         "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
         "Chrome/58.0.3029.96 Safari/537.36"},
    };
}

void Http::UseDownloadTimeouts() {
    timeoutMs_ = downloadTimeoutMs_;
}

bool Http::Get(const std::string& url, BodySink& sink) {
    try {
        const std::optional<HttpUrl> parts = SplitUrl(url);
        if (!parts) return false;
        if (Exchange(*parts, sink)) return true;
    } catch (...) {
        Close();
        return false;
    }
    return false;
}

bool Http::Exchange(const HttpUrl& url, BodySink& sink) {
    if (!Connect(url)) return false;
    if (!Send(RequestBytes(url))) {
        Close();
        return false;
    }
    return Receive(url, sink);
}

bool Http::ConnectionUsable(const HttpUrl& url) const {
    if (!connection_ || !connection_->socket.is_open()) return false;
    if (connection_->host != url.Host || connection_->port != url.Port) return false;
    if (connection_->buffer.size() > 0) return false;
    // Readable while idle means the server closed it or sent bytes nobody asked for: either
    // way the next answer could not be told apart from them.
    pollfd idle{connection_->socket.native_handle(), POLLIN, 0};
    return ::poll(&idle, 1, 0) == 0;
}

bool Http::Connect(const HttpUrl& url) {
    if (ConnectionUsable(url)) return true;
    Close();
    connection_ = std::make_unique<Connection>();
    Connection& c = *connection_;
    std::string lookupHost = url.Host;
    if (lookupHost.size() > 2 && lookupHost.front() == '[' && lookupHost.back() == ']') {
        lookupHost = lookupHost.substr(1, lookupHost.size() - 2);
    }
    beast::error_code ec;
    tcp::resolver resolver(c.io);
    const auto endpoints =
        resolver.resolve(lookupHost, std::to_string(url.Port), tcp::resolver::numeric_service, ec);
    if (ec) return false;
    ec = c.RunFor(timeoutMs_, [&](auto handler) {
        asio::async_connect(c.socket, endpoints,
                            [handler](beast::error_code e, const tcp::endpoint&) mutable {
                                handler(e, std::size_t{0});
                            });
    });
    if (ec) {
        Close();
        return false;
    }
    // Each request goes out in one write; without this, Nagle and delayed ACK hold a reused
    // connection's request back for about 40 ms.
    c.socket.set_option(tcp::no_delay(true), ec);
    c.host = url.Host;
    c.port = url.Port;
    return true;
}

std::string Http::RequestBytes(const HttpUrl& url) const {
    http::request<http::empty_body> request{http::verb::get, url.Target, 11};
    for (const auto& [name, value] : headers_) {
        request.insert(name, name == "Host" ? url.HostField() : value);
    }
    const std::string cookie = cookies_.CookieLine(url.Host, url.Path());
    if (!cookie.empty()) request.insert("Cookie", cookie);
    return Serialize(request);
}

bool Http::Send(const std::string& bytes) {
    Connection& c = *connection_;
    const beast::error_code ec = c.RunFor(timeoutMs_, [&](auto handler) {
        asio::async_write(c.socket, asio::buffer(bytes), handler);
    });
    return !ec;
}

bool Http::ReadSome() {
    Connection& c = *connection_;
    const auto space = c.buffer.prepare(kReadSize);
    std::size_t received = 0;
    const beast::error_code ec = c.RunFor(
        timeoutMs_, [&](auto handler) { c.socket.async_read_some(space, handler); }, &received);
    if (ec == asio::error::eof) c.closedByServer = true;
    if (ec) return false;
    c.buffer.commit(received);
    return true;
}

namespace {

// Feeds buffered bytes to the parser, reading more whenever it needs them, until done()
// holds. A read that fails (time-out, reset, end of stream) ends with false, except that the
// end of stream completes a body that runs until the server closes the connection.
template <class ReadMore, class Done>
bool Parse(ResponseParser& parser, beast::flat_buffer& buffer, ReadMore readMore, Done done,
           const bool& closedByServer) {
    while (!done()) {
        beast::error_code ec;
        std::size_t used = 0;
        if (buffer.size() > 0) {
            used = parser.put(buffer.data(), ec);
            buffer.consume(used);
            if (ec && ec != http::error::need_more) return false;
            if (done()) break;
        }
        if (buffer.size() > 0 && used > 0 && !ec) continue;
        if (!readMore()) {
            if (!closedByServer || !parser.is_header_done()) return false;
            parser.put_eof(ec);
            return !ec;
        }
    }
    return true;
}

}  // namespace

bool Http::Receive(const HttpUrl& url, BodySink& sink) {
    Connection& c = *connection_;
    auto readMore = [this] { return ReadSome(); };
    std::optional<ResponseParser> parser;
    // Interim 100 answers are skipped with their headers; the real answer follows.
    do {
        parser.emplace();
        parser->header_limit(kHeaderLimit);
        // No limit here: sinks bound what they keep. (Boost 1.74 compares a Content-Length
        // against boost::none as "over the limit", so the largest value stands for none.)
        parser->body_limit(std::numeric_limits<std::uint64_t>::max());
        if (!Parse(
                *parser, c.buffer, readMore, [&] { return parser->is_header_done(); },
                c.closedByServer)) {
            Close();
            return false;
        }
    } while (parser->get().result_int() == 100);

    const auto& response = parser->get();
    if (response.result_int() / 100 == 1) {
        Close();  // another interim answer: what follows it is not ours to read
        return false;
    }
    for (const auto& field : response) {
        if (beast::iequals(field.name_string(), "Set-Cookie") ||
            beast::iequals(field.name_string(), "Set-Cookie2")) {
            cookies_.Store(std::string(field.value()), url.Host, url.Path());
        }
    }

    // A failed answer's body is read and thrown away so that the connection stays usable.
    const bool success = IsSuccess(response);
    DiscardSink discard;
    const beast::string_view coding = response[http::field::content_encoding];
    ContentDecoder decoder(success ? ContentDecoder::CodingOf({coding.data(), coding.size()})
                                   : ContentDecoder::Coding::Identity,
                           success ? sink : static_cast<BodySink&>(discard));
    parser->get().body().sink = &decoder;
    if (!Parse(
            *parser, c.buffer, readMore, [&] { return parser->is_done(); }, c.closedByServer) ||
        !decoder.Finish()) {
        Close();
        return false;
    }
    if (c.closedByServer || parser->need_eof() || AsksToClose(response)) Close();
    return success;
}

void Http::Close() {
    connection_.reset();
}

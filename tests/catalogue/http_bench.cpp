// 200 sequential keep-alive GETs against the loopback test server: shows that a reused
// connection answers without the ~40 ms Nagle/delayed-ACK stall.
#include <benchmark/benchmark.h>

#include "catalogue/http.h"
#include "tests/support/raw_http_server.h"

namespace {

// Counts body bytes without keeping them, so the timing covers the exchange rather than string
// growth; returning true lets every transfer run to its end.
class CountingSink : public BodySink {
public:
    bool Append(std::string_view bytes) override {
        size += bytes.size();
        return true;
    }
    std::size_t size = 0;
};

void BM_KeepAliveGets(benchmark::State& state) {
    RawHttpServer server;
    const std::string answer =
        RawHttpServer::AnswerBytes(200, "Ok\r\nabc\r\nJogo A\r\nabc.png\r\n");
    server.SetHandler([&](const RawHttpServer::Request&) { return RawHttpServer::Raw(answer); });
    Http http;
    const std::string url = server.Origin() + "/catalogo/plrlstjog.php";
    // Each benchmark iteration sends 200 GETs through one Http object, so the connections counter
    // shows how many of those requests shared a connection.
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            http.PrepareRequest();
            CountingSink sink;
            if (!http.Get(url, sink)) state.SkipWithError("request failed");
            benchmark::DoNotOptimize(sink.size);
        }
    }
    // Read after all iterations: when keep-alive reuse holds, the connections counter stays far
    // below the requests counter.
    state.counters["connections"] = server.Connections();
    state.counters["requests"] = static_cast<double>(server.Requests().size());
}
BENCHMARK(BM_KeepAliveGets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

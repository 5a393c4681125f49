#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalogue/body_sink.h"

// Undoes a gzip or deflate Content-Encoding on the way to a sink; any other coding passes
// the bytes through as they arrive.
class ContentDecoder : public BodySink {
public:
    enum class Coding { Identity, Gzip, Deflate };

    // "gzip"/"x-gzip" and "deflate" (trimmed, any case); everything else is Identity.
    static Coding CodingOf(std::string_view contentEncoding);

    ContentDecoder(Coding coding, BodySink& out);
    ~ContentDecoder();
    ContentDecoder(const ContentDecoder&) = delete;
    ContentDecoder& operator=(const ContentDecoder&) = delete;

    // False for corrupt compressed data or when the sink refuses.
    bool Append(std::string_view bytes) override;
    // False when a compressed stream ended before its end mark.
    bool Finish();

private:
    struct Stream;
    bool Start(int windowBits);
    bool Inflate(std::string_view bytes);

    Coding coding_;
    BodySink& out_;
    std::unique_ptr<Stream> stream_;
    std::string pending_;  // deflate: the first two bytes tell zlib-wrapped from raw
    bool ended_ = false;
};

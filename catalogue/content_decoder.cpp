#include "catalogue/content_decoder.h"
#include "catalogue/ascii_text.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>

struct ContentDecoder::Stream {
    z_stream z{};
    bool initialised = false;
    ~Stream() {
        if (initialised) inflateEnd(&z);
    }
};

namespace {

// A zlib header: compression method 8 and a check value that makes the pair divisible by 31.
bool LooksLikeZlibHeader(unsigned char first, unsigned char second) {
    return (first & 0x0F) == 8 && (first * 256 + second) % 31 == 0;
}

constexpr int kGzipOrZlib = 15 + 32;  // auto-detects the gzip or zlib wrapper
constexpr int kZlib = 15;
constexpr int kRawDeflate = -15;

}  // namespace

ContentDecoder::Coding ContentDecoder::CodingOf(std::string_view contentEncoding) {
    const std::string coding = AsciiLowered(TrimmedBlanks(contentEncoding));
    if (coding == "gzip" || coding == "x-gzip") return Coding::Gzip;
    if (coding == "deflate") return Coding::Deflate;
    return Coding::Identity;
}

ContentDecoder::ContentDecoder(Coding coding, BodySink& out)
    : coding_(coding), out_(out), stream_(std::make_unique<Stream>()) {}

ContentDecoder::~ContentDecoder() = default;

bool ContentDecoder::Start(int windowBits) {
    if (inflateInit2(&stream_->z, windowBits) != Z_OK) return false;
    stream_->initialised = true;
    return true;
}

bool ContentDecoder::Append(std::string_view bytes) {
    if (coding_ == Coding::Identity) return out_.Append(bytes);
    if (stream_->initialised) return Inflate(bytes);
    if (coding_ == Coding::Gzip) return Start(kGzipOrZlib) && Inflate(bytes);
    // Servers send "deflate" both zlib-wrapped and raw; the first two bytes tell which.
    pending_.append(bytes);
    if (pending_.size() < 2) return true;
    const bool wrapped = LooksLikeZlibHeader(static_cast<unsigned char>(pending_[0]),
                                             static_cast<unsigned char>(pending_[1]));
    const std::string first = std::move(pending_);
    pending_.clear();
    return Start(wrapped ? kZlib : kRawDeflate) && Inflate(first);
}

bool ContentDecoder::Inflate(std::string_view bytes) {
    z_stream& z = stream_->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    std::array<char, 16384> chunk;
    do {
        z.next_out = reinterpret_cast<Bytef*>(chunk.data());
        z.avail_out = static_cast<uInt>(chunk.size());
        const int status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) return false;
        const std::size_t produced = chunk.size() - z.avail_out;
        if (produced > 0 && !out_.Append(std::string_view(chunk.data(), produced))) return false;
        if (status == Z_STREAM_END) ended_ = true;
        if (status == Z_BUF_ERROR) break;  // nothing more until further input arrives
    } while (!ended_ && (z.avail_in > 0 || z.avail_out == 0));
    // Bytes after the end of the compressed stream are not part of the content.
    return true;
}

bool ContentDecoder::Finish() {
    if (coding_ == Coding::Identity) return true;
    if (!pending_.empty() || !stream_->initialised) {
        // A body of fewer than two bytes (or none at all): an empty body is empty content.
        return pending_.empty();
    }
    return ended_;
}

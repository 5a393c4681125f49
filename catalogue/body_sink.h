#pragma once

#include <string_view>

// Where a response body goes, piece by piece, as it arrives.
class BodySink {
public:
    virtual ~BodySink() = default;
    // False stops the exchange as a failure (too large, write error).
    virtual bool Append(std::string_view bytes) = 0;
};

// Takes a body and keeps nothing of it.
class DiscardSink : public BodySink {
public:
    bool Append(std::string_view) override { return true; }
};

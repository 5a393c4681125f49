#pragma once

#include <string>

// The catalogue's request URLs. The prefix and file name go in as they stand: nothing is
// percent-encoded.
std::string GameListUrl(const std::string& catalogueBaseUrl);
std::string GameDetailsUrl(const std::string& catalogueBaseUrl, const std::string& prefix);
std::string GameFileListUrl(const std::string& catalogueBaseUrl, const std::string& prefix);

// filesBaseUrl + prefix + "/" + fileName, with bytes <= 32 removed from both ends of the
// whole URL.
std::string GameFileUrl(const std::string& filesBaseUrl, const std::string& prefix,
                        const std::string& fileName);

/*
 * Builds the catalogue's request URLs by plain concatenation onto the given base, so the base must
 * already end with its separator: nothing is inserted between it and the script name. Only the
 * game-file URL is trimmed.
 */
#include "catalogue/requests.h"

std::string GameListUrl(const std::string& catalogueBaseUrl) {
    return catalogueBaseUrl + "plrlstjog.php";
}

std::string GameDetailsUrl(const std::string& catalogueBaseUrl, const std::string& prefix) {
    return catalogueBaseUrl + "plrddsjog.php?Jog=" + prefix;
}

std::string GameFileListUrl(const std::string& catalogueBaseUrl, const std::string& prefix) {
    return catalogueBaseUrl + "plrarqjog.php?Pfx=" + prefix;
}

std::string GameFileUrl(const std::string& filesBaseUrl, const std::string& prefix,
                        const std::string& fileName) {
    const std::string url = filesBaseUrl + prefix + "/" + fileName;
    // Every byte up to 32 counts, space included. The cast keeps bytes 0x80 and above, which are
    // negative as signed char, from being trimmed.
    auto isBlankOrControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t first = 0;
    std::size_t last = url.size();
    while (first < last && isBlankOrControl(url[first])) ++first;
    while (last > first && isBlankOrControl(url[last - 1])) --last;
    return url.substr(first, last - first);
}

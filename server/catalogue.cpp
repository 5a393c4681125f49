/*
 * Binary searches over the catalogue's vectors: HasFile needs files kept in sorted order, and
 * FindGame needs games sorted by prefix, as ReadCatalogue builds them.
 */
#include "catalogue.h"

#include <algorithm>

namespace orvantis::server {

bool GameEntry::HasFile(std::string_view name) const {
    return std::binary_search(files.begin(), files.end(), name);
}

const GameEntry* Catalogue::FindGame(std::string_view prefix) const {
    const auto it =
        std::lower_bound(games.begin(), games.end(), prefix,
                         [](const GameEntry& g, std::string_view p) { return g.prefix < p; });
    return (it != games.end() && it->prefix == prefix) ? &*it : nullptr;
}

}  // namespace orvantis::server

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue.h"

namespace orvantis::server {

// One fault of a catalogue folder, with where it is.
struct CatalogueProblem {
    std::filesystem::path file;
    int line = 0;  // 0: the file or folder as a whole
    std::string message;

    // "FILE:LINE: MESSAGE", or "FILE: MESSAGE" without a line.
    std::string ToString() const;
};

struct CatalogueReadResult {
    Catalogue catalogue;
    std::vector<CatalogueProblem> problems;  // empty when the catalogue can be served
};

// Reads and checks a whole catalogue folder: one subfolder per game, named by
// its prefix, holding jogo.ini and the game's files. Every problem found is
// reported, not only the first, so a publisher fixes them in one round.
CatalogueReadResult ReadCatalogue(const std::filesystem::path& folder);

}  // namespace orvantis::server

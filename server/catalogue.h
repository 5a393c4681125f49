#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvantis::server {

// The metadata file of every game folder; it is never listed nor served.
inline constexpr std::string_view kMetadataFileName = "jogo.ini";

// The player keeps a table of 81 thumbnails.
inline constexpr size_t kMaxGames = 81;

// One game as the server answers for it. Texts are already Windows-1252.
struct GameEntry {
    std::string prefix;
    std::filesystem::path folder;
    std::string title;
    std::string thumbnail;
    std::string cover;
    // RRGGBB, in the order the details answer sends them: title, description,
    // details panel, prompt line.
    std::array<std::string, 4> colours;
    std::array<std::string, 4> screenshots;
    std::string description;
    // Every regular file of the folder but the metadata, sorted by byte value.
    std::vector<std::string> files;

    bool HasFile(std::string_view name) const;
};

// A validated catalogue, read once at start; games are sorted by prefix.
struct Catalogue {
    std::filesystem::path folder;
    std::vector<GameEntry> games;

    // Exact match: the player sends the prefix as the game list spelled it.
    const GameEntry* FindGame(std::string_view prefix) const;
};

}  // namespace orvantis::server

#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace server_test {

// The lines of a valid jogo.ini, by key; tests change or drop entries.
std::map<std::string, std::string> ValidMetadata();

// Writes a game folder `prefix` under `root`: the metadata (keys in a fixed
// order, so line numbers are known: title is line 1, description line 2, ...)
// and the files it names, plus historia.txt.
void WriteGame(const std::filesystem::path& root, const std::string& prefix,
               const std::map<std::string, std::string>& metadata = ValidMetadata());

// The line of `key` in a jogo.ini written by WriteGame with every key.
int MetadataLine(const std::string& key);

}  // namespace server_test

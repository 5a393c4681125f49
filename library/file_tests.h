#pragma once

#include <string>

// Existence tests on the file system: a folder never counts as a file and a
// plain file never counts as a folder.
bool FolderExists(const std::string& path);
bool FileExists(const std::string& path);

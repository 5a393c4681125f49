#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvantis::engine {

inline constexpr std::string_view kEngineLogName = "engine.log";

// One line of engine.log: local time (ISO 8601), the working directory and
// the name the engine was started under, separated by tabs.
std::string EngineLogLine(std::string_view time, const std::filesystem::path& workingDir,
                          std::string_view ownName);

// Appends that line to engine.log in `workingDir`, in one write so that two
// engines started at once never mix their lines. Returns false on failure.
bool AppendEngineLog(const std::filesystem::path& workingDir, std::string_view ownName);

}  // namespace orvantis::engine

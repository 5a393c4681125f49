#pragma once

#include <string>
#include <vector>

// The rule every thumbnail name (a game's prefix) must meet: an ASCII
// identifier, unique among the names already given without regard to letter
// case; the empty name is always accepted. Throws with the user-visible text.
void CheckComponentName(const std::string& name, const std::vector<std::string>& namesInUse);

bool IsIdentifier(const std::string& name);

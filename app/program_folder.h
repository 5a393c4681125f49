#pragma once

#include <string>

// The folder part of a path: everything up to and including its last "/"
// ("/opt/orvantis/orvantis" -> "/opt/orvantis/", "/orvantis" -> "/").
std::string FolderOfPath(const std::string& path);

// The folder of the running program's own file, as the system reports it for
// this process, ending with "/". It does not depend on the current directory.
std::string ProgramFolder();

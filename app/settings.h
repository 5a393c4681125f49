#pragma once

#include <functional>
#include <string>

// Everything the window takes from outside. main() passes the values compiled
// in by CMake; tests build a real TForm1 with their own folder, server and
// recorders.
struct Settings {
    // The publisher's addresses; the first two end with "/".
    std::string CatalogueBaseUrl;
    std::string FilesBaseUrl;
    std::string DonationUrl;

    // Folder of the program, ending with "/". Empty: the running binary's own folder.
    std::string BaseDir;

    // Empty: ask the system whether a connection is up.
    std::function<bool()> IsOnline;

    // Hands a URL or a non-executable file to the desktop's handler.
    // Empty: the desktop's own handler (QDesktopServices).
    std::function<void(const std::string& target)> OpenWithDesktop;

    // Shows the standard error report. Empty: a modal message box.
    std::function<void(const std::string& caption, const std::string& message)> ShowError;

    // Connect and read time-outs: the first until the first download of the
    // run, the second from then on.
    int InitialTimeoutMs = 30000;
    int DownloadTimeoutMs = 5000;

    // The values compiled into the program.
    static Settings Compiled();
};

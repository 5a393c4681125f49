#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "catalogue/color.h"
#include "catalogue/http.h"

// The window's parts of a text request. Empty hooks are skipped; an empty IsOnline counts as
// online.
struct FetchHooks {
    std::function<void(TColor)> SetLamp;  // set the lamp's fill and repaint it at once
    std::function<void()> ProcessMessages;
    std::function<bool()> IsOnline;
};

// Texts returned in place of an answer (Windows-1252).
inline constexpr const char* kTryAgainText = "Tente novamente!";
inline constexpr const char* kNoConnectionText = "Sem conex\xE3o!!!";

// Larger text answers are a failure.
inline constexpr std::size_t kMaxTextAnswer = 16u * 1024u * 1024u;

// Lamp lime, PrepareRequest, message point, online check, GET, lamp maroon. Returns the body
// byte for byte, kTryAgainText for any failure, or kNoConnectionText when offline (no request
// is sent and the lamp stays lime). Never throws.
std::string FetchText(Http& http, const std::string& url, const FetchHooks& hooks);

// The window's parts of a file download. GamePrefix and GameDir are read after the message
// point, where a handler may have changed them. GameDir ends with "/".
struct DownloadHooks {
    std::function<void()> ProcessMessages;
    std::function<std::string()> GamePrefix;
    std::function<std::string()> GameDir;
    std::string FilesBaseUrl;
};

// Fetches FilesBaseUrl + GamePrefix + "/" + fileName (trimmed of bytes <= 32 at both ends)
// and stores the body as GameDir + fileName (untrimmed). The body streams into a temporary
// file in GameDir that is renamed into place only when complete and removed on any failure.
// Switches the client to the download time-outs for the rest of the run. Refuses, without a
// request, an absolute name, a ".." component, a NUL byte, the engine copy's name
// GamePrefix + ".exe" in any letter case, and for the empty prefix the engine "game.zpp". Returns true when the file was written. Never
// throws.
bool DownloadFile(Http& http, const std::string& fileName, const DownloadHooks& hooks);

// The engine beside the program; with the empty prefix the game folder is the program folder.
inline constexpr const char* kEngineFileName = "game.zpp";

// The refusal rule of DownloadFile, on its own.
bool IsRefusedFileName(const std::string& fileName, const std::string& gamePrefix);

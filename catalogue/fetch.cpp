#include "catalogue/fetch.h"
#include "catalogue/ascii_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <random>

#include "catalogue/requests.h"

namespace {

// Collects a text answer; refuses to grow past the limit.
class TextSink : public BodySink {
public:
    explicit TextSink(std::size_t limit) : limit_(limit) {}
    bool Append(std::string_view bytes) override {
        if (bytes.size() > limit_ - text_.size()) return false;
        text_.append(bytes);
        return true;
    }
    std::string Take() { return std::move(text_); }

private:
    std::size_t limit_;
    std::string text_;
};

// A file in the game folder that receives a download and becomes the real file only when
// the whole body has arrived; until then it is removed on every way out, so a file that
// exists under its real name is always whole.
class TemporaryFile : public BodySink {
public:
    explicit TemporaryFile(const std::string& dir) {
        static std::atomic<unsigned> counter{0};
        std::random_device random;
        for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
            path_ = dir + ".download-" + std::to_string(::getpid()) + "-" +
                    std::to_string(counter++) + "-" + std::to_string(random());
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        created_ = fd_ >= 0;
    }
    ~TemporaryFile() override {
        if (fd_ >= 0) ::close(fd_);
        if (created_ && !committed_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    bool Append(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    // Closes the file and renames it into place, replacing a file of that name.
    bool CommitAs(const std::string& target) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return false;
        if (std::rename(path_.c_str(), target.c_str()) != 0) return false;
        committed_ = true;
        return true;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool committed_ = false;
};

}  // namespace

std::string FetchText(Http& http, const std::string& url, const FetchHooks& hooks) {
    try {
        if (hooks.SetLamp) hooks.SetLamp(clLime);
        http.PrepareRequest();
        if (hooks.ProcessMessages) hooks.ProcessMessages();
        if (hooks.IsOnline && !hooks.IsOnline()) return kNoConnectionText;
        TextSink answer(kMaxTextAnswer);
        std::string result = http.Get(url, answer) ? answer.Take() : kTryAgainText;
        if (hooks.SetLamp) hooks.SetLamp(clMaroon);
        return result;
    } catch (...) {
        return kTryAgainText;
    }
}

bool IsRefusedFileName(const std::string& fileName, const std::string& gamePrefix) {
    if (fileName.find('\0') != std::string::npos) return true;
    if (!fileName.empty() && fileName.front() == '/') return true;
    // Compare the engine copy's name on the path as the file system sees it ("./x.exe" is
    // x.exe), so that a downloaded file can never replace the program that gets started.
    std::string normalised;
    std::size_t start = 0;
    while (start <= fileName.size()) {
        const std::size_t slash = std::min(fileName.find('/', start), fileName.size());
        const std::string component = fileName.substr(start, slash - start);
        if (component == "..") return true;
        if (!component.empty() && component != ".") {
            if (!normalised.empty()) normalised += '/';
            normalised += component;
        }
        start = slash + 1;
    }
    if (EqualsIgnoringCase(normalised, gamePrefix + ".exe")) return true;
    // The empty prefix's folder is the program folder itself, where the engine lies.
    return gamePrefix.empty() && EqualsIgnoringCase(normalised, kEngineFileName);
}

bool DownloadFile(Http& http, const std::string& fileName, const DownloadHooks& hooks) {
    try {
        http.PrepareRequest();
        http.UseDownloadTimeouts();
        if (hooks.ProcessMessages) hooks.ProcessMessages();
        const std::string prefix = hooks.GamePrefix ? hooks.GamePrefix() : std::string();
        const std::string dir = hooks.GameDir ? hooks.GameDir() : std::string();
        if (IsRefusedFileName(fileName, prefix)) return false;
        const std::string url = GameFileUrl(hooks.FilesBaseUrl, prefix, fileName);
        TemporaryFile file(dir);
        if (!file.IsOpen()) {
            // The request still goes out; the answer has nowhere to go and the download
            // fails when it saves, as it would into a folder that cannot be written.
            DiscardSink discard;
            http.Get(url, discard);
            return false;
        }
        if (!http.Get(url, file)) return false;
        return file.CommitAs(dir + fileName);
    } catch (...) {
        return false;
    }
}

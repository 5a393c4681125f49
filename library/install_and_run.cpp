// Installing the selected game's files and starting it with the engine.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "app/form1.h"
#include "app/gauge.h"
#include "app/shape.h"
#include "catalogue/color.h"
#include "catalogue/fetch.h"
#include "catalogue/line_list.h"
#include "catalogue/requests.h"
#include "library/file_tests.h"
#include "library/io_error.h"

namespace {

// The copy is the program that gets started: whoever may read the engine may
// run its copy, whatever run permission the engine file itself carries.
mode_t RunnableMode(mode_t engineMode) {
    const mode_t permissions = engineMode & 0777;
    return permissions | ((permissions & 0444) >> 2);
}

// Closes its descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool CopyBytes(int in, int out) {
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got == 0) return true;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            done += put;
        }
    }
}

// Copies through a temporary file in the target's folder, then renames it
// over the target: a copy that is still running (the game started a moment
// ago) is replaced without "text file busy", and a half-written copy is never
// left under the target's name.
bool CopyFileReplacing(const std::string& source, const std::string& target) {
    const Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (in.Get() < 0 || ::fstat(in.Get(), &info) != 0) return false;
    std::string temporary = target + ".XXXXXX";
    Descriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (out.Get() < 0) return false;
    const bool written = CopyBytes(in.Get(), out.Get()) &&
                         ::fchmod(out.Get(), RunnableMode(info.st_mode)) == 0 && out.Close();
    if (written && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace

void TForm1::ImagemClick() { InstallAndRun(); }

void TForm1::InstallAndRun() {
    if (GamePrefix.empty()) return;
    EnsureGameDir();
    const LineList lines = SplitLines(FetchText(GameFileListUrl(settings.CatalogueBaseUrl, GamePrefix)));
    if (!AnswerIsOk(lines)) return;

    G1->SetProgress(0);
    G1->SetMaxValue(lines.Count() - 1);
    G1->show();
    Led->SetBrushColor(clRed);
    for (int i = 1; i < lines.Count(); ++i) {
        FetchIfMissing(lines.Line(i));
        G1->AddProgress(1);
        ProcessMessages();
    }
    G1->hide();
    Led->SetBrushColor(clMaroon);

    if (FileExists(BaseDir + kEngineFileName)) {
        CopyEngine(BaseDir + kEngineFileName, GameDir + GamePrefix + ".exe");
    }
    ProcessMessages();
    ChangeDirectory(GameDir);
    OpenDocument(GamePrefix + ".exe", "");
    ChangeDirectory(BaseDir);
}

// The copy always carries run permission; the outcome is not examined:
// whatever lies at the target is opened.
void TForm1::CopyEngine(const std::string& source, const std::string& target) {
    CopyFileReplacing(source, target);
}

#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QObject>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"

class PictureControl;

// Records the shows and hides of one widget, in order ("show", "hide").
class VisibilityRecorder : public QObject {
public:
    explicit VisibilityRecorder(QWidget* watched);
    const std::vector<std::string>& Changes() const { return changes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::string> changes_;
};

// A real TForm1 on the offscreen platform with a temporary BaseDir that holds a test engine
// "game.zpp": a shell script that appends its working directory and the name it was started
// under to a log outside BaseDir. The message box, the desktop's opener and the online check
// are replaced by recorders.
class LibraryFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and shows the window for a server at `origin` ("http://127.0.0.1:<port>").
    void OpenWindow(const std::string& origin);
    TForm1& Form() { return *form_; }
    // Ends the window and with it the client's open connection.
    void CloseWindow() { form_.reset(); }

    std::string BaseDir() const;
    std::string GameFolder(const std::string& prefix) const { return BaseDir() + prefix; }
    std::string EnginePath() const { return BaseDir() + "game.zpp"; }
    // Where the test engine writes its lines, outside BaseDir.
    std::string EngineLogPath() const { return aux_.path().toStdString() + "/engine.log"; }
    // The engine log line of a start of `prefix`'s engine copy in its game folder.
    std::string EngineLineFor(const std::string& prefix) const;

    // Real clicks on the controls.
    void ClickOpeningPicture();
    void ClickThumbnail(const std::string& name);
    void ClickCover();
    // A left press and release delivered to `control` directly, as a click queued while an
    // operation ran reaches it at a message point.
    static void DeliverClick(QWidget* control);

    // The thumbnail named `name` among the children of Sbx, or null.
    PictureControl* Thumbnail(const std::string& name) const;
    std::vector<std::string> ThumbnailNames() const;

    // Lines of the engine log.
    std::vector<std::string> EngineLog() const;
    // Waits, with a deadline, for at least `count` lines in the engine log.
    bool WaitForEngineLines(std::size_t count) const;

    // Every file below BaseDir, as paths relative to it, sorted.
    std::vector<std::string> FilesBelowBaseDir() const;

    static std::string ReadFile(const std::string& path);
    static void WriteFile(const std::string& path, const std::string& bytes);
    // A picture of one colour in `format` ("PNG", "BMP", "JPG").
    static std::string PictureBytes(int width, int height, const char* format);

    bool online_ = true;
    std::vector<std::string> errors_;  // messages of the error reports
    std::vector<std::string> opened_;  // what went to the desktop's opener

private:
    std::string startDir_;  // an installation leaves the process in BaseDir
    QTemporaryDir base_;
    QTemporaryDir aux_;  // the engine log lives here, outside BaseDir
    std::unique_ptr<TForm1> form_;
};

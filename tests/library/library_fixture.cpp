/*
 * Implements the shared fixture. SetUp checks the two temporary folders and writes an executable
 * test engine into BaseDir. OpenWindow points the form's settings at the given server and at the
 * fixture's recorders. The other helpers click controls, find thumbnails, and read the engine log
 * and files. TearDown destroys the form before returning to the directory saved in SetUp.
 */
#include "tests/library/library_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/page_control.h"
#include "app/picture_control.h"
#include "app/scroll_panel.h"

namespace {

constexpr int kDeadlineMs = 10000;

}  // namespace

VisibilityRecorder::VisibilityRecorder(QWidget* watched) {
    watched->installEventFilter(this);
}

bool VisibilityRecorder::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show) changes_.push_back("show");
    if (event->type() == QEvent::Hide) changes_.push_back("hide");
    // Returning false lets the event reach the widget; the recorder only watches.
    return false;
}

void LibraryFixture::SetUp() {
    ASSERT_TRUE(base_.isValid());
    ASSERT_TRUE(aux_.isValid());
    // Saved because an installation leaves the process inside BaseDir, and TearDown must return
    // here.
    startDir_ = QDir::currentPath().toStdString();
    WriteFile(EnginePath(),
              "#!/bin/sh\nprintf '%s\\t%s\\n' \"$PWD\" \"$0\" >> '" + EngineLogPath() + "'\n");
    ASSERT_EQ(::chmod(EnginePath().c_str(), 0755), 0);
}

void LibraryFixture::TearDown() {
    // The form goes first, so its connection and any work in BaseDir end before the directory
    // changes back.
    form_.reset();
    if (!startDir_.empty()) {
        EXPECT_EQ(::chdir(startDir_.c_str()), 0);
    }
}

void LibraryFixture::OpenWindow(const std::string& origin) {
    Settings settings;
    // All three URLs share the test server's origin; the list request becomes
    // "<origin>/catalogo/plrlstjog.php".
    settings.CatalogueBaseUrl = origin + "/catalogo/";
    settings.FilesBaseUrl = origin + "/jogos/";
    settings.DonationUrl = origin + "/help/doacbr.htm";
    settings.BaseDir = BaseDir();
    // Captures the fixture, so a test can change online_ after the window is open.
    settings.IsOnline = [this] { return online_; };
    settings.OpenWithDesktop = [this](const std::string& target) { opened_.push_back(target); };
    settings.ShowError = [this](const std::string&, const std::string& message) {
        errors_.push_back(message);
    };
    form_ = std::make_unique<TForm1>(std::move(settings));
    form_->show();
    // Waits until the offscreen window is exposed, so the clicks that follow reach a shown widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
}

std::string LibraryFixture::BaseDir() const {
    return base_.path().toStdString() + "/";
}

std::string LibraryFixture::EngineLineFor(const std::string& prefix) const {
    // For "abc" with BaseDir "/t/", gives "/t/abc\t/t/abc/abc.exe", which matches what the test
    // engine writes when its copy starts.
    return GameFolder(prefix) + "\t" + GameFolder(prefix) + "/" + prefix + ".exe";
}

void LibraryFixture::ClickOpeningPicture() {
    QTest::mouseClick(form_->Image1, Qt::LeftButton);
}

void LibraryFixture::ClickThumbnail(const std::string& name) {
    PictureControl* thumb = Thumbnail(name);
    ASSERT_NE(thumb, nullptr) << name;
    QTest::mouseClick(thumb, Qt::LeftButton);
}

void LibraryFixture::ClickCover() {
    QTest::mouseClick(form_->Imagem, Qt::LeftButton);
}

void LibraryFixture::DeliverClick(QWidget* control) {
    // Clicks at the control's centre, mapped to global coordinates for the event.
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    const QPointF global = control->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once, inside whatever loop is running, so a click posted from the
    // event queue lands while the operation is still running.
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

PictureControl* LibraryFixture::Thumbnail(const std::string& name) const {
    for (PictureControl* thumb :
         form_->Sbx->Content()->findChildren<PictureControl*>(Qt::FindDirectChildrenOnly)) {
        if (thumb->Name == name) return thumb;
    }
    return nullptr;
}

std::vector<std::string> LibraryFixture::ThumbnailNames() const {
    std::vector<std::string> names;
    for (const PictureControl* thumb :
         form_->Sbx->Content()->findChildren<PictureControl*>(Qt::FindDirectChildrenOnly)) {
        names.push_back(thumb->Name);
    }
    return names;
}

std::vector<std::string> LibraryFixture::EngineLog() const {
    std::vector<std::string> lines;
    std::istringstream log(ReadFile(EngineLogPath()));
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
}

bool LibraryFixture::WaitForEngineLines(std::size_t count) const {
    // qWaitFor processes events while it polls, and it gives up after ten seconds.
    return QTest::qWaitFor([&] { return EngineLog().size() >= count; }, kDeadlineMs);
}

std::vector<std::string> LibraryFixture::FilesBelowBaseDir() const {
    std::vector<std::string> files;
    QDirIterator it(base_.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // mid() strips the base path and its separator, leaving paths such as "abc/abc.exe".
        files.push_back(it.next().mid(base_.path().size() + 1).toStdString());
    }
    // Sorted because the iterator's order is not fixed.
    std::sort(files.begin(), files.end());
    return files;
}

std::string LibraryFixture::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as an empty string, which is how an unwritten engine log shows no
    // lines.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void LibraryFixture::WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when the call returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string LibraryFixture::PictureBytes(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The size check in odd_answers_test relies on the picture keeping these exact dimensions,
    // whatever the format.
    image.save(&buffer, format);
    return bytes.toStdString();
}

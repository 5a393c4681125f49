// Installing and starting a game: odd file lists, no connection, clicks queued while an
// installation runs.
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <functional>
#include <ostream>

#include "app/gauge.h"
#include "app/picture_control.h"
#include "app/shape.h"
#include "tests/library/fake_games_fixture.h"

namespace {

constexpr std::uint32_t kMaroon = 0x000080;
constexpr std::uint32_t kLime = 0x00FF00;
// A script different from the test engine, served under names the installation must not fetch; a
// fetched copy would then change abc.exe.
const std::string kEvilEngine = "#!/bin/sh\nexit 0\n";

// One answer to abc's file list, with the bar maximum it leads to and the file requests that must
// follow the list request, in order.
struct FileListCase {
    const char* name;
    std::string answer;
    int files;  // the bar's maximum
    std::vector<std::string> fileRequests;
};

// Makes gtest print a parameter as its case name only.
void PrintTo(const FileListCase& c, std::ostream* os) {
    *os << c.name;
}

class FileListTest : public FakeGamesFixture, public testing::WithParamInterface<FileListCase> {};

TEST_P(FileListTest, FetchesWhatItMayThenCopiesAndStartsTheEngine) {
    catalogue_.SetBody(kAbcFilesUrl, GetParam().answer);
    // The last two names give the targets "/jogos/abc/x" and "/jogos/abc/../x", so a request for
    // either shows in the request list.
    for (const char* name : {"abc.exe", "ABC.EXE", "x", "../x"}) Serve("abc", name, kEvilEngine);
    ShowAbc();
    // Requests up to here come from showing abc; only those after this count belong to the
    // installation.
    const std::size_t before = catalogue_.Targets().size();
    VisibilityRecorder gauge(Form().G1);
    ClickCover();

    EXPECT_EQ(errors_, std::vector<std::string>{});
    // The gauge appears exactly once during the installation and is hidden again when it ends.
    EXPECT_EQ(gauge.Changes(), (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(Form().G1->MaxValue(), GetParam().files);
    // The bar ends full: its progress reaches a maximum equal to the number of name lines after
    // "Ok".
    EXPECT_EQ(Form().G1->Progress(), GetParam().files);
    EXPECT_EQ(Form().Led->BrushColor(), kMaroon);

    std::vector<std::string> requests = catalogue_.Targets();
    // Drops the requests counted before the click, leaving the file list request and then the file
    // downloads.
    requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(before));
    std::vector<std::string> expected = {kAbcFilesUrl};
    expected.insert(expected.end(), GetParam().fileRequests.begin(), GetParam().fileRequests.end());
    EXPECT_EQ(requests, expected);

    // The engine copy comes from game.zpp and is what starts, in the game folder.
    EXPECT_EQ(ReadFile(GameFolder("abc") + "/abc.exe"), ReadFile(EnginePath()));
    // The engine runs apart from the test, so its log line is polled for.
    ASSERT_TRUE(WaitForEngineLines(1));
    EXPECT_EQ(EngineLog(), std::vector<std::string>{EngineLineFor("abc")});
    // Nothing was written outside the game folders.
    for (const std::string& file : FilesBelowBaseDir()) {
        // rfind(prefix, 0) == 0 tests whether the path starts with that folder.
        EXPECT_TRUE(file == "game.zpp" || file.rfind("abc/", 0) == 0 || file.rfind("xyz/", 0) == 0)
            << file;
    }
}

// In EmptyLine the blank line counts toward a maximum of 2 and is requested as the folder itself,
// "/jogos/abc/". In the third case all six names count toward the bar, but only historia.txt is
// fetched. The names leading out of the folder, the absolute name and both spellings of the engine
// copy's name are skipped.
INSTANTIATE_TEST_SUITE_P(FileLists, FileListTest,
                         testing::Values(FileListCase{"OkAlone", "Ok\r\n", 0, {}},
                                         FileListCase{"EmptyLine",
                                                      "Ok\r\n\r\nhistoria.txt\r\n",
                                                      2,
                                                      {"/jogos/abc/", "/jogos/abc/historia.txt"}},
                                         FileListCase{"NamesLeavingTheFolderOrNamingTheCopy",
                                                      CrLfText({"Ok", "../x", "abc.exe", "ABC.EXE",
                                                                "./abc.exe", "/x", "historia.txt"}),
                                                      6,
                                                      {"/jogos/abc/historia.txt"}}),
                         [](const testing::TestParamInfo<FileListCase>& info) {
                             // Uses each case's name as the test's suffix.
                             return std::string(info.param.name);
                         });

TEST_F(FakeGamesFixture, CoverBeforeAnyThumbnailDoesNothing) {
    ClickOpeningPicture();
    const std::size_t before = catalogue_.Targets().size();
    // No thumbnail has been clicked yet, so there is no game to install and no request goes out.
    ClickCover();
    EXPECT_EQ(catalogue_.Targets().size(), before);
    EXPECT_FALSE(Form().G1->isVisible());
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(FakeGamesFixture, WithoutConnectionTheCoverStartsNothing) {
    ShowAbc();
    const std::size_t before = catalogue_.Targets().size();
    // IsOnline reads this field at each check, so turning it off after the window opened takes
    // effect on the next click.
    online_ = false;
    VisibilityRecorder gauge(Form().G1);
    ClickCover();

    // The led stays lime when the cover finds no connection, while a finished installation leaves
    // it maroon.
    EXPECT_EQ(Form().Led->BrushColor(), kLime);
    EXPECT_EQ(gauge.Changes(), std::vector<std::string>{});
    EXPECT_FALSE(Form().G1->isVisible());
    EXPECT_EQ(catalogue_.Targets().size(), before);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(GameFolder("abc") + "/abc.exe")));
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// The engine copy is the program that starts: it runs even when the engine file carries no run
// permission, and a script without a "#!" line runs through the shell.
TEST_F(FakeGamesFixture, EngineWithoutRunPermissionOrInterpreterLineStillStarts) {
    // An engine with no "#!" line that logs its directory and name like the fixture's engine.
    WriteFile(EnginePath(), "printf '%s\\t%s\\n' \"$PWD\" \"$0\" >> '" + EngineLogPath() + "'\n");
    // Takes away the execute bits, so only the copy's own mode can let it run.
    ASSERT_EQ(::chmod(EnginePath().c_str(), 0644), 0);
    // An empty file list, so the installation only copies and starts the engine.
    catalogue_.SetBody(kAbcFilesUrl, "Ok\r\n");
    ShowAbc();
    ClickCover();

    struct stat info {};
    ASSERT_EQ(::stat((GameFolder("abc") + "/abc.exe").c_str(), &info), 0);
    // Masking with 0777 drops the file type bits and leaves the permission bits, which the copy
    // must have as 0755.
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    ASSERT_TRUE(WaitForEngineLines(1));
    EXPECT_EQ(EngineLog(), std::vector<std::string>{EngineLineFor("abc")});
}

// A plain file in the way of the game folder: nothing can be stored, and the change into the
// folder fails with the text of its error code; the game is not started.
TEST_F(FakeGamesFixture, GameFolderThatCannotBeMadeReportsTheChangeOfDirectory) {
    WriteFile(GameFolder("xyz"), "a plain file");
    // The details are not Ok, so nothing of xyz is shown, yet the selection still moves to xyz and
    // the cover installs it.
    catalogue_.SetBody(kXyzDetailsUrl, "Erro: jogo desconhecido\r\n");
    catalogue_.SetBody("/catalogo/plrarqjog.php?Pfx=xyz", CrLfText({"Ok", "tela.png"}));
    ClickOpeningPicture();
    ClickThumbnail("xyz");
    // Kept to show that the failed change of directory leaves the process where it was.
    const QString before = QDir::currentPath();
    ClickCover();

    EXPECT_EQ(errors_, std::vector<std::string>{"Invalid filename."});
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_EQ(ReadFile(GameFolder("xyz")), "a plain file");
    EXPECT_EQ(EngineLog(), std::vector<std::string>{});
}

// ---- A click that would start an operation, queued while an installation runs, reaches its
// control at a message point and is ignored there.

struct QueuedClick {
    const char* name;
    std::function<PictureControl*(TForm1&)> control;
};

void PrintTo(const QueuedClick& c, std::ostream* os) {
    *os << c.name;
}

class BusyGuardTest : public FakeGamesFixture, public testing::WithParamInterface<QueuedClick> {};

TEST_P(BusyGuardTest, ClickDuringAnInstallationStartsNothing) {
    // Two files, so a download still follows the one during which the click is queued.
    catalogue_.SetBody(kAbcFilesUrl, CrLfText({"Ok", "historia.txt", "dados.dat"}));
    Serve("abc", "dados.dat", "dados");
    ShowAbc();

    PictureControl* control = GetParam().control(Form());
    int clicksWhileBusy = 0;
    // The wrapper keeps the control's own handler by value and calls it after counting. This
    // counts only clicks that arrive while an operation runs, without changing what the click
    // does.
    control->OnClick = [&, original = control->OnClick] {
        if (Form().OperationRunning()) ++clicksWhileBusy;
        original();
    };
    // The click is queued while the first file is being served.
    catalogue_.OnRequest("/jogos/abc/historia.txt", [control] {
        // The hook runs on the server's thread. The queued call posts the click to the
        // application's event queue, so it reaches the control only when the installation
        // processes messages.
        QMetaObject::invokeMethod(
            qApp, [control] { DeliverClick(control); }, Qt::QueuedConnection);
    });
    ClickCover();

    // Exactly one counted click shows that the queued click arrived during the installation, not
    // after it.
    EXPECT_EQ(clicksWhileBusy, 1);
    EXPECT_EQ(errors_, std::vector<std::string>{});
    EXPECT_EQ(Form().GamePrefix, "abc");
    // With every count at its value from before the click, the click started nothing. The list is
    // not reloaded, xyz's details are not fetched and the file list is not fetched a second time.
    EXPECT_EQ(catalogue_.Count(kListUrl), 1);
    EXPECT_EQ(catalogue_.Count(kXyzDetailsUrl), 0);
    EXPECT_EQ(catalogue_.Count(kAbcFilesUrl), 1);
    // The download after the ignored click still completes, and the engine starts once.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(GameFolder("abc") + "/dados.dat")));
    ASSERT_TRUE(WaitForEngineLines(1));
    EXPECT_EQ(EngineLog(), std::vector<std::string>{EngineLineFor("abc")});
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, BusyGuardTest,
    testing::Values(QueuedClick{"Cover", [](TForm1& form) { return form.Imagem; }},
                    QueuedClick{"OtherThumbnail",
                                [](TForm1& form) {
                                    for (PictureControl* thumb : form.Thumbs) {
                                        if (thumb->Name == "xyz") return thumb;
                                    }
                                    // Yields null when no thumbnail is named "xyz".
                                    return static_cast<PictureControl*>(nullptr);
                                }},
                    QueuedClick{"OpeningPicture", [](TForm1& form) { return form.Image1; }}),
    [](const testing::TestParamInfo<QueuedClick>& info) { return std::string(info.param.name); });

// The close button clicked while files download: the installation finishes and starts the
// game, then the loop ends.
TEST_F(FakeGamesFixture, CloseDuringDownloadsEndsTheRunAfterTheGameStarted) {
    catalogue_.SetBody(kAbcFilesUrl, CrLfText({"Ok", "historia.txt", "dados.dat"}));
    Serve("abc", "dados.dat", "dados");
    ShowAbc();
    const QString copy = QString::fromStdString(GameFolder("abc") + "/abc.exe");
    // Starts as true, so the check fails if the queued close never runs.
    bool copiedBeforeClose = true;
    catalogue_.OnRequest("/jogos/abc/historia.txt", [&] {
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                // Records whether the engine copy exists when the close arrives. It must not,
                // since the copy comes after the downloads.
                copiedBeforeClose = QFile::exists(copy);
                DeliverClick(Form().btFim);
            },
            Qt::QueuedConnection);
    });
    bool installed = false;
    // The click runs inside exec, so the installation, the queued close and the end of the loop
    // all happen within this one run of the loop.
    QTimer::singleShot(0, [&] {
        ClickCover();
        // Set only once ClickCover returns, showing that the installation finished before exec
        // returned.
        installed = true;
    });
    QTimer deadline;  // a missing end fails instead of hanging
    // Exit code 99 tells a stuck loop apart from the normal end with 0.
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    deadline.start(10000);

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(copiedBeforeClose);
    EXPECT_TRUE(installed);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(GameFolder("abc") + "/dados.dat")));
    EXPECT_EQ(ReadFile(GameFolder("abc") + "/abc.exe"), ReadFile(EnginePath()));
    ASSERT_TRUE(WaitForEngineLines(1));
    EXPECT_EQ(EngineLog(), std::vector<std::string>{EngineLineFor("abc")});
}

}  // namespace

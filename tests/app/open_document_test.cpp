/*
 * Checks how TForm1::OpenDocument handles a target: web addresses and existing plain files go to
 * the OpenWithDesktop recorder, missing files are dropped, and an executable script is started as
 * a process. The script writes its working directory into a record file, which the tests poll for;
 * that shows the process starts in the caller's current directory and that a relative name is
 * found there.
 */
#include <sys/stat.h>

#include <QFile>
#include <filesystem>
#include <fstream>

#include "form_fixture.h"

namespace {

class OpenDocumentTest : public FormFixture {
protected:
    // A script that writes its working directory into `record`.
    std::string WriteRecorderScript(const std::string& folder, const std::string& record) {
        const std::string script = folder + "/game.exe";
        // pwd writes into a .part file first, and mv renames it when done, so WaitForFile sees the
        // record only once its line is complete.
        std::ofstream(script) << "#!/bin/sh\npwd > '" << record << ".part'\nmv '" << record
                              << ".part' '" << record << "'\n";
        // Mode 0755 lets the script be run as a program.
        chmod(script.c_str(), 0755);
        return script;
    }

    static std::string ReadLine(const std::string& file) {
        std::ifstream in(file);
        std::string line;
        std::getline(in, line);
        return line;
    }
};

class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::string& to) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(to);
    }
    ~CurrentDirectory() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

// Polls for up to 10 seconds, since the started process runs on its own and its record appears
// later.
bool WaitForFile(const std::string& file) {
    return QTest::qWaitFor([&] { return std::filesystem::exists(file); }, 10000);
}

}  // namespace

TEST_F(OpenDocumentTest, WebAddressGoesToTheDesktop) {
    Form().OpenDocument("http://127.0.0.1:1/help/doacbr.htm", "");
    Form().OpenDocument("HTTPS://example.invalid/a?b=c d", "");
    EXPECT_EQ(opened_, (std::vector<std::string>{"http://127.0.0.1:1/help/doacbr.htm",
                                                 "HTTPS://example.invalid/a?b=c d"}));
}

TEST_F(OpenDocumentTest, ExecutableStartsInTheCurrentDirectoryNotItsOwn) {
    QTemporaryDir gameFolder, workFolder;
    const std::string record = BaseDir() + "cwd.txt";
    const std::string script = WriteRecorderScript(gameFolder.path().toStdString(), record);
    // canonical resolves links in the temporary path, so the comparison with pwd's output does not
    // fail on a linked temporary folder.
    const std::string work = std::filesystem::canonical(workFolder.path().toStdString()).string();
    // Declared after both folders, so the old directory comes back before they are removed.
    CurrentDirectory inside(work);

    Form().OpenDocument(script, "");
    ASSERT_TRUE(WaitForFile(record));
    EXPECT_EQ(ReadLine(record), work);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(OpenDocumentTest, RelativeExecutableIsFoundInTheCurrentDirectory) {
    QTemporaryDir gameFolder;
    const std::string game = std::filesystem::canonical(gameFolder.path().toStdString()).string();
    const std::string record = BaseDir() + "cwd.txt";
    WriteRecorderScript(game, record);
    CurrentDirectory inside(game);

    Form().OpenDocument("game.exe", "");
    ASSERT_TRUE(WaitForFile(record));
    EXPECT_EQ(ReadLine(record), game);
}

TEST_F(OpenDocumentTest, OtherFilesGoToTheDesktopAndMissingOnesAreIgnored) {
    const std::string notes = BaseDir() + "leia-me.txt";
    std::ofstream(notes) << "texto\n";
    // The existing file goes to the recorder; the missing one is neither opened nor reported.
    Form().OpenDocument(notes, "");
    Form().OpenDocument(BaseDir() + "nada.txt", "");
    EXPECT_EQ(opened_, std::vector<std::string>{notes});
}

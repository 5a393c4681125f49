// Game folders beside the program and the fetch of files a folder lacks.
#include <sys/stat.h>

#include "app/form1.h"
#include "library/file_tests.h"

void TForm1::EnsureGameDir() {
    MakeGameFolder();
    SetGameDir();
}

// One level only: its parent is BaseDir, which exists. A plain file in the
// way simply makes the later saves fail, so the outcome is not examined.
void TForm1::MakeGameFolder() {
    const std::string folder = BaseDir + GamePrefix;
    if (!FolderExists(folder)) ::mkdir(folder.c_str(), 0755);
}

void TForm1::SetGameDir() { GameDir = BaseDir + GamePrefix + "/"; }

// A file that is there is used as it is and never fetched again; a failed
// download leaves it missing until the next time its name comes up.
void TForm1::FetchIfMissing(const std::string& fileName) {
    if (FileExists(GameDir + fileName)) return;
    DownloadFile(fileName);
}

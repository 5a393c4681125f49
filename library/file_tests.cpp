/*
 * Tells folders from other paths with stat, which follows symbolic links; a failing stat gives
 * false for both tests.
 */
#include "library/file_tests.h"

#include <sys/stat.h>

bool FolderExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

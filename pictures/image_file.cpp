/*
 * Loads a picture through Qt's image readers, choosing the format only from the file name's
 * extension. The file is opened with fopen on the raw path bytes and lent to QFile without
 * ownership, so the FILE handle closes it after reading. An unknown extension, an open failure or
 * a decode failure gives nullopt.
 */
#include "pictures/image_file.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <cstdio>
#include <memory>

namespace {

// The text after the last dot of the file's name, lower-cased; empty without a dot.
QByteArray ExtensionOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    // A dot in a folder name does not count: /a.b/c gives an empty extension.
    if (dot == std::string::npos || dot < nameStart) return {};
    return QByteArray::fromStdString(path.substr(dot + 1)).toLower();
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<QImage> LoadImageFile(const std::string& path) noexcept {
    try {
        const QByteArray format = ExtensionOf(path);
        // An extension no installed Qt reader handles, or no extension at all, is refused before
        // the file is opened.
        if (format.isEmpty() || !QImageReader::supportedImageFormats().contains(format)) {
            return std::nullopt;
        }
        // Opened by its bytes: names from the catalogue need not be UTF-8.
        const std::unique_ptr<std::FILE, FileCloser> handle(std::fopen(path.c_str(), "rb"));
        if (!handle) return std::nullopt;
        QFile file;
        // DontCloseHandle leaves closing to handle, which is declared before file and reader and
        // so is destroyed after them.
        if (!file.open(handle.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            return std::nullopt;
        }
        QImageReader reader(&file, format);
        // With auto-detection off, content that does not match its extension fails to read instead
        // of being decoded as another format.
        reader.setAutoDetectImageFormat(false);
        QImage picture;
        if (!reader.read(&picture)) return std::nullopt;
        return picture;
    } catch (...) {
        return std::nullopt;
    }
}

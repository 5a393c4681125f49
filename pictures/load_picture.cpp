/*
 * Picks the loaders for a picture by the extension pieces found in its path and hands each decoded
 * picture to a PictureTarget. The PNG loader fills a fresh bitmap or throws; each other loader
 * gives an optional, and only a success reaches the control.
 */
#include "pictures/load_picture.h"

#include <QImage>

#include "pictures/gif.h"
#include "pictures/image_file.h"
#include "pictures/jpeg.h"
#include "pictures/png_unit.h"

namespace {

bool Contains(const std::string& path, const char* piece) {
    return path.find(piece) != std::string::npos;
}

void ShowIfLoaded(const std::optional<QImage>& picture, PictureTarget& control) {
    if (picture) control.SetPicture(*picture);
}

}  // namespace

void LoadPicture(const std::string& gameDir, const std::string& fileName, PictureTarget& control) {
    if (fileName.empty()) {
        control.ClearPicture();
        return;
    }
    const std::string path = gameDir + fileName;
    // A thrown PngError skips every check below, so no later loader runs.
    if (Contains(path, ".png")) {
        QImage bitmap;
        PngUnit::LoadPngToBitmap(path, bitmap);  // its errors go to the caller
        control.SetPicture(bitmap);
    }
    if (Contains(path, ".jpg")) ShowIfLoaded(LoadJpegFile(path), control);
    if (Contains(path, ".bmp")) ShowIfLoaded(LoadImageFile(path), control);
    if (Contains(path, ".gif")) ShowIfLoaded(LoadGifFile(path), control);
}

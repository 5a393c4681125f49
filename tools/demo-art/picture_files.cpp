/*
 * Writes a rendered picture in one of several file formats, converting the pixel format for each
 * kind. The two faded PNG kinds get softened edges first, and indexed output goes through the
 * palette reducer. Qt's image writer handles most kinds, while GIF goes through giflib with a
 * single 256-entry global colour map. Every write failure becomes std::runtime_error.
 */
#include "picture_files.h"

#include "palette.h"

#include <gif_lib.h>

#include <QColor>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace demo_art {
namespace {

// Alpha falls off smoothly over the outer `feather` pixels, with rounded corners.
QImage WithSoftEdges(const QImage& picture, double feather) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const double w = out.width(), h = out.height();
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Distance inside a rounded rectangle whose corner radius is `feather`.
            const double dx = std::max(0.0, feather - std::min(x + 0.5, w - x - 0.5));
            const double dy = std::max(0.0, feather - std::min(y + 0.5, h - y - 0.5));
            const double inside = feather - std::hypot(dx, dy);
            const double a = std::clamp(inside / feather, 0.0, 1.0);
            const double smooth = a * a * (3 - 2 * a);
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]),
                           static_cast<int>(smooth * 255 + 0.5));
        }
    }
    return out;
}

// A quality of -1 leaves Qt's default.
void Save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    if (!image.save(path, format, quality)) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct ColorMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

void SaveGif(const QImage& picture, const QString& path) {
    const QImage indexed = ToIndexed(picture, false);
    // The map is built with 256 entries, so the table is padded with black when the reduced
    // palette is shorter.
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    const auto table = indexed.colorTable();
    for (int i = 0; i < table.size() && i < 256; ++i) {
        colours[i] = GifColorType{static_cast<GifByteType>(qRed(table[i])),
                                  static_cast<GifByteType>(qGreen(table[i])),
                                  static_cast<GifByteType>(qBlue(table[i]))};
    }
    std::unique_ptr<ColorMapObject, ColorMapFree> map(GifMakeMapObject(256, colours.data()));
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(
        EGifOpenFileName(path.toLocal8Bit().constData(), false, &error));
    if (!gif || !map) throw std::runtime_error("cannot write " + path.toStdString());
    EGifSetGifVersion(gif.get(), true);
    // Uses colour resolution 8, background index 0, no interlacing and no local map, so the global
    // map serves the single image.
    bool ok = EGifPutScreenDesc(gif.get(), indexed.width(), indexed.height(), 8, 0, map.get()) ==
                  GIF_OK &&
              EGifPutImageDesc(gif.get(), 0, 0, indexed.width(), indexed.height(), false,
                               nullptr) == GIF_OK;
    // Stops writing at the first failed line.
    for (int y = 0; ok && y < indexed.height(); ++y) {
        ok = EGifPutLine(gif.get(), const_cast<GifPixelType*>(indexed.constScanLine(y)),
                         indexed.width()) == GIF_OK;
    }
    if (!ok) throw std::runtime_error("cannot write " + path.toStdString());
    // Released before closing, so the deleter does not close the file a second time and the close
    // result can be checked. On any earlier throw, the deleter closes the file instead.
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &error) != GIF_OK)
        throw std::runtime_error("cannot finish " + path.toStdString());
    // giflib creates its files readable by the owner only.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther);
}

}  // namespace

QString Extension(PictureKind kind) {
    switch (kind) {
        case PictureKind::Png:
        case PictureKind::PngSoftAlpha:
        case PictureKind::PngPalette:
            return ".png";
        case PictureKind::Jpeg:
        case PictureKind::JpegGrey:
            return ".jpg";
        case PictureKind::Gif:
            return ".gif";
        case PictureKind::Bmp:
            return ".bmp";
    }
    // Reached only for values outside the listed enumerators.
    return {};
}

double FadedEdge(PictureKind kind, QSize size) {
    // Uses 12% of the shorter side, so a 640 x 480 picture fades over 57.6 pixels.
    const bool faded = kind == PictureKind::PngSoftAlpha || kind == PictureKind::PngPalette;
    return faded ? std::min(size.width(), size.height()) * 0.12 : 0;
}

void SavePicture(const QImage& picture, PictureKind kind, const QString& path) {
    const double feather = FadedEdge(kind, picture.size());
    switch (kind) {
        case PictureKind::Png:
            // RGB888 drops alpha for plain PNG, and the same holds for BMP below.
            return Save(picture.convertToFormat(QImage::Format_RGB888), path, "PNG");
        case PictureKind::PngSoftAlpha:
            return Save(WithSoftEdges(picture, feather), path, "PNG");
        case PictureKind::PngPalette:
            // After indexing, pixels below half alpha become fully transparent and the rest
            // opaque. The smooth fade therefore turns into a hard rounded edge along the
            // half-alpha line.
            return Save(ToIndexed(WithSoftEdges(picture, feather), true), path, "PNG");
        case PictureKind::Jpeg:
            return Save(picture.convertToFormat(QImage::Format_RGB32), path, "JPG", 88);
        case PictureKind::JpegGrey:
            return Save(picture.convertToFormat(QImage::Format_Grayscale8), path, "JPG", 88);
        case PictureKind::Gif:
            return SaveGif(picture, path);
        case PictureKind::Bmp:
            return Save(picture.convertToFormat(QImage::Format_RGB888), path, "BMP");
    }
}

}  // namespace demo_art

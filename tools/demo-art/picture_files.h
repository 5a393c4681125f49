#pragma once

#include <QImage>
#include <QString>

namespace demo_art {

// Every picture kind the player reads, so that the demo exercises each decoder.
enum class PictureKind {
    Png,           // 8-bit RGB
    PngSoftAlpha,  // 8-bit RGBA, edges fading out
    PngPalette,    // palette with a transparency chunk (rounded, transparent corners)
    Jpeg,          // colour
    JpegGrey,      // one grey component
    Gif,           // 256-colour palette, written with giflib
    Bmp,           // 24-bit Windows bitmap
};

// The lower-case file ending the player looks for.
QString Extension(PictureKind kind);

// How many pixels along each edge `kind` fades out at `size` (0 for opaque kinds).
double FadedEdge(PictureKind kind, QSize size);

// Writes `picture` (ARGB32, opaque) as `kind`; throws std::runtime_error on failure.
void SavePicture(const QImage& picture, PictureKind kind, const QString& path);

}  // namespace demo_art

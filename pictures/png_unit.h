#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// PngUnit puts a PNG picture onto a bitmap: libpng decodes the file into the
// module's own pixel buffer, then the pixels are composited with their alpha
// over what the bitmap already shows. One picture at a time, on the UI thread.
namespace PngUnit {

// The only error the module raises; what() is the whole message:
// "Error Opening File <path>!" or "Error Reading File!".
class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Module state, shared by all loads; every load starts by clearing it.
// PngPixels holds the rows as libpng delivers them, top row first, without gaps;
// PngRows[i] addresses row i of PngPixels.
extern std::unique_ptr<unsigned char[]> PngPixels;
extern std::unique_ptr<unsigned char*[]> PngRows;
extern std::int32_t PngWidth;
extern std::int32_t PngHeight;
extern std::int32_t PngColorType;
extern std::int32_t PngBytesPerPixel;
extern std::int32_t PngBitDepth;

// Largest picture the module decodes, in pixels.
inline constexpr std::int64_t MaxPngPixels = 100'000'000;

// Decodes fileName into the module state. Throws PngError.
void ReadPngFile(const std::string& fileName);

// Allocates PngPixels and PngRows for PngWidth x PngHeight x PngBytesPerPixel.
void AllocPngBuffers();

// Composites the decoded picture over canvas (Format_BGR888; other formats are
// converted first) with its top-left corner at rect's top-left. The picture
// always covers PngWidth x PngHeight, clipped to the canvas.
void DrawPng(QImage& canvas, const QRect& rect);

// Decodes fileName and composites it over bitmap, sized to the picture first
// (Format_BGR888, white where sizing adds area). On failure the bitmap is
// untouched and PngError is thrown.
void LoadPngToBitmap(const std::string& fileName, QImage& bitmap);

}  // namespace PngUnit

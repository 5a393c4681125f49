#pragma once

// Picture files written by the tests themselves with libpng, libjpeg and giflib.

#include <gif_lib.h>
#include <png.h>

#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

// A PNG as stored: rows holds the packed rows (16-bit samples big-endian).
struct PngPicture {
    int width = 0;
    int height = 0;
    int colorType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    Bytes rows;
    std::vector<png_color> palette;
    Bytes paletteAlpha;                     // tRNS of a palette picture
    std::optional<png_color_16> keyColour;  // tRNS of a grey or RGB picture
    bool interlaced = false;
};

// Packs samples of bitDepth bits (1, 2, 4, 8 or 16), first sample in the high bits.
Bytes Pack(const std::vector<int>& samples, int bitDepth);

void WritePng(const std::string& path, const PngPicture& picture);

// Writes an RGB888 or Grayscale8 picture as a baseline JPEG of quality 95.
void WriteJpeg(const std::string& path, const QImage& picture);

struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Bytes indices;                      // row-major, width x height
    std::vector<GifColorType> colours;  // own colour table; empty: none
    int transparentIndex = -1;          // written in a graphic control block when >= 0
    bool interlaced = false;
};

// Colour tables must have 2, 4, ... 256 entries.
void WriteGif(const std::string& path, int screenWidth, int screenHeight,
              const std::vector<GifColorType>& globalColours, const std::vector<GifFrame>& frames);

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// Colour of pixel (x, y) of a Format_BGR888 bitmap, read from its bytes (blue, green, red).
QRgb BgrPixel(const QImage& bitmap, int x, int y);

// A Format_BGR888 bitmap of one colour.
QImage BgrBitmap(int width, int height, QRgb colour);

// A temporary folder; Path() ends with "/".
class TempFolder {
public:
    std::string Path() const { return dir_.path().toStdString() + "/"; }
    std::string File(const std::string& name) const { return Path() + name; }

private:
    QTemporaryDir dir_;
};

}  // namespace fixtures

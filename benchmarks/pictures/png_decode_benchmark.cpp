// Decode time of a 4096 x 4096 RGBA PNG through LoadPngToBitmap (decode,
// composite on white, two block copies) against a bare libpng decode of the
// same file into a buffer. The ratio of the two is the module's overhead.

#include <benchmark/benchmark.h>
#include <png.h>

#include <QImage>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictures/png_unit.h"
#include "tests/pictures/fixtures.h"

namespace {

constexpr int Side = 4096;

// Smooth colours with a little noise, alpha opaque in the middle, transparent
// at the edges and translucent between: every compositing path is taken.
fixtures::PngPicture Picture() {
    fixtures::PngPicture picture;
    picture.width = picture.height = Side;
    picture.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    picture.rows.resize(std::size_t(Side) * Side * 4);
    std::uint32_t noise = 1;
    std::uint8_t* pixel = picture.rows.data();
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x, pixel += 4) {
            noise = noise * 1664525u + 1013904223u;
            const int edge = std::min(std::min(x, Side - 1 - x), std::min(y, Side - 1 - y));
            pixel[0] = std::uint8_t(x / 16 + (noise >> 29));
            pixel[1] = std::uint8_t(y / 16 + (noise >> 30));
            pixel[2] = std::uint8_t((x + y) / 32);
            pixel[3] = std::uint8_t(edge < 256 ? edge : 255);
        }
    }
    return picture;
}

const std::string& PicturePath() {
    static const fixtures::TempFolder folder;
    static const std::string path = [] {
        const std::string file = folder.File("big.png");
        fixtures::WritePng(file, Picture());
        return file;
    }();
    return path;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct ReadStructs {
    ReadStructs() : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)) {
        info = png_create_info_struct(png);
    }
    ~ReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
    png_structp png;
    png_infop info;
};

// libpng longjmps here on an error; nothing in this frame has a destructor.
bool BareDecode(png_structp png, png_infop info, std::FILE* file, std::vector<png_byte>* pixels,
                std::vector<png_bytep>* rows) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    png_read_update_info(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    pixels->resize(rowBytes * height);
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = pixels->data() + y * rowBytes;
    png_read_image(png, rows->data());
    return true;
}

void BM_BareLibpng(benchmark::State& state) {
    const std::string& path = PicturePath();
    std::vector<png_byte> pixels;
    std::vector<png_bytep> rows;
    for (auto _ : state) {
        const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
        ReadStructs structs;
        if (!BareDecode(structs.png, structs.info, file.get(), &pixels, &rows)) {
            state.SkipWithError("libpng failed");
        }
        benchmark::DoNotOptimize(pixels.data());
    }
}

void BM_LoadPngToBitmap(benchmark::State& state) {
    const std::string& path = PicturePath();
    for (auto _ : state) {
        QImage bitmap;  // a new bitmap per picture, as LoadPicture hands in
        PngUnit::LoadPngToBitmap(path, bitmap);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}

// The decoding half of LoadPngToBitmap alone, to tell decoding from compositing.
void BM_ReadPngFile(benchmark::State& state) {
    const std::string& path = PicturePath();
    for (auto _ : state) {
        PngUnit::ReadPngFile(path);
        benchmark::DoNotOptimize(PngUnit::PngPixels.get());
        PngUnit::PngRows.reset();
        PngUnit::PngPixels.reset();
    }
}

BENCHMARK(BM_BareLibpng)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ReadPngFile)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_LoadPngToBitmap)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

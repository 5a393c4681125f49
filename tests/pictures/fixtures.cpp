/*
 * Writes the input files for the picture tests: PNG through libpng, JPEG through libjpeg and GIF
 * through giflib, plus raw file reading and writing and BGR bitmap helpers. Every failure becomes
 * a std::runtime_error. Small RAII holders close files and free the library structures on every
 * path, including a throw. WritePng lays row pointers over a copy of the row bytes and hands them
 * to a setjmp-guarded writer. WriteGif writes the screen descriptor, then each frame in order, and
 * finally closes the file itself so that a close error is reported too.
 */
#include "tests/pictures/fixtures.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <jpeglib.h>

namespace fixtures {

namespace {

// unique_ptr deleter: the FILE is closed when File leaves scope, whether the writer returns or
// throws.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForWriting(const std::string& path) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot create " + path);
    return file;
}

// libpng longjmps back here on an error; nothing in this frame has a destructor.
bool WritePngGuarded(png_structp png, png_infop info, std::FILE* file, const PngPicture* picture,
                     png_bytepp rows) {
    // setjmp returns nonzero when libpng longjmps back on an error. The function then returns
    // false, and WritePng turns that into an exception.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, picture->width, picture->height, picture->bitDepth, picture->colorType,
                 picture->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A palette chunk is written only when colours are given, so non-palette pictures carry none.
    if (!picture->palette.empty()) {
        png_set_PLTE(png, info, picture->palette.data(), static_cast<int>(picture->palette.size()));
    }
    // Per-entry alpha for a palette picture.
    if (!picture->paletteAlpha.empty()) {
        png_set_tRNS(png, info, picture->paletteAlpha.data(),
                     static_cast<int>(picture->paletteAlpha.size()), nullptr);
    }
    // A single transparent key colour, for pictures without a palette.
    if (picture->keyColour) png_set_tRNS(png, info, nullptr, 0, &*picture->keyColour);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// info is created only when png was, so a null info tells WritePng that setup failed at either
// step. The destructor frees both.
struct PngWriteStructs {
    PngWriteStructs()
        : png(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)) {
        if (png != nullptr) info = png_create_info_struct(png);
    }
    ~PngWriteStructs() { png_destroy_write_struct(&png, &info); }
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// An empty list gives a null map, which giflib reads as "no table". A non-empty list that giflib
// rejects throws.
struct GifColourMap {
    explicit GifColourMap(const std::vector<GifColorType>& colours)
        : map(colours.empty()
                  ? nullptr
                  : GifMakeMapObject(static_cast<int>(colours.size()), colours.data())) {
        if (!colours.empty() && map == nullptr) throw std::runtime_error("bad GIF colour table");
    }
    ~GifColourMap() { GifFreeMapObject(map); }
    ColorMapObject* map;
};

struct GifWriter {
    // Opens the file and marks it as the later GIF version (the true argument). The destructor
    // closes only while gif is still set.
    explicit GifWriter(const std::string& path) {
        int error = 0;
        gif = EGifOpenFileName(path.c_str(), false, &error);
        if (gif == nullptr) throw std::runtime_error("cannot create " + path);
        EGifSetGifVersion(gif, true);
    }
    ~GifWriter() {
        if (gif != nullptr) EGifCloseFile(gif, nullptr);
    }
    // Turns giflib's GIF_ERROR result into an exception.
    void Check(int result) const {
        if (result == GIF_ERROR) throw std::runtime_error("giflib write error");
    }
    GifFileType* gif = nullptr;
};

void PutGifFrame(const GifWriter& writer, const GifFrame& frame) {
    // A graphics control extension is written only for frames with a transparent index; a negative
    // index means none.
    if (frame.transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.DelayTime = 10;
        control.TransparentColor = frame.transparentIndex;
        GifByteType block[4];
        EGifGCBToExtension(&control, block);
        writer.Check(EGifPutExtension(writer.gif, GRAPHICS_EXT_FUNC_CODE, 4, block));
    }
    const GifColourMap own(frame.colours);
    writer.Check(EGifPutImageDesc(writer.gif, frame.left, frame.top, frame.width, frame.height,
                                  frame.interlaced, own.map));
    std::vector<int> order;
    // GIF interlacing stores rows in four passes, starting at rows 0, 4, 2 and 1 with steps 8, 8,
    // 4 and 2. For 10 rows the order is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    if (frame.interlaced) {
        const int start[] = {0, 4, 2, 1};
        const int step[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass) {
            for (int row = start[pass]; row < frame.height; row += step[pass]) order.push_back(row);
        }
    } else {
        for (int row = 0; row < frame.height; ++row) order.push_back(row);
    }
    Bytes line;
    for (int row : order) {
        // Copies row `row` out of the row-major indices, which therefore must hold width × height
        // entries.
        line.assign(frame.indices.begin() + row * frame.width,
                    frame.indices.begin() + (row + 1) * frame.width);
        writer.Check(EGifPutLine(writer.gif, line.data(), frame.width));
    }
}

}  // namespace

// 16-bit samples become two big-endian bytes. Smaller depths fill each byte from the top bit down
// and start a new byte once 8 bits are used. At depth 2, samples {3, 0, 1} give 0xC0 | 0x00 | 0x04
// = 0xC4.
Bytes Pack(const std::vector<int>& samples, int bitDepth) {
    Bytes packed;
    if (bitDepth == 16) {
        for (int sample : samples) {
            packed.push_back(static_cast<std::uint8_t>(sample >> 8));
            packed.push_back(static_cast<std::uint8_t>(sample & 0xFF));
        }
        return packed;
    }
    int used = 8;
    for (int sample : samples) {
        if (used == 8) {
            packed.push_back(0);
            used = 0;
        }
        used += bitDepth;
        packed.back() |= static_cast<std::uint8_t>(sample << (8 - used));
    }
    return packed;
}

void WritePng(const std::string& path, const PngPicture& picture) {
    const File file = OpenForWriting(path);
    PngWriteStructs structs;
    if (structs.info == nullptr) throw std::runtime_error("png_create_write_struct failed");
    // Row length is the total byte count divided by the height. For example, 3 bytes with height 1
    // give 3 bytes per row.
    const std::size_t rowBytes = picture.rows.size() / static_cast<std::size_t>(picture.height);
    std::vector<png_bytep> rows;
    // The pointers go into a mutable copy, because libpng takes non-const row pointers.
    Bytes data = picture.rows;
    for (int y = 0; y < picture.height; ++y) rows.push_back(data.data() + y * rowBytes);
    if (!WritePngGuarded(structs.png, structs.info, file.get(), &picture, rows.data())) {
        throw std::runtime_error("libpng could not write " + path);
    }
}

void WriteJpeg(const std::string& path, const QImage& picture) {
    const File file = OpenForWriting(path);
    // Greyscale pictures are written as single-component JPEGs. Any other format is converted to
    // RGB888 first, so each row holds exactly width × 3 bytes.
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file.get());
    cinfo.image_width = static_cast<JDIMENSION>(picture.width());
    cinfo.image_height = static_cast<JDIMENSION>(picture.height());
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const QImage source = grey ? picture : picture.convertToFormat(QImage::Format_RGB888);
    // One scanline per call, until libjpeg's next_scanline reaches the height.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(source.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
}

void WriteGif(const std::string& path, int screenWidth, int screenHeight,
              const std::vector<GifColorType>& globalColours, const std::vector<GifFrame>& frames) {
    GifWriter writer(path);
    const GifColourMap global(globalColours);
    // Colour resolution 8 and background index 0. global.map may be null, in which case the file
    // has no global table.
    writer.Check(EGifPutScreenDesc(writer.gif, screenWidth, screenHeight, 8, 0, global.map));
    for (const GifFrame& frame : frames) PutGifFrame(writer, frame);
    int error = 0;
    // The file is closed here so its result can be checked. gif is cleared before Check so the
    // destructor does not close it a second time.
    const int closed = EGifCloseFile(writer.gif, &error);
    writer.gif = nullptr;
    writer.Check(closed);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // The stream's state covers both a failed open and a failed write.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A missing file gives an empty string, because the iterators over an unopened stream are already
// equal.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads three bytes at x × 3 in blue, green, red order, so the bitmap must use 3 bytes per pixel.
QRgb BgrPixel(const QImage& bitmap, int x, int y) {
    const uchar* pixel = bitmap.constScanLine(y) + x * 3;
    return qRgb(pixel[2], pixel[1], pixel[0]);
}

QImage BgrBitmap(int width, int height, QRgb colour) {
    // QColor(colour) keeps only red, green and blue; fill stores them in the bitmap's blue-first
    // byte order.
    QImage bitmap(width, height, QImage::Format_BGR888);
    bitmap.fill(QColor(colour));
    return bitmap;
}

}  // namespace fixtures

#include "pictures/png_unit.h"

#include <sys/stat.h>

#include <png.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

namespace PngUnit {

std::unique_ptr<unsigned char[]> PngPixels;
std::unique_ptr<unsigned char*[]> PngRows;
std::int32_t PngWidth = 0;
std::int32_t PngHeight = 0;
std::int32_t PngColorType = 0;
std::int32_t PngBytesPerPixel = 0;
std::int32_t PngBitDepth = 0;

namespace {

const char* const ReadingErrorText = "Error Reading File!";

struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using PngStream = std::unique_ptr<std::FILE, StreamCloser>;

// The kind of stream png_init_io takes; empty when the file cannot be opened.
// A folder opens for reading here but is no file to read from.
PngStream OpenPngStream(const std::string& fileName) {
    PngStream stream(std::fopen(fileName.c_str(), "rb"));
    struct stat info {};
    if (stream && (::fstat(::fileno(stream.get()), &info) != 0 || S_ISDIR(info.st_mode))) {
        stream.reset();
    }
    return stream;
}

// Owns libpng's read and info structures and destroys them together (there is
// no end-info structure: the chunks after the image data are never read).
class PngReadStructs {
public:
    PngReadStructs()
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)) {}
    ~PngReadStructs() {
        if (png_ != nullptr)
            png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr);
    }
    PngReadStructs(const PngReadStructs&) = delete;
    PngReadStructs& operator=(const PngReadStructs&) = delete;

    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }
    // Never raises a libpng error: it returns none when memory runs out.
    void CreateInfo() { info_ = png_create_info_struct(png_); }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

void QueryPngHeader(png_structp png, png_infop info) {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    // libpng refuses dimensions over its user limits (10^6), so both fit.
    PngWidth = static_cast<std::int32_t>(width);
    PngHeight = static_cast<std::int32_t>(height);
    PngBitDepth = bitDepth;
    PngColorType = colorType;
}

// Decided on the header values. The first six give the rows DrawPng composites
// (8-bit RGB, or RGBA with inverted alpha) for palette, RGB and RGBA pictures.
// The last two bring grey pictures and 16-bit samples to those same rows, so
// that every kind shows as it should; the kinds above need neither of them.
void RegisterPngTransforms(png_structp png, png_infop info) {
    png_set_invert_alpha(png);
    if (PngColorType == PNG_COLOR_TYPE_PALETTE && PngBitDepth <= 8) png_set_expand(png);
    if (PngColorType == PNG_COLOR_TYPE_GRAY && PngBitDepth < 8) png_set_expand(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS) == PNG_INFO_tRNS) png_set_expand(png);
    if (PngBitDepth < 8) png_set_packing(png);
    if (PngBitDepth == 16) png_set_swap(png);
    if (PngColorType == PNG_COLOR_TYPE_GRAY || PngColorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    if (PngBitDepth == 16) png_set_scale_16(png);
}

// Every step that can end in a libpng fatal error. libpng's error handler
// longjmps back to the setjmp below, so neither this frame nor anything libpng
// calls back into holds an object with a destructor. AllocPngBuffers runs while
// libpng is idle; its C++ failures leave as ordinary exceptions.
bool ReadPngGuarded(png_structp png, png_infop info, std::FILE* stream) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, stream);
    png_set_read_status_fn(png, nullptr);
    png_read_info(png, info);
    QueryPngHeader(png, info);
    RegisterPngTransforms(png, info);
    png_read_update_info(png, info);
    QueryPngHeader(png, info);
    if (PngWidth <= 0) return false;
    PngBytesPerPixel = static_cast<std::int32_t>(png_get_rowbytes(png, info) / PngWidth);
    AllocPngBuffers();
    png_read_image(png, PngRows.get());
    return true;
}

// Bytes of one row of PngPixels. Refuses, before anything is allocated,
// pictures over MaxPngPixels and byte counts that size_t cannot hold.
std::size_t CheckedRowBytes() {
    if (PngWidth <= 0 || PngHeight <= 0 || PngBytesPerPixel <= 0) throw PngError(ReadingErrorText);
    if (std::int64_t{PngWidth} * PngHeight > MaxPngPixels) throw PngError(ReadingErrorText);
    const std::size_t rowBytes = std::size_t(PngWidth) * std::size_t(PngBytesPerPixel);
    if (rowBytes > std::numeric_limits<std::size_t>::max() / std::size_t(PngHeight)) {
        throw PngError(ReadingErrorText);
    }
    return rowBytes;
}

// A large new buffer is faulted in page by page as it is first written, which
// costs more than the decoding itself on some systems. Transparent huge pages,
// where the kernel offers them on request, cut the number of faults 512-fold.
void AdviseHugePages(void* start, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::size_t HugePage = std::size_t(2) << 20;
    if (bytes < 2 * HugePage) return;
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(start) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(page - 1);
    madvise(reinterpret_cast<void*>(first), end - first,
            MADV_HUGEPAGE);  // advice only: a refusal changes nothing
#else
    (void)start;
    (void)bytes;
#endif
}

// A BGR888 bitmap of the given size not yet written to; null when memory runs out.
QImage NewBitmap(int width, int height) {
    QImage bitmap(width, height, QImage::Format_BGR888);
    if (!bitmap.isNull()) AdviseHugePages(bitmap.bits(), std::size_t(bitmap.sizeInBytes()));
    return bitmap;
}

// White is 0xFF in every byte of a BGR888 bitmap; QImage::fill goes pixel by pixel.
void FillWhite(QImage& bitmap) {
    if (!bitmap.isNull()) std::memset(bitmap.bits(), 0xFF, std::size_t(bitmap.sizeInBytes()));
}

void ReleasePngBuffers() {
    PngRows.reset();
    PngPixels.reset();
}

void ClearPngState() {
    ReleasePngBuffers();
    PngHeight = 0;
    PngWidth = 0;
}

// Plain block copy of a size-sized area between two Format_BGR888 images,
// clipped to both of them.
void CopyBlock(const QImage& from, QPoint fromAt, QImage& to, QPoint toAt, QSize size) {
    const QPoint shift = toAt - fromAt;
    const QRect area = QRect(fromAt, size) & from.rect() & to.rect().translated(-shift);
    if (area.isEmpty()) return;
    const qsizetype fromStride = from.bytesPerLine();
    const qsizetype toStride = to.bytesPerLine();
    const uchar* source = from.constBits() + area.top() * fromStride + area.left() * 3;
    uchar* target = to.bits() + (area.top() + shift.y()) * toStride + (area.left() + shift.x()) * 3;
    for (int y = 0; y < area.height(); ++y, source += fromStride, target += toStride) {
        std::memcpy(target, source, std::size_t(area.width()) * 3);
    }
}

const unsigned char* CopyRgbRow(const unsigned char* source, uchar* target, int width) {
    for (int x = 0; x < width; ++x, source += 3, target += 3) {
        target[0] = source[2];
        target[1] = source[1];
        target[2] = source[0];
    }
    return source;
}

// Each pixel's fourth byte is the inverted alpha t: 0 opaque, 255 transparent.
// A blend weights the background by t and the picture by 255 - t, truncating.
const unsigned char* BlendRgbaRow(const unsigned char* source, uchar* target, int width) {
    for (int x = 0; x < width; ++x, source += 4, target += 3) {
        const unsigned t = source[3];
        if (t == 0) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
        } else if (t != 255) {
            const unsigned opacity = 255 - t;
            target[0] = uchar((t * target[0] + opacity * source[2]) / 255);
            target[1] = uchar((t * target[1] + opacity * source[1]) / 255);
            target[2] = uchar((t * target[2] + opacity * source[0]) / 255);
        }
    }
    return source;
}

// PngPixels is read as one continuous run of pixels, rows following each other.
void CompositePixels(QImage& work) {
    const unsigned char* source = PngPixels.get();
    uchar* line = work.bits();
    const qsizetype stride = work.bytesPerLine();
    for (int y = 0; y < PngHeight; ++y, line += stride) {
        source = PngBytesPerPixel == 3 ? CopyRgbRow(source, line, PngWidth)
                                       : BlendRgbaRow(source, line, PngWidth);
    }
}

// Sizes the bitmap as setting its width, then its height, would: what it
// showed stays at the top left and the area added is white.
void SizeBitmap(QImage& bitmap, int width, int height) {
    if (bitmap.size() == QSize(width, height) && bitmap.format() == QImage::Format_BGR888) return;
    QImage sized = NewBitmap(width, height);
    if (width > 0 && height > 0 && sized.isNull()) throw std::bad_alloc();
    FillWhite(sized);
    if (!bitmap.isNull()) {
        const QImage former = bitmap.convertToFormat(QImage::Format_BGR888);
        CopyBlock(former, QPoint(0, 0), sized, QPoint(0, 0), former.size());
    }
    bitmap = std::move(sized);
}

// Releases the buffers when a load ends, however it ends.
struct PngBuffersRelease {
    ~PngBuffersRelease() { ReleasePngBuffers(); }
};

}  // namespace

void ReadPngFile(const std::string& fileName) {
    const PngStream stream = OpenPngStream(fileName);
    if (!stream) throw PngError("Error Opening File " + fileName + "!");
    // The structures live inside the try and so are destroyed before the stream closes.
    try {
        PngReadStructs structs;
        if (structs.Png() == nullptr) return;  // no read structure: a 0 x 0 picture, no error
        structs.CreateInfo();
        if (structs.Info() == nullptr ||
            !ReadPngGuarded(structs.Png(), structs.Info(), stream.get())) {
            throw PngError(ReadingErrorText);
        }
    } catch (...) {
        // Whatever went wrong, the cause is not reported.
        throw PngError(ReadingErrorText);
    }
}

void AllocPngBuffers() {
    ReleasePngBuffers();
    const std::size_t rowBytes = CheckedRowBytes();
    const std::size_t bytes = rowBytes * std::size_t(PngHeight);
    PngPixels = std::make_unique_for_overwrite<unsigned char[]>(bytes);
    AdviseHugePages(PngPixels.get(), bytes);
    PngRows = std::make_unique_for_overwrite<unsigned char*[]>(std::size_t(PngHeight));
    for (std::int32_t i = 0; i < PngHeight; ++i) PngRows[i] = PngPixels.get() + i * rowBytes;
}

void DrawPng(QImage& canvas, const QRect& rect) {
    if (PngPixels == nullptr || PngWidth <= 0 || PngHeight <= 0) return;
    // The reader delivers no other rows; anything else is not drawn rather than misread.
    if (PngBytesPerPixel != 3 && PngBytesPerPixel != 4) return;
    QImage work = NewBitmap(PngWidth, PngHeight);
    if (work.isNull()) throw std::bad_alloc();
    if (canvas.format() != QImage::Format_BGR888) canvas.convertTo(QImage::Format_BGR888);
    const QSize size(PngWidth, PngHeight);
    // Past the canvas's edge the background is white; that part is never copied back.
    if (!canvas.rect().contains(QRect(rect.topLeft(), size))) FillWhite(work);
    CopyBlock(canvas, rect.topLeft(), work, QPoint(0, 0), size);
    CompositePixels(work);
    CopyBlock(work, QPoint(0, 0), canvas, rect.topLeft(), size);
}

void LoadPngToBitmap(const std::string& fileName, QImage& bitmap) {
    ClearPngState();
    const PngBuffersRelease release;
    ReadPngFile(fileName);
    SizeBitmap(bitmap, PngWidth, PngHeight);
    DrawPng(bitmap, QRect(0, 0, bitmap.width(), bitmap.height()));
}

}  // namespace PngUnit

#include "pictures/jpeg.h"

#include <QColor>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>

// jpeglib.h needs FILE declared first.
#include <jpeglib.h>

#include "pictures/display_depth.h"

namespace {

constexpr int QuantisedColours = 236;
// Same ceiling as PNG pictures: a header cannot make us allocate without bound.
constexpr std::int64_t MaxJpegPixels = 100'000'000;

struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf recovery;
};

// libjpeg must not end the process on a fatal error: go back to the recovery point.
[[noreturn]] void LeaveJpegDecode(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->recovery, 1);
}

// Warnings (for instance data cut short, which libjpeg pads) are not shown anywhere.
void IgnoreJpegMessage(j_common_ptr) {}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using JpegFile = std::unique_ptr<std::FILE, FileCloser>;

// The decompressor with its error manager; destroyed in every case, also when
// its creation failed (libjpeg then has nothing to free).
struct JpegDecompressor {
    JpegDecompressor() {
        cinfo.err = jpeg_std_error(&errors.pub);
        errors.pub.error_exit = LeaveJpegDecode;
        errors.pub.output_message = IgnoreJpegMessage;
    }
    ~JpegDecompressor() { jpeg_destroy_decompress(&cinfo); }
    JpegDecompressor(const JpegDecompressor&) = delete;
    JpegDecompressor& operator=(const JpegDecompressor&) = delete;

    JpegErrorManager errors{};
    jpeg_decompress_struct cinfo{};
};

bool TooLarge(const jpeg_decompress_struct* cinfo) {
    return std::int64_t{cinfo->image_width} * cinfo->image_height > MaxJpegPixels;
}

// Full size, colour, default DCT method, fancy upsampling, no buffered-image
// mode. Greyscale files, and every file on a display of 8 bits or fewer, are
// quantised by the library.
void ChooseJpegSettings(jpeg_decompress_struct* cinfo) {
    cinfo->scale_num = 1;
    cinfo->scale_denom = 1;
    if (cinfo->jpeg_color_space != JCS_GRAYSCALE) cinfo->out_color_space = JCS_RGB;
    cinfo->do_fancy_upsampling = TRUE;
    cinfo->buffered_image = FALSE;
    if (DisplayDepth() <= 8 || cinfo->jpeg_color_space == JCS_GRAYSCALE) {
        cinfo->quantize_colors = TRUE;
        cinfo->desired_number_of_colors = QuantisedColours;
    }
}

QList<QRgb> QuantisedColourTable(const jpeg_decompress_struct* cinfo) {
    QList<QRgb> table;
    table.reserve(cinfo->actual_number_of_colors);
    for (int i = 0; i < cinfo->actual_number_of_colors; ++i) {
        if (cinfo->out_color_components == 3) {
            table.append(qRgb(cinfo->colormap[0][i], cinfo->colormap[1][i], cinfo->colormap[2][i]));
        } else {
            table.append(qRgb(cinfo->colormap[0][i], cinfo->colormap[0][i], cinfo->colormap[0][i]));
        }
    }
    return table;
}

// Makes the picture the decoder's rows go into, once the output size is known.
bool PreparePicture(const jpeg_decompress_struct* cinfo, QImage* picture) {
    const int width = static_cast<int>(cinfo->output_width);
    const int height = static_cast<int>(cinfo->output_height);
    if (cinfo->quantize_colors) {
        *picture = QImage(width, height, QImage::Format_Indexed8);
        picture->setColorTable(QuantisedColourTable(cinfo));
    } else {
        if (cinfo->output_components != 3) return false;
        *picture = QImage(width, height, QImage::Format_RGB888);
    }
    return !picture->isNull();
}

JSAMPROW PictureRow(QImage* picture, JDIMENSION y) {
    return picture->scanLine(static_cast<int>(y));
}

// Every step that can end in libjpeg's error exit, which longjmps back to the
// setjmp below. This frame holds no object with a destructor, and the C++
// calls made from it have returned before libjpeg runs again.
bool DecodeJpegGuarded(JpegDecompressor* decompressor, std::FILE* file, QImage* picture) {
    jpeg_decompress_struct* cinfo = &decompressor->cinfo;
    if (setjmp(decompressor->errors.recovery) != 0) return false;
    jpeg_create_decompress(cinfo);
    jpeg_stdio_src(cinfo, file);
    jpeg_read_header(cinfo, TRUE);
    if (TooLarge(cinfo)) return false;
    ChooseJpegSettings(cinfo);
    jpeg_start_decompress(cinfo);
    if (!PreparePicture(cinfo, picture)) return false;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = PictureRow(picture, cinfo->output_scanline);
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

}  // namespace

std::optional<QImage> LoadJpegFile(const std::string& path) noexcept {
    try {
        const JpegFile file(std::fopen(path.c_str(), "rb"));
        if (!file) return std::nullopt;
        QImage picture;
        // Declared after the file, so the decompressor is destroyed before the file closes.
        JpegDecompressor decompressor;
        if (!DecodeJpegGuarded(&decompressor, file.get(), &picture)) return std::nullopt;
        return picture;
    } catch (...) {
        return std::nullopt;
    }
}

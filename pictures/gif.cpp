/*
 * Decodes the first frame of a GIF file with giflib into a QImage. Records are read up to the
 * first image descriptor, with extensions skipped. The frame's size is checked against a pixel
 * ceiling before any image is allocated, and its own colour map is preferred over the global one.
 * A frame the size of the logical screen is copied row by row into an indexed image, while any
 * other frame is converted to RGB on a white screen. Interlaced frames are read pass by pass so
 * each line lands on its true row.
 */
#include "pictures/gif.h"

#include <gif_lib.h>

#include <QColor>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Same ceiling as PNG pictures: a header cannot make us allocate without bound.
constexpr std::int64_t MaxGifPixels = 100'000'000;

// Lets the decoder handle close the file on every return path; the close error code is not
// examined.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifDecoder = std::unique_ptr<GifFileType, GifCloser>;

// Separates a file with no image at all, which gives a null picture, from a read error, which
// gives none.
enum class FrameSearch { Found, NoFrames, Failed };

bool SkipExtension(GifFileType* gif) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
    // giflib sets block to null after the extension's last sub-block, so the loop consumes the
    // whole extension.
    while (block != nullptr) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
    }
    return true;
}

// Reads records up to the first image descriptor. Extensions, the graphic
// control block with its transparent index included, are skipped unread.
FrameSearch FindFirstFrame(GifFileType* gif) {
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return FrameSearch::Failed;
        switch (type) {
            case IMAGE_DESC_RECORD_TYPE:
                // The descriptor fills gif->Image with the frame's position, size, interlace flag
                // and local colour map.
                return DGifGetImageDesc(gif) == GIF_OK ? FrameSearch::Found : FrameSearch::Failed;
            case EXTENSION_RECORD_TYPE:
                if (!SkipExtension(gif)) return FrameSearch::Failed;
                break;
            case TERMINATE_RECORD_TYPE:
                return FrameSearch::NoFrames;
            // Any other record type is treated as a broken file.
            default:
                return FrameSearch::Failed;
        }
    }
}

bool Plausible(std::int64_t width, std::int64_t height) {
    // The sides arrive as 64-bit values, so 70000 by 70000 gives 4.9 billion, above the ceiling,
    // instead of overflowing.
    return width > 0 && height > 0 && width * height <= MaxGifPixels;
}

QList<QRgb> ColourTable(const ColorMapObject* map) {
    QList<QRgb> table;
    table.reserve(map->ColorCount);
    for (int i = 0; i < map->ColorCount; ++i) {
        table.append(qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    }
    return table;
}

// Reads the frame's lines in file order, handing each to sink with the frame
// row it belongs to (interlaced frames come in four passes).
template <typename Sink>
bool ReadFrameLines(GifFileType* gif, Sink&& sink) {
    const int width = gif->Image.Width;
    const int height = gif->Image.Height;
    // One buffer of the frame's width is reused for every row, so the sink must copy a line before
    // the next read.
    std::vector<GifByteType> line(static_cast<std::size_t>(width));
    const auto readRow = [&](int row) {
        if (DGifGetLine(gif, line.data(), width) == GIF_ERROR) return false;
        sink(row, line.data());
        return true;
    };
    if (!gif->Image.Interlace) {
        for (int row = 0; row < height; ++row) {
            if (!readRow(row)) return false;
        }
        return true;
    }
    // Interlaced rows come as every 8th from 0, every 8th from 4, every 4th from 2 and every 2nd
    // from 1: for height 10 the order is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    static constexpr int passStart[] = {0, 4, 2, 1};
    static constexpr int passStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int row = passStart[pass]; row < height; row += passStep[pass]) {
            if (!readRow(row)) return false;
        }
    }
    return true;
}

// The frame covers the logical screen: its own indexed bitmap.
std::optional<QImage> RenderWholeFrame(GifFileType* gif, const ColorMapObject* map) {
    QImage picture(gif->Image.Width, gif->Image.Height, QImage::Format_Indexed8);
    // A null QImage here means the allocation failed.
    if (picture.isNull()) return std::nullopt;
    // The frame's indices are stored unchanged, and this table maps them to colours.
    picture.setColorTable(ColourTable(map));
    const int width = gif->Image.Width;
    if (!ReadFrameLines(gif, [&](int row, const GifByteType* line) {
            std::copy(line, line + width, picture.scanLine(row));
        })) {
        return std::nullopt;
    }
    return picture;
}

// A smaller frame: drawn at its place on a white logical screen, clipped to it.
// An index beyond the colour table shows black.
std::optional<QImage> RenderFrameOnScreen(GifFileType* gif, const ColorMapObject* map) {
    // The logical screen's size was checked by Plausible before this call.
    QImage picture(gif->SWidth, gif->SHeight, QImage::Format_RGB888);
    if (picture.isNull()) return std::nullopt;
    picture.fill(Qt::white);
    const GifImageDesc frame = gif->Image;
    // first and last clip the frame's columns to the screen: with Left -5 and width 20 on a
    // 10-wide screen, frame columns 5 to 14 land on screen columns 0 to 9.
    const int first = std::max(0, -frame.Left);
    const int last = std::min(frame.Width, gif->SWidth - frame.Left);
    if (!ReadFrameLines(gif, [&](int row, const GifByteType* line) {
            const int y = frame.Top + row;
            // Rows falling above or below the screen are read but not drawn.
            if (y < 0 || y >= picture.height()) return;
            uchar* target = picture.scanLine(y);
            for (int x = first; x < last; ++x) {
                const GifByteType index = line[x];
                // Three bytes per pixel in red, green, blue order, matching Format_RGB888.
                uchar* pixel = target + (frame.Left + x) * 3;
                const bool known = index < map->ColorCount;
                pixel[0] = known ? map->Colors[index].Red : 0;
                pixel[1] = known ? map->Colors[index].Green : 0;
                pixel[2] = known ? map->Colors[index].Blue : 0;
            }
        })) {
        return std::nullopt;
    }
    return picture;
}

std::optional<QImage> RenderFirstFrame(GifFileType* gif) {
    const GifImageDesc& frame = gif->Image;
    if (!Plausible(frame.Width, frame.Height)) return std::nullopt;
    // A local colour map wins; without either table the frame cannot be coloured.
    const ColorMapObject* map = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    if (map == nullptr || map->Colors == nullptr) return std::nullopt;
    // A frame exactly the screen's size takes the indexed path, with no white background drawn.
    if (frame.Width == gif->SWidth && frame.Height == gif->SHeight)
        return RenderWholeFrame(gif, map);
    // The screen size is checked only here, since only this branch allocates a screen-sized image.
    if (!Plausible(gif->SWidth, gif->SHeight)) return std::nullopt;
    return RenderFrameOnScreen(gif, map);
}

}  // namespace

// Any exception, such as bad_alloc from the line buffer or colour table, becomes nullopt, as
// noexcept requires.
std::optional<QImage> LoadGifFile(const std::string& path) noexcept {
    try {
        int error = 0;
        const GifDecoder gif(DGifOpenFileName(path.c_str(), &error));
        // A file that cannot be opened or read as a GIF gives nullopt; the error code is not
        // examined.
        if (!gif) return std::nullopt;
        switch (FindFirstFrame(gif.get())) {
            case FrameSearch::Found:
                return RenderFirstFrame(gif.get());
            case FrameSearch::NoFrames:
                // A null QImage, distinct from nullopt: the file parsed but held no frame.
                return QImage();
            case FrameSearch::Failed:
                break;
        }
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

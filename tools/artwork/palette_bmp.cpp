/*
 * Converts a picture into an indexed Windows bitmap. Pixel colours are counted into a histogram,
 * and the caller's exact colours take the first palette slots. The remaining slots hold either
 * every other distinct colour or, when there are too many, count-weighted median-cut averages.
 * Each pixel is then mapped to an index: exact colours map directly, and the rest go to the
 * nearest free slot, with Floyd–Steinberg error diffusion only when the palette had to be reduced.
 * The indexes are packed into 4- or 8-bit bottom-up rows after a header and colour table built
 * byte by byte.
 */
#include "palette_bmp.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace {

// One distinct colour, with channels in 0–255 and the number of pixels that have it; the count
// weights both where a box is split and the box's average colour.
struct Entry {
    int r, g, b;
    long long count;
};

// Median cut over the distinct colours, weighted by how often each occurs.
std::vector<QRgb> MedianCut(std::vector<Entry> entries, int wanted) {
    // Boxes are half-open ranges [first, second) into entries, starting with one box over
    // everything; a split reorders entries only inside its own box, so boxes stay contiguous and
    // disjoint.
    std::vector<std::pair<int, int>> boxes{{0, static_cast<int>(entries.size())}};
    // Spread of one channel (0 red, 1 green, 2 blue) inside a box; for example, reds 10, 40 and
    // 200 give 190.
    auto channelRange = [&](const std::pair<int, int>& box, int channel) {
        int low = 255, high = 0;
        for (int i = box.first; i < box.second; ++i) {
            const int v = channel == 0 ? entries[i].r : channel == 1 ? entries[i].g : entries[i].b;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        return high - low;
    };
    // Each pass splits one box into two, so the loop ends with exactly `wanted` boxes unless
    // nothing is left to split.
    while (static_cast<int>(boxes.size()) < wanted) {
        int best = -1, bestChannel = 0, bestRange = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            // A box holding a single colour cannot be split.
            if (boxes[i].second - boxes[i].first < 2) continue;
            for (int c = 0; c < 3; ++c) {
                const int range = channelRange(boxes[i], c);
                // Because bestRange starts at 0 and the comparison is strict, a box whose colours
                // are equal in every channel is never chosen; on ties the first box and channel
                // found win.
                if (range > bestRange) {
                    best = i;
                    bestChannel = c;
                    bestRange = range;
                }
            }
        }
        // No box has any spread left, so fewer than `wanted` colours come out.
        if (best < 0) break;
        auto [first, last] = boxes[best];
        // Sorting the chosen box along its widest channel makes the split below divide it along
        // that axis.
        std::sort(
            entries.begin() + first, entries.begin() + last, [&](const Entry& a, const Entry& b) {
                return bestChannel == 0 ? a.r < b.r : bestChannel == 1 ? a.g < b.g : a.b < b.b;
            });
        long long total = 0;
        for (int i = first; i < last; ++i) total += entries[i].count;
        long long running = 0;
        // The split falls just after the entry where half of the box's pixel count is reached, but
        // never past last - 1, so both halves keep at least one entry; for counts 1, 1, 8 the
        // running sums 1 and 2 never reach 5, so split ends at first + 2, giving {1, 1} and {8}.
        int split = first + 1;
        for (int i = first; i < last - 1; ++i) {
            running += entries[i].count;
            split = i + 1;
            if (running * 2 >= total) break;
        }
        // The box is replaced by its lower half and the upper half is appended, which adds one box
        // per pass.
        boxes[best] = {first, split};
        boxes.push_back({split, last});
    }
    std::vector<QRgb> palette;
    // Each box becomes its count-weighted mean colour, rounded to whole channel values.
    for (auto [first, last] : boxes) {
        double r = 0, g = 0, b = 0, n = 0;
        for (int i = first; i < last; ++i) {
            r += double(entries[i].r) * entries[i].count;
            g += double(entries[i].g) * entries[i].count;
            b += double(entries[i].b) * entries[i].count;
            n += entries[i].count;
        }
        // Boxes whose counts sum to zero add no colour.
        if (n > 0)
            palette.push_back(
                qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n))));
    }
    return palette;
}

// Returns the index of the palette colour closest to (r, g, b), using squared channel differences
// weighted 3 for red, 4 for green and 2 for blue; the first of equal candidates wins, and an empty
// palette returns 0.
int Nearest(const std::vector<QRgb>& palette, int r, int g, int b) {
    int best = 0;
    // -1 marks that no candidate has been seen yet, since real distances are never negative.
    long long bestDistance = -1;
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const long long dr = qRed(palette[i]) - r, dg = qGreen(palette[i]) - g,
                        db = qBlue(palette[i]) - b;
        const long long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Little-endian writers, low byte first, for the bitmap header fields.
void Put16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}
void Put32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

// Exact colours are matched as opaque values, so they are recognised only when passed with alpha
// 0xFF. Palette indexes are stored in single bytes. The function returns false only when opening
// or writing the file fails.
bool WritePaletteBmp(const QImage& source, int colours, const QList<QRgb>& exact,
                     const QString& fileName) {
    // RGB32 discards any alpha channel, so pixel() reads every pixel as opaque.
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const int w = picture.width(), h = picture.height();

    // Palette: the exact colours first, the rest from the picture's other colours.
    std::map<QRgb, long long> histogram;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = picture.pixel(x, y) & RGB_MASK;
            // Exact colours stay out of the histogram, so they never take median-cut slots.
            if (!exact.contains(p | 0xFF000000u)) ++histogram[p];
        }
    std::vector<Entry> entries;
    for (auto [rgb, count] : histogram)
        entries.push_back({qRed(rgb), qGreen(rgb), qBlue(rgb), count});
    std::vector<QRgb> palette;
    for (QRgb e : exact) palette.push_back(e | 0xFF000000u);
    // room is the number of slots left after the exact colours.
    const int room = colours - static_cast<int>(palette.size());
    // When all other colours fit, each gets its own slot, and every pixel maps without error.
    if (static_cast<int>(entries.size()) <= room) {
        for (const Entry& e : entries) palette.push_back(qRgb(e.r, e.g, e.b));
    } else {
        for (QRgb c : MedianCut(entries, room)) palette.push_back(c);
    }
    // Nearest searches only the non-exact slots, so a non-exact pixel never snaps to an exact
    // colour; its result is shifted by exact.size() to become a palette index.
    std::vector<QRgb> free(palette.begin() + exact.size(), palette.end());
    // Dithering is needed only when median cut reduced the colours.
    const bool dither = static_cast<int>(entries.size()) > room;

    // Floyd-Steinberg over everything but the exact colours.
    std::vector<std::array<float, 3>> error(static_cast<std::size_t>(w + 2) * 2);
    std::vector<std::uint8_t> indexes(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // y % 2 selects the current row and the other one becomes next, which is cleared before
        // this row spreads error into it.
        auto* current = &error[static_cast<std::size_t>(y % 2) * (w + 2)];
        auto* next = &error[static_cast<std::size_t>((y + 1) % 2) * (w + 2)];
        std::fill(next, next + w + 2, std::array<float, 3>{0, 0, 0});
        for (int x = 0; x < w; ++x) {
            const QRgb p = picture.pixel(x, y) | 0xFF000000u;
            const int exactIndex = exact.indexOf(p);
            // Exact pixels keep their own index and pass on no error; any error already gathered
            // in their cell is dropped.
            if (exactIndex >= 0) {
                indexes[static_cast<std::size_t>(y) * w + x] =
                    static_cast<std::uint8_t>(exactIndex);
                continue;
            }
            const auto& e = current[x + 1];
            // The gathered error is added to the pixel and clamped before matching, so accumulated
            // error cannot push a channel outside 0–255.
            const int r = std::clamp(int(std::lround(qRed(p) + e[0])), 0, 255);
            const int g = std::clamp(int(std::lround(qGreen(p) + e[1])), 0, 255);
            const int b = std::clamp(int(std::lround(qBlue(p) + e[2])), 0, 255);
            const int chosen = Nearest(free, r, g, b);
            indexes[static_cast<std::size_t>(y) * w + x] =
                static_cast<std::uint8_t>(exact.size() + chosen);
            if (!dither) continue;
            // The error is measured from the clamped, adjusted value to the chosen colour, not
            // from the original pixel.
            const float er = float(r - qRed(free[chosen])), eg = float(g - qGreen(free[chosen])),
                        eb = float(b - qBlue(free[chosen]));
            auto spread = [&](std::array<float, 3>& cell, float f) {
                cell[0] += er * f;
                cell[1] += eg * f;
                cell[2] += eb * f;
            };
            // Weights 7, 3, 5 and 1 sixteenths go to the right neighbour, then below-left, below
            // and below-right.
            spread(current[x + 2], 7.f / 16);
            spread(next[x], 3.f / 16);
            spread(next[x + 1], 5.f / 16);
            spread(next[x + 2], 1.f / 16);
        }
    }
    while (static_cast<int>(palette.size()) < colours) palette.push_back(qRgb(0, 0, 0));

    // Sixteen or fewer colours use 4 bits per pixel, otherwise 8.
    const int bits = colours <= 16 ? 4 : 8;
    // Rows are padded to whole 4-byte words; for w = 75 at 4 bits that is 300 bits, (300 + 31) /
    // 32 = 10 words, so 40 bytes.
    const int rowBytes = ((w * bits + 31) / 32) * 4;
    // Pixel data starts after the 14-byte file header, the 40-byte info header and 4 bytes per
    // palette entry.
    const quint32 offset = 14 + 40 + 4 * colours;
    QByteArray out;
    out.append("BM");
    // Total file size: headers and palette plus every padded row.
    Put32(out, offset + quint32(rowBytes) * h);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, quint32(w));
    // A positive height means the rows are stored bottom-up, which is why the row loop below runs
    // from h - 1 down to 0.
    Put32(out, quint32(h));
    Put16(out, 1);
    Put16(out, quint16(bits));
    Put32(out, 0);  // BI_RGB: uncompressed
    Put32(out, quint32(rowBytes) * h);
    Put32(out, 3780);  // 96 dots per inch
    Put32(out, 3780);
    // The colours-used field matches the padded palette; the following 0 marks every entry as
    // important.
    Put32(out, quint32(colours));
    Put32(out, 0);
    // Each palette entry is written as blue, green, red and then a zero byte.
    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(rowBytes, 0);
        for (int x = 0; x < w; ++x) {
            const std::uint8_t index = indexes[static_cast<std::size_t>(y) * w + x];
            if (bits == 8) {
                row[x] = char(index);
            } else {
                // At 4 bits the even pixel takes the high nibble, so indexes 3 then 10 pack into
                // 0x3A.
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
            }
        }
        out.append(row);
    }
    QFile file(fileName);
    // Succeeds only if the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

/*
 * Reduces a picture to an indexed image. Median cut splits the gathered pixels into boxes whose
 * averages form the colour table. Each pixel is then mapped to its nearest table entry, and part
 * of the rounding error is passed on to neighbours not yet visited. With a transparent index,
 * entry 0 is reserved, left out of the colour search and given to every pixel below half alpha.
 */
#include "palette.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace demo_art {
namespace {

using Rgb = std::array<int, 3>;

Rgb Channels(QRgb c) {
    return {qRed(c), qGreen(c), qBlue(c)};
}

// One median-cut box. MedianCut reads the cached channel and range when choosing what to split, so
// Measure must run again whenever pixels changes.
struct Bucket {
    std::vector<Rgb> pixels;
    int channel = 0;  // the widest one
    int range = 0;

    // Finds the channel with the largest max minus min, and pixels must not be empty. Starting
    // range at -1 means the first channel is always taken, and the strict comparison keeps the
    // lower channel on ties.
    void Measure() {
        range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            const auto [lo, hi] =
                std::minmax_element(pixels.begin(), pixels.end(),
                                    [ch](const Rgb& a, const Rgb& b) { return a[ch] < b[ch]; });
            if ((*hi)[ch] - (*lo)[ch] > range) {
                range = (*hi)[ch] - (*lo)[ch];
                channel = ch;
            }
        }
    }

    // Gives a truncating mean per channel: reds of 10, 11 and 11 give 32 / 3 = 10. A bucket is
    // split only when its range is positive, so it holds at least two pixels and both halves get
    // at least one. No bucket here is ever empty.
    QRgb Average() const {
        long sum[3] = {0, 0, 0};
        for (const Rgb& p : pixels)
            for (int ch = 0; ch < 3; ++ch) sum[ch] += p[ch];
        const long n = static_cast<long>(pixels.size());
        return qRgb(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n));
    }
};

std::vector<QRgb> MedianCut(std::vector<Rgb> pixels, int count) {
    std::vector<Bucket> buckets;
    // With no pixels to sample, the palette is a single black entry.
    if (pixels.empty()) return {qRgb(0, 0, 0)};
    buckets.push_back({std::move(pixels)});
    buckets.back().Measure();
    while (static_cast<int>(buckets.size()) < count) {
        // Split the bucket whose colours spread the most, weighted by its size.
        auto widest =
            std::max_element(buckets.begin(), buckets.end(), [](const Bucket& a, const Bucket& b) {
                // The score is range times the square root of the pixel count. Range 100 with 4
                // pixels scores 200, while range 60 with 16 pixels scores 240 and is split first.
                return double(a.range) * std::sqrt(a.pixels.size()) <
                       double(b.range) * std::sqrt(b.pixels.size());
            });
        // Stops once every bucket holds a single colour, in which case fewer than count colours
        // come back.
        if (widest->range <= 0) break;
        const int ch = widest->channel;
        auto& all = widest->pixels;
        // Splits at size / 2, so five pixels give a lower bucket of two and an upper one of three.
        const auto middle = all.begin() + all.size() / 2;
        std::nth_element(all.begin(), middle, all.end(),
                         [ch](const Rgb& a, const Rgb& b) { return a[ch] < b[ch]; });
        Bucket upper{std::vector<Rgb>(middle, all.end())};
        all.erase(middle, all.end());
        widest->Measure();
        upper.Measure();
        buckets.push_back(std::move(upper));
    }
    std::vector<QRgb> colours;
    for (const Bucket& b : buckets) colours.push_back(b.Average());
    return colours;
}

int Nearest(const std::vector<QRgb>& colours, int first, const Rgb& c) {
    int best = first, bestDistance = INT_MAX;
    for (int i = first; i < static_cast<int>(colours.size()); ++i) {
        const int dr = qRed(colours[i]) - c[0], dg = qGreen(colours[i]) - c[1],
                  db = qBlue(colours[i]) - c[2];
        // Weighted squared distance with green weighted most. It is at most 9 * 255 * 255, so the
        // int cannot overflow. Ties keep the lower index, and starting at first means a reserved
        // transparent entry is never picked.
        const int distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace

QImage ToIndexed(const QImage& picture, bool transparentIndex) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = source.width(), h = source.height();
    std::vector<Rgb> opaque;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (!transparentIndex || qAlpha(row[x]) >= 128) opaque.push_back(Channels(row[x]));
    }
    const int first = transparentIndex ? 1 : 0;
    std::vector<QRgb> colours = MedianCut(std::move(opaque), 256 - first);
    if (transparentIndex) colours.insert(colours.begin(), qRgba(0, 0, 0, 0));

    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    // Floyd-Steinberg with part of the error passed on: enough to hide bands.
    constexpr double kCarry = 0.7;
    // Holds two rows of error, each w + 2 wide with one spare cell at each end. Writes to x - 1
    // and x + 1 at the picture's edges therefore need no checks. The two rows swap roles with the
    // parity of y.
    std::vector<std::array<double, 3>> error(size_t(w + 2) * 2, {0, 0, 0});
    for (int y = 0; y < h; ++y) {
        auto* thisRow = &error[(y % 2) * (w + 2) + 1];
        auto* nextRow = &error[((y + 1) % 2) * (w + 2) + 1];
        // nextRow still holds error from two lines up, so it is cleared before it takes this
        // line's error.
        std::fill(nextRow - 1, nextRow + w + 1, std::array<double, 3>{0, 0, 0});
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // Transparent pixels get index 0 and neither use nor pass on error.
            if (transparentIndex && qAlpha(in[x]) < 128) {
                line[x] = 0;
                continue;
            }
            Rgb want = Channels(in[x]);
            for (int ch = 0; ch < 3; ++ch)
                want[ch] = std::clamp(int(want[ch] + thisRow[x][ch] + 0.5), 0, 255);
            const int index = Nearest(colours, first, want);
            line[x] = static_cast<uchar>(index);
            const Rgb got = Channels(colours[index]);
            for (int ch = 0; ch < 3; ++ch) {
                // Only 70% of the error moves on, split by weights that sum to 1. Wanting 200 and
                // getting 190 gives e = 7, of which the right neighbour receives about 3.06.
                const double e = (want[ch] - got[ch]) * kCarry;
                thisRow[x + 1][ch] += e * 7 / 16;
                nextRow[x - 1][ch] += e * 3 / 16;
                nextRow[x][ch] += e * 5 / 16;
                nextRow[x + 1][ch] += e * 1 / 16;
            }
        }
    }
    return out;
}

}  // namespace demo_art

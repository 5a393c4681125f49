/*
 * Tests PngUnit's PNG decoding, which composites a picture onto white in a Format_BGR888 bitmap.
 * Each case writes its own PNG through fixtures::WritePng, loads it with LoadPngToBitmap, or with
 * ReadPngFile then DrawPng onto an existing canvas, and compares pixels read from the bitmap's
 * blue-green-red bytes. The module keeps the decoded picture in shared globals; the tests check
 * that LoadPngToBitmap, whether it succeeds or fails, leaves PngPixels and PngRows null, and drive
 * AllocPngBuffers by setting the size globals directly. Failures arrive as PngError with one of
 * two texts.
 */
#include "pictures/png_unit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <zlib.h>

#include <QImage>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/pictures/fixtures.h"

namespace {

using fixtures::Bytes;
using fixtures::Pack;
using fixtures::PngPicture;

// Opaque white, what fully transparent pixels become on the new bitmap.
constexpr QRgb White = 0xFFFFFFFF;

// Collects every pixel row by row, top to bottom, through BgrPixel, so a whole bitmap compares as
// one vector with KindCase::expected.
std::vector<QRgb> PixelsOf(const QImage& bitmap) {
    std::vector<QRgb> pixels;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) pixels.push_back(fixtures::BgrPixel(bitmap, x, y));
    }
    return pixels;
}

// A one-row picture; samples are packed at bitDepth, so 5 samples at depth 1 fill a single byte.
PngPicture Row(int colorType, int bitDepth, const std::vector<int>& samples, int width) {
    PngPicture picture;
    picture.width = width;
    picture.height = 1;
    picture.colorType = colorType;
    picture.bitDepth = bitDepth;
    picture.rows = Pack(samples, bitDepth);
    return picture;
}

// Adds a PLTE palette and, when alpha is not empty, tRNS entries for the first palette indices.
PngPicture WithPalette(PngPicture picture, std::vector<png_color> palette, Bytes alpha = {}) {
    picture.palette = std::move(palette);
    picture.paletteAlpha = std::move(alpha);
    return picture;
}

// Only red, green and blue count for an RGB key and only grey for a grey one, so callers pass 0
// for the rest.
PngPicture WithKey(PngPicture picture, png_uint_16 red, png_uint_16 green, png_uint_16 blue,
                   png_uint_16 grey) {
    png_color_16 key{};
    key.red = red;
    key.green = green;
    key.blue = blue;
    key.gray = grey;
    picture.keyColour = key;
    return picture;
}

// 8×8 is large enough that all seven Adam7 passes hold pixels, and x*30 and y*30 stay within a
// byte, at most 210.
PngPicture Interlaced8x8() {
    PngPicture picture;
    picture.width = 8;
    picture.height = 8;
    picture.interlaced = true;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            picture.rows.insert(picture.rows.end(),
                                {std::uint8_t(x * 30), std::uint8_t(y * 30), std::uint8_t(x + y)});
        }
    }
    return picture;
}

std::vector<QRgb> Interlaced8x8Pixels() {
    std::vector<QRgb> pixels;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) pixels.push_back(qRgb(x * 30, y * 30, x + y));
    }
    return pixels;
}

const std::vector<png_color> ThreeColours = {{10, 20, 30}, {40, 50, 60}, {200, 0, 0}};

struct KindCase {
    const char* name;
    PngPicture picture;
    std::vector<QRgb> expected;  // composited on the new white bitmap
};

// Test names carry the case; gtest prints nothing else of it.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

// One row per kind of the decoder's table; the first block are the kinds whose
// bytes and arithmetic are fixed, the rest must simply show right.
std::vector<KindCase> KindCases() {
    const int rgb = PNG_COLOR_TYPE_RGB, rgba = PNG_COLOR_TYPE_RGB_ALPHA;
    const int palette = PNG_COLOR_TYPE_PALETTE, grey = PNG_COLOR_TYPE_GRAY;
    const int greyAlpha = PNG_COLOR_TYPE_GRAY_ALPHA;
    // Expected blends follow (colour × alpha + 255 × (255 − alpha)) / 255, truncated: black at
    // alpha 128 gives 32385 / 255 = 127, grey 100 at alpha 200 gives 34025 / 255 = 133, palette
    // red 40 at alpha 128 gives 37505 / 255 = 147. Small grey samples widen by repeating their
    // bits: 2-bit 1 becomes 85, 4-bit 7 becomes 119; 16-bit samples keep their high byte, 0xABAB
    // giving 0xAB.
    return {
        {"Rgb8",
         Row(rgb, 8, {10, 20, 30, 200, 100, 50}, 2),
         {qRgb(10, 20, 30), qRgb(200, 100, 50)}},
        {"Rgba8",
         Row(rgba, 8, {10, 20, 30, 255, 0, 0, 0, 128, 1, 2, 3, 0, 100, 100, 100, 200}, 4),
         {qRgb(10, 20, 30), qRgb(127, 127, 127), White, qRgb(133, 133, 133)}},
        {"Palette1",
         WithPalette(Row(palette, 1, {0, 1, 1, 0, 1}, 5), {{255, 0, 0}, {0, 0, 255}}),
         {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)}},
        {"Palette2",
         WithPalette(Row(palette, 2, {3, 0, 2}, 3), {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 5, 6}}),
         {qRgb(4, 5, 6), qRgb(1, 1, 1), qRgb(3, 3, 3)}},
        {"Palette4",
         WithPalette(Row(palette, 4, {2, 0, 1}, 3), ThreeColours),
         {qRgb(200, 0, 0), qRgb(10, 20, 30), qRgb(40, 50, 60)}},
        {"Palette8",
         WithPalette(Row(palette, 8, {1, 2, 0, 1}, 4), ThreeColours),
         {qRgb(40, 50, 60), qRgb(200, 0, 0), qRgb(10, 20, 30), qRgb(40, 50, 60)}},
        {"Palette1Transparent",
         WithPalette(Row(palette, 1, {0, 1}, 2), {{0, 0, 0}, {0, 255, 0}}, {0}),
         {White, qRgb(0, 255, 0)}},
        // Index 2 lies beyond the transparency entries: opaque.
        {"Palette4Transparent",
         WithPalette(Row(palette, 4, {0, 1, 2}, 3), ThreeColours, {0, 128}),
         {White, qRgb(147, 152, 157), qRgb(200, 0, 0)}},
        {"Palette8Transparent",
         WithPalette(Row(palette, 8, {0, 1, 2}, 3), {{9, 8, 7}, {1, 1, 1}, {100, 150, 250}},
                     {255, 0, 64}),
         {qRgb(9, 8, 7), White, qRgb(216, 228, 253)}},
        {"RgbKeyColour",
         WithKey(Row(rgb, 8, {1, 2, 3, 1, 2, 4, 9, 9, 9}, 3), 1, 2, 3, 0),
         {White, qRgb(1, 2, 4), qRgb(9, 9, 9)}},
        {"Interlaced", Interlaced8x8(), Interlaced8x8Pixels()},

        {"Grey1", Row(grey, 1, {0, 1}, 2), {qRgb(0, 0, 0), White}},
        {"Grey2",
         Row(grey, 2, {0, 1, 2, 3}, 4),
         {qRgb(0, 0, 0), qRgb(85, 85, 85), qRgb(170, 170, 170), White}},
        {"Grey4", Row(grey, 4, {0, 7, 15}, 3), {qRgb(0, 0, 0), qRgb(119, 119, 119), White}},
        {"Grey8", Row(grey, 8, {0, 77, 255}, 3), {qRgb(0, 0, 0), qRgb(77, 77, 77), White}},
        {"Grey4KeyColour", WithKey(Row(grey, 4, {3, 5}, 2), 0, 0, 0, 3), {White, qRgb(85, 85, 85)}},
        {"Grey8KeyColour",
         WithKey(Row(grey, 8, {77, 78}, 2), 0, 0, 0, 77),
         {White, qRgb(78, 78, 78)}},
        {"GreyAlpha8",
         Row(greyAlpha, 8, {50, 255, 50, 0, 0, 128}, 3),
         {qRgb(50, 50, 50), White, qRgb(127, 127, 127)}},
        {"Grey16",
         Row(grey, 16, {0xABAB, 0x0000, 0xFFFF}, 3),
         {qRgb(0xAB, 0xAB, 0xAB), qRgb(0, 0, 0), White}},
        {"Grey16KeyColour",
         WithKey(Row(grey, 16, {0x1234, 0xABAB}, 2), 0, 0, 0, 0x1234),
         {White, qRgb(0xAB, 0xAB, 0xAB)}},
        {"GreyAlpha16",
         Row(greyAlpha, 16, {0xABAB, 0xFFFF, 0x1111, 0x0000}, 2),
         {qRgb(0xAB, 0xAB, 0xAB), White}},
        {"Rgb16", Row(rgb, 16, {0xABAB, 0x1212, 0xFEFE}, 1), {qRgb(0xAB, 0x12, 0xFE)}},
        {"Rgb16KeyColour",
         WithKey(Row(rgb, 16, {0x0101, 0x0202, 0x0303, 0x0101, 0x0202, 0x0404}, 2), 0x0101, 0x0202,
                 0x0303, 0),
         {White, qRgb(1, 2, 4)}},
        {"Rgba16",
         Row(rgba, 16, {0xABAB, 0x1212, 0xFEFE, 0xFFFF, 0x0101, 0x0202, 0x0303, 0}, 2),
         {qRgb(0xAB, 0x12, 0xFE), White}},
    };
}

class PngKinds : public testing::TestWithParam<KindCase> {};

TEST_P(PngKinds, ComposeOnWhiteAsBlueGreenRed) {
    const KindCase& kind = GetParam();
    const fixtures::TempFolder folder;
    const std::string path = folder.File("picture.png");
    fixtures::WritePng(path, kind.picture);

    QImage bitmap;
    PngUnit::LoadPngToBitmap(path, bitmap);

    EXPECT_EQ(bitmap.format(), QImage::Format_BGR888);
    EXPECT_EQ(bitmap.size(), QSize(kind.picture.width, kind.picture.height));
    EXPECT_EQ(PixelsOf(bitmap), kind.expected);
    // The load releases its shared buffers once the bitmap is filled.
    EXPECT_EQ(PngUnit::PngPixels, nullptr);
    EXPECT_EQ(PngUnit::PngRows, nullptr);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, PngKinds, testing::ValuesIn(KindCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Colours differ from pixel to pixel but every alpha is 0, so each must come out white whatever
// its colour.
TEST(PngUnit, AllTransparentRgbaGivesAllWhite) {
    const fixtures::TempFolder folder;
    const std::string path = folder.File("clear.png");
    PngPicture picture = Row(PNG_COLOR_TYPE_RGB_ALPHA, 8, {}, 5);
    picture.height = 3;
    for (int i = 0; i < 15; ++i)
        picture.rows.insert(picture.rows.end(), {std::uint8_t(i), 7, 9, 0});
    fixtures::WritePng(path, picture);

    QImage bitmap;
    PngUnit::LoadPngToBitmap(path, bitmap);

    EXPECT_EQ(bitmap.size(), QSize(5, 3));
    EXPECT_EQ(PixelsOf(bitmap), std::vector<QRgb>(15, White));
}

// The worked blends: black at alpha 128 on white, and 100 over 200 at alpha 200 and 1.
TEST(PngUnit, BlendsTruncateTheQuotient) {
    const fixtures::TempFolder folder;
    const std::string path = folder.File("blend.png");
    fixtures::WritePng(path, Row(PNG_COLOR_TYPE_RGB_ALPHA, 8,
                                 {0, 0, 0, 128, 100, 100, 100, 200, 100, 100, 100, 1}, 3));
    // Background 200 except a white first pixel: 100 at alpha 200 over 200 gives 31000 / 255 =
    // 121.6 and at alpha 1 gives 50900 / 255 = 199.6, truncated to 121 and 199 where rounding
    // would give 122 and 200.
    QImage canvas = fixtures::BgrBitmap(3, 1, qRgb(200, 200, 200));
    canvas.setPixel(0, 0, White);

    // DrawPng blends the decoded buffers over the canvas's existing pixels instead of over white.
    PngUnit::ReadPngFile(path);
    PngUnit::DrawPng(canvas, QRect(0, 0, 3, 1));

    EXPECT_EQ(PixelsOf(canvas),
              (std::vector<QRgb>{qRgb(127, 127, 127), qRgb(121, 121, 121), qRgb(199, 199, 199)}));
}

struct RectCase {
    const char* name;
    QRect rect;
};

// Test names carry the case; gtest prints nothing else of it.
void PrintTo(const RectCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawPngRects : public testing::TestWithParam<RectCase> {};

// Whatever the rectangle's size, the picture covers exactly its own size at the
// rectangle's top-left corner, clipped to the canvas.
TEST_P(DrawPngRects, PictureCoversItsOwnSizeAtTheCorner) {
    const QRect rect = GetParam().rect;
    const fixtures::TempFolder folder;
    const std::string path = folder.File("two.png");
    fixtures::WritePng(path, [] {
        PngPicture picture =
            Row(PNG_COLOR_TYPE_RGB, 8, {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9}, 2);
        picture.height = 2;
        return picture;
    }());
    const QRgb grey = qRgb(200, 200, 200);
    const QRgb picturePixels[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)},
                                      {qRgb(0, 0, 255), qRgb(9, 9, 9)}};
    // The canvas is larger than the 2×2 picture, so pixels around it are checked to stay grey.
    QImage canvas = fixtures::BgrBitmap(6, 5, grey);

    PngUnit::ReadPngFile(path);
    PngUnit::DrawPng(canvas, rect);

    ASSERT_EQ(canvas.size(), QSize(6, 5));
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            // For BeforeTheCorner at (-1, -1) only canvas pixel (0, 0) is inside, showing picture
            // pixel (1, 1); for PastTheCorner at (5, 4) only (5, 4) is, showing picture pixel (0,
            // 0).
            const int px = x - rect.left(), py = y - rect.top();
            const bool inside = px >= 0 && px < 2 && py >= 0 && py < 2;
            EXPECT_EQ(fixtures::BgrPixel(canvas, x, y), inside ? picturePixels[py][px] : grey)
                << "at " << x << "," << y;
        }
    }
}

// Larger and Smaller show the rectangle's size is ignored: 5×4 and 1×1 both get the picture's 2×2
// at their corner.
INSTANTIATE_TEST_SUITE_P(Rects, DrawPngRects,
                         testing::Values(RectCase{"Larger", QRect(1, 1, 5, 4)},
                                         RectCase{"Smaller", QRect(3, 2, 1, 1)},
                                         RectCase{"PastTheCorner", QRect(5, 4, 2, 2)},
                                         RectCase{"BeforeTheCorner", QRect(-1, -1, 2, 2)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    // Writes the file (or not) and returns the path handed to the module.
    std::string (*make)(const fixtures::TempFolder&);
    bool opening;  // "Error Opening File <path>!" rather than "Error Reading File!"
};

// Test names carry the case; gtest prints nothing else of it.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

// Fixed seed, so the same bytes every run; noise barely compresses, so the image data fills most
// of the file.
Bytes Noise(std::size_t count) {
    Bytes bytes(count);
    std::uint32_t state = 12345;
    for (auto& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = std::uint8_t(state >> 24);
    }
    return bytes;
}

// Cutting the file to half its length lands inside the image data, so the file opens and the
// failure is a reading one.
std::string TruncatedPng(const fixtures::TempFolder& folder) {
    const std::string path = folder.File("cut.png");
    PngPicture picture = Row(PNG_COLOR_TYPE_RGB, 8, {}, 64);
    picture.height = 64;
    picture.rows = Noise(64 * 64 * 3);
    fixtures::WritePng(path, picture);
    const std::string whole = fixtures::ReadFile(path);
    fixtures::WriteFile(path, whole.substr(0, whole.size() / 2));
    return path;
}

// A bare chunk with its CRC.
std::string Chunk(const std::string& type, const std::string& data) {
    // Big-endian data length, then type and data, then the CRC-32 of type and data together, also
    // big-endian.
    std::string chunk;
    for (int shift = 24; shift >= 0; shift -= 8) chunk += char((data.size() >> shift) & 0xFF);
    chunk += type + data;
    const std::string covered = type + data;
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(covered.data()), uInt(covered.size()));
    for (int shift = 24; shift >= 0; shift -= 8) chunk += char((crc >> shift) & 0xFF);
    return chunk;
}

std::string BigEndian32(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// A header of 20000 x 10000 RGB pixels (200 megapixels) with a token of image data.
std::string OversizedPng(const fixtures::TempFolder& folder) {
    const std::string path = folder.File("huge.png");
    // 20000 × 10000 is 200,000,000 pixels, twice the 100-megapixel ceiling that PngBuffers tests,
    // so the load must fail on the size whatever the token image data holds.
    const std::string header =
        BigEndian32(20000) + BigEndian32(10000) + std::string("\x08\x02\0\0\0", 5);
    fixtures::WriteFile(path, "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) +
                                  Chunk("IDAT", std::string("\x78\x9c\x03\0\0\0\0\x01", 8)) +
                                  Chunk("IEND", ""));
    return path;
}

// Only a missing file and a folder in a file's place give the opening text with the path; files
// that open but fail to decode give the fixed reading text.
std::vector<FailureCase> FailureCases() {
    return {
        {"MissingFile", [](const fixtures::TempFolder& f) { return f.File("absent.png"); }, true},
        {"FolderNamedLikeAPicture",
         [](const fixtures::TempFolder& f) {
             std::filesystem::create_directory(f.File("capa.png"));
             return f.File("capa.png");
         },
         true},
        {"TextFile",
         [](const fixtures::TempFolder& f) {
             fixtures::WriteFile(f.File("notes.png"), "not a picture at all\n");
             return f.File("notes.png");
         },
         false},
        {"EmptyFile",
         [](const fixtures::TempFolder& f) {
             fixtures::WriteFile(f.File("empty.png"), "");
             return f.File("empty.png");
         },
         false},
        {"TruncatedImageData", TruncatedPng, false},
        {"OversizedHeader", OversizedPng, false},
    };
}

class PngFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(PngFailures, ReportTheTextAndLeaveTheBitmapAlone) {
    const fixtures::TempFolder folder;
    const std::string path = GetParam().make(folder);
    // The bitmap is a copy of before, so after the failure the caller's bitmap can be compared
    // with the untouched original.
    const QImage before = fixtures::BgrBitmap(3, 2, qRgb(255, 0, 0));
    QImage bitmap = before;
    const std::string expected =
        GetParam().opening ? "Error Opening File " + path + "!" : "Error Reading File!";

    try {
        PngUnit::LoadPngToBitmap(path, bitmap);
        FAIL() << "no error";
    } catch (const PngUnit::PngError& error) {
        EXPECT_EQ(std::string(error.what()), expected);
    }

    EXPECT_EQ(bitmap.size(), QSize(3, 2));
    EXPECT_EQ(bitmap, before);
    // Failing loads also release the shared buffers.
    EXPECT_EQ(PngUnit::PngPixels, nullptr);
    EXPECT_EQ(PngUnit::PngRows, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, PngFailures, testing::ValuesIn(FailureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the image data is read: a damaged end after it goes unnoticed.
TEST(PngUnit, ChunksAfterTheImageDataAreNotRead) {
    const fixtures::TempFolder folder;
    const std::string path = folder.File("tail.png");
    fixtures::WritePng(path, Row(PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}, 1));
    const std::string whole = fixtures::ReadFile(path);
    // The last 12 bytes of the file are its empty IEND chunk of length, type and CRC; replacing
    // them with 12 other bytes breaks the ending, yet the load must still succeed.
    fixtures::WriteFile(path, whole.substr(0, whole.size() - 12) + "IEND damaged");

    QImage bitmap;
    PngUnit::LoadPngToBitmap(path, bitmap);

    EXPECT_EQ(PixelsOf(bitmap), std::vector<QRgb>{qRgb(1, 2, 3)});
}

TEST(PngUnit, SecondLoadShowsNothingOfTheFirst) {
    const fixtures::TempFolder folder;
    // Opaque red 4×3, then a fully transparent 2×5 of other dimensions: anything of the first left
    // in shared state would show as red or a wrong size in the second.
    PngPicture red = Row(PNG_COLOR_TYPE_RGB, 8, {}, 4);
    red.height = 3;
    for (int i = 0; i < 12; ++i) red.rows.insert(red.rows.end(), {255, 0, 0});
    PngPicture clear = Row(PNG_COLOR_TYPE_RGB_ALPHA, 8, {}, 2);
    clear.height = 5;
    clear.rows.assign(2 * 5 * 4, 0);
    fixtures::WritePng(folder.File("red.png"), red);
    fixtures::WritePng(folder.File("clear.png"), clear);

    QImage first;
    PngUnit::LoadPngToBitmap(folder.File("red.png"), first);
    QImage second;
    PngUnit::LoadPngToBitmap(folder.File("clear.png"), second);

    EXPECT_EQ(PixelsOf(first), std::vector<QRgb>(12, qRgb(255, 0, 0)));
    EXPECT_EQ(second.size(), QSize(2, 5));
    EXPECT_EQ(PixelsOf(second), std::vector<QRgb>(10, White));
}

struct AllocCase {
    const char* name;
    std::int32_t width, height, bytesPerPixel;
    bool refused;
};

// Test names carry the case; gtest prints nothing else of it.
void PrintTo(const AllocCase& c, std::ostream* out) {
    *out << c.name;
}

class PngBuffers : public testing::TestWithParam<AllocCase> {};

// Pictures over 100 megapixels are refused before anything is allocated.
TEST_P(PngBuffers, AllocateUpToTheCeiling) {
    const AllocCase& c = GetParam();
    // Sets the shared size globals as a decoded header would, then calls the allocator alone.
    PngUnit::PngWidth = c.width;
    PngUnit::PngHeight = c.height;
    PngUnit::PngBytesPerPixel = c.bytesPerPixel;

    if (c.refused) {
        // Refusal must come before allocation, leaving both buffers null.
        EXPECT_THROW(PngUnit::AllocPngBuffers(), PngUnit::PngError);
        EXPECT_EQ(PngUnit::PngPixels, nullptr);
        EXPECT_EQ(PngUnit::PngRows, nullptr);
    } else {
        PngUnit::AllocPngBuffers();
        // One contiguous block: row i starts i × width × bytesPerPixel bytes into PngPixels, so
        // the first and last row pointers pin the layout.
        const std::size_t rowBytes = std::size_t(c.width) * std::size_t(c.bytesPerPixel);
        EXPECT_EQ(PngUnit::PngRows[0], PngUnit::PngPixels.get());
        EXPECT_EQ(PngUnit::PngRows[c.height - 1],
                  PngUnit::PngPixels.get() + (c.height - 1) * rowBytes);
    }
    // Resets the shared buffers so later cases and tests start from null.
    PngUnit::PngRows.reset();
    PngUnit::PngPixels.reset();
}

// 10000 × 10000 = 100,000,000 pixels is accepted and 10001 × 10000 refused, placing the ceiling
// exactly at 100 megapixels; LibpngLimit's 8 × 10^12 bytes must be refused too.
INSTANTIATE_TEST_SUITE_P(Sizes, PngBuffers,
                         testing::Values(AllocCase{"Small", 3, 2, 4, false},
                                         AllocCase{"HundredMegapixels", 10000, 10000, 1, false},
                                         AllocCase{"JustOver", 10001, 10000, 1, true},
                                         AllocCase{"LibpngLimit", 1000000, 1000000, 8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The JPEG, GIF and image-reader loaders: what each shows, and that every
// failure comes back as "nothing loaded".

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "pictures/display_depth.h"
#include "pictures/gif.h"
#include "pictures/image_file.h"
#include "pictures/jpeg.h"
#include "tests/pictures/fixtures.h"

namespace {

using fixtures::GifFrame;

// Compares red, green and blue separately and ignores alpha. For example, (200,40,90) and
// (205,36,90) are near at tolerance 6, because no channel differs by more than 5.
bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Left half one colour, right half another; blocks of 8 keep JPEG close to exact.
QImage TwoColours(int width, int height, QRgb left, QRgb right) {
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        // With width 32 the split falls at x = 16, on an 8-pixel block boundary. The tests sample
        // x = 4 and x = 27, well away from the edge.
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, x < width / 2 ? left : right);
    }
    return picture;
}

// SetDisplayDepth is set back to 24 after each test, so the 8-bit depth used by one test does not
// carry into the next.
class JpegLoading : public testing::Test {
protected:
    void TearDown() override { SetDisplayDepth(24); }
    fixtures::TempFolder folder;
};

// At the default depth of 24, a colour JPEG comes back as RGB888 at its own size. A tolerance of 6
// per channel absorbs the lossy compression.
TEST_F(JpegLoading, ColourComesOutIn24Bits) {
    const std::string path = folder.File("photo.jpg");
    fixtures::WriteJpeg(path, TwoColours(32, 16, qRgb(200, 40, 90), qRgb(20, 180, 60)));

    const std::optional<QImage> picture = LoadJpegFile(path);

    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->format(), QImage::Format_RGB888);
    EXPECT_EQ(picture->size(), QSize(32, 16));
    EXPECT_TRUE(Near(picture->pixel(4, 8), qRgb(200, 40, 90), 6));
    EXPECT_TRUE(Near(picture->pixel(27, 8), qRgb(20, 180, 60), 6));
}

// An indexed result must have between 1 and 236 colours, and every pixel index must fall inside
// the table. A failed ASSERT_LT leaves this helper at the first bad pixel, not the whole test.
void ExpectQuantised(const QImage& picture) {
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
    EXPECT_GT(picture.colorCount(), 0);
    EXPECT_LE(picture.colorCount(), 236);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_LT(picture.pixelIndex(x, y), picture.colorCount());
    }
}

// A one-channel source goes through WriteJpeg as a greyscale JPEG. The loader returns it indexed,
// with a table made only of greys.
TEST_F(JpegLoading, GreyIsQuantisedTo236ColoursAtMost) {
    const std::string path = folder.File("grey.jpg");
    QImage grey(16, 16, QImage::Format_Grayscale8);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) grey.scanLine(y)[x] = static_cast<uchar>(x < 8 ? 40 : 220);
    }
    fixtures::WriteJpeg(path, grey);

    const std::optional<QImage> picture = LoadJpegFile(path);

    ASSERT_TRUE(picture);
    ExpectQuantised(*picture);
    for (QRgb colour : picture->colorTable())
        EXPECT_TRUE(qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour));
    EXPECT_TRUE(Near(picture->pixel(3, 3), qRgb(40, 40, 40), 6));
    EXPECT_TRUE(Near(picture->pixel(12, 12), qRgb(220, 220, 220), 6));
}

// The depth is lowered only after the file is written. The tolerance doubles to 12 because
// quantising adds its own error on top of compression.
TEST_F(JpegLoading, ColourOnAnEightBitDisplayIsQuantised) {
    const std::string path = folder.File("photo.jpg");
    fixtures::WriteJpeg(path, TwoColours(32, 16, qRgb(200, 40, 90), qRgb(20, 180, 60)));
    SetDisplayDepth(8);

    const std::optional<QImage> picture = LoadJpegFile(path);

    ASSERT_TRUE(picture);
    ExpectQuantised(*picture);
    EXPECT_TRUE(Near(picture->pixel(4, 8), qRgb(200, 40, 90), 12));
    EXPECT_TRUE(Near(picture->pixel(27, 8), qRgb(20, 180, 60), 12));
}

// A missing file, plain text, a real PNG under a .jpg name, and the first 40 bytes of a valid JPEG
// must all give an empty optional. whole.jpg exists only to supply that cut.
TEST_F(JpegLoading, EveryFailureGivesNothing) {
    fixtures::WriteFile(folder.File("text.jpg"), "just some words\n");
    fixtures::WritePng(folder.File("png.jpg"), [] {
        fixtures::PngPicture picture;
        picture.width = picture.height = 1;
        picture.rows = {1, 2, 3};
        return picture;
    }());
    fixtures::WriteJpeg(folder.File("whole.jpg"), TwoColours(32, 16, qRgb(1, 2, 3), qRgb(4, 5, 6)));
    fixtures::WriteFile(folder.File("header.jpg"),
                        fixtures::ReadFile(folder.File("whole.jpg")).substr(0, 40));

    for (const char* name : {"absent.jpg", "text.jpg", "png.jpg", "header.jpg"}) {
        EXPECT_FALSE(LoadJpegFile(folder.File(name))) << name;
    }
}

const std::vector<GifColorType> BlackWhite = {{0, 0, 0}, {255, 255, 255}};
// Four distinct entries, so each index maps to a colour that can be told apart from the others.
const std::vector<GifColorType> FourColours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 8, 7}};

// Converts giflib colours into opaque QRgb values, so they compare directly with
// QImage::colorTable().
QList<QRgb> TableOf(const std::vector<GifColorType>& colours) {
    QList<QRgb> table;
    for (const GifColorType& c : colours) table.append(qRgb(c.Red, c.Green, c.Blue));
    return table;
}

// Collects pixel indices row by row, the same order as a frame's indices list.
std::vector<int> IndicesOf(const QImage& picture) {
    std::vector<int> indices;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) indices.push_back(picture.pixelIndex(x, y));
    }
    return indices;
}

// An empty colours list leaves the frame without a local table, because GifColourMap turns an
// empty list into a null map.
GifFrame Frame(int left, int top, int width, int height, fixtures::Bytes indices,
               std::vector<GifColorType> colours = {}) {
    GifFrame frame;
    frame.left = left;
    frame.top = top;
    frame.width = width;
    frame.height = height;
    frame.indices = std::move(indices);
    frame.colours = std::move(colours);
    return frame;
}

// One GIF that covers its whole screen: the global table, the frames written, and the table and
// row-major indices expected from the loader.
struct WholeFrameCase {
    const char* name;
    std::vector<GifColorType> global;
    std::vector<GifFrame> frames;
    std::vector<GifColorType> expectedTable;
    std::vector<int> expectedIndices;
};

// Test names carry the case; gtest prints nothing else of it.
void PrintTo(const WholeFrameCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<WholeFrameCase> WholeFrameCases() {
    // Index 1 is marked transparent, yet the expected result keeps its table colour.
    GifFrame transparent = Frame(0, 0, 4, 1, {0, 1, 2, 3}, FourColours);
    transparent.transparentIndex = 1;
    // The fixture writes this 1x10 frame in interlace pass order (rows 0, 8, 4, 2, 6, 1, 3, 5, 7,
    // 9). The varied values show whether the loader puts the rows back in place.
    GifFrame interlaced = Frame(0, 0, 1, 10, {0, 1, 2, 3, 0, 1, 2, 3, 3, 2});
    interlaced.interlaced = true;
    return {
        {"OwnTable",
         BlackWhite,
         {Frame(0, 0, 4, 1, {3, 2, 1, 0}, FourColours)},
         FourColours,
         {3, 2, 1, 0}},
        {"GlobalTable", FourColours, {Frame(0, 0, 2, 2, {0, 1, 2, 3})}, FourColours, {0, 1, 2, 3}},
        // The transparent index shows the colour its table gives it.
        {"TransparentIndexIgnored", BlackWhite, {transparent}, FourColours, {0, 1, 2, 3}},
        {"AnimatedStandsOnFrameOne",
         FourColours,
         {Frame(0, 0, 2, 1, {2, 2}), Frame(0, 0, 2, 1, {1, 1})},
         FourColours,
         {2, 2}},
        {"Interlaced", FourColours, {interlaced}, FourColours, {0, 1, 2, 3, 0, 1, 2, 3, 3, 2}},
    };
}

class GifWholeFrames : public testing::TestWithParam<WholeFrameCase> {};

TEST_P(GifWholeFrames, ComeOutIndexedWithTheirTable) {
    const WholeFrameCase& c = GetParam();
    const fixtures::TempFolder folder;
    const std::string path = folder.File("anim.gif");
    // The screen takes the first frame's size, so in every case the first frame covers the whole
    // screen.
    const GifFrame& first = c.frames.front();
    fixtures::WriteGif(path, first.width, first.height, c.global, c.frames);

    const std::optional<QImage> picture = LoadGifFile(path);

    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->format(), QImage::Format_Indexed8);
    EXPECT_EQ(picture->size(), QSize(first.width, first.height));
    EXPECT_EQ(picture->colorTable(), TableOf(c.expectedTable));
    EXPECT_EQ(IndicesOf(*picture), c.expectedIndices);
}

INSTANTIATE_TEST_SUITE_P(Gif, GifWholeFrames, testing::ValuesIn(WholeFrameCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame smaller than the logical screen is drawn at its place on white,
// clipped where it reaches past the screen.
TEST(GifLoading, PartialFrameIsDrawnOnAWhiteScreen) {
    const fixtures::TempFolder folder;
    const std::string path = folder.File("part.gif");
    // The first frame is 2x1 at (1,2) with red and (9,8,7). The full-screen green second frame
    // must not appear, because only frame one is drawn.
    fixtures::WriteGif(path, 5, 4, FourColours,
                       {Frame(1, 2, 2, 1, {0, 3}), Frame(0, 0, 5, 4, fixtures::Bytes(20, 1))});
    // A 3x2 frame at (4,3) on a 5x4 screen: only its top-left pixel, index 2 (blue), lands on the
    // screen, and the rest is clipped.
    fixtures::WriteGif(folder.File("edge.gif"), 5, 4, FourColours,
                       {Frame(4, 3, 3, 2, {2, 0, 0, 0, 0, 0})});

    const std::optional<QImage> picture = LoadGifFile(path);
    const std::optional<QImage> edge = LoadGifFile(folder.File("edge.gif"));

    ASSERT_TRUE(picture);
    ASSERT_TRUE(edge);
    EXPECT_EQ(picture->size(), QSize(5, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            QRgb expected = qRgb(255, 255, 255);
            if (y == 2 && x == 1) expected = qRgb(255, 0, 0);
            if (y == 2 && x == 2) expected = qRgb(9, 8, 7);
            EXPECT_EQ(picture->pixel(x, y), expected) << x << "," << y;
            EXPECT_EQ(edge->pixel(x, y), x == 4 && y == 3 ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
        }
    }
}

// A GIF with no frames still loads and yields a null QImage. This keeps it apart from a failure,
// which yields no value at all.
TEST(GifLoading, NoFramesGivesAnEmptyPicture) {
    const fixtures::TempFolder folder;
    fixtures::WriteGif(folder.File("none.gif"), 4, 4, BlackWhite, {});

    const std::optional<QImage> picture = LoadGifFile(folder.File("none.gif"));

    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isNull());
}

TEST(GifLoading, EveryFailureGivesNothing) {
    const fixtures::TempFolder folder;
    fixtures::WriteFile(folder.File("text.gif"), "GIF? no, words\n");
    // The cycling index pattern fills a 64x64 frame. Half of the resulting file becomes cut.gif.
    fixtures::WriteGif(folder.File("whole.gif"), 64, 64, FourColours, {Frame(0, 0, 64, 64, [] {
                           fixtures::Bytes indices(64 * 64);
                           for (std::size_t i = 0; i < indices.size(); ++i)
                               indices[i] = (i * 7 / 3) % 4;
                           return indices;
                       }())});
    const std::string whole = fixtures::ReadFile(folder.File("whole.gif"));
    fixtures::WriteFile(folder.File("cut.gif"), whole.substr(0, whole.size() / 2));

    for (const char* name : {"absent.gif", "text.gif", "cut.gif"}) {
        EXPECT_FALSE(LoadGifFile(folder.File(name))) << name;
    }
    // The uncut file must load, so the failure of cut.gif comes from the cut and not from the
    // content.
    EXPECT_TRUE(LoadGifFile(folder.File("whole.gif")));
}

// A file name and the format actually written under it; loads tells whether LoadImageFile is
// expected to return a picture.
struct ImageFileCase {
    const char* name;
    const char* fileName;
    const char* savedAs;  // format written into the file; nullptr: no file
    bool loads;
};

// Test names carry the case; gtest prints nothing else of it.
void PrintTo(const ImageFileCase& c, std::ostream* out) {
    *out << c.name;
}

class ImageFiles : public testing::TestWithParam<ImageFileCase> {};

// The format comes from the file's own extension, never from its content.
TEST_P(ImageFiles, LoadByTheirExtension) {
    const ImageFileCase& c = GetParam();
    const fixtures::TempFolder folder;
    const std::string path = folder.File(c.fileName);
    // One off-colour pixel at (2,1) shows whether the picture comes back flipped or shifted.
    QImage drawn(3, 2, QImage::Format_RGB32);
    drawn.fill(qRgb(10, 200, 30));
    drawn.setPixel(2, 1, qRgb(250, 5, 5));
    if (c.savedAs != nullptr) {
        ASSERT_TRUE(drawn.save(QString::fromStdString(path), c.savedAs));
    }

    const std::optional<QImage> picture = LoadImageFile(path);

    ASSERT_EQ(picture.has_value(), c.loads);
    if (c.loads) {
        // Converting to RGB32 lets a picture loaded in any format compare equal to the drawn one.
        EXPECT_EQ(picture->convertToFormat(QImage::Format_RGB32), drawn);
    }
}

// Only the last extension counts, and its case does not matter. PNG content named .bmp is refused,
// as are unknown extensions, no extension, and a missing file.
INSTANTIATE_TEST_SUITE_P(Extensions, ImageFiles,
                         testing::Values(ImageFileCase{"Bitmap", "shot.bmp", "BMP", true},
                                         ImageFileCase{"CapitalExtension", "SHOT.BMP", "BMP", true},
                                         ImageFileCase{"PngAfterBmp", "shot.bmp.png", "PNG", true},
                                         ImageFileCase{"PngNamedBmp", "shot.bmp", "PNG", false},
                                         ImageFileCase{"UnknownExtension", "shot.bmp.xyz", "BMP",
                                                       false},
                                         ImageFileCase{"NoExtension", "shot", "BMP", false},
                                         ImageFileCase{"Missing", "absent.bmp", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

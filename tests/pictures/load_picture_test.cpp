/*
 * Checks how LoadPicture picks a reader from the pieces of a file name and what it then leaves in
 * a picture control. Each NameCase writes a file of its Content into a temporary game folder,
 * fills a FakeControl with a 1×1 Former picture, calls LoadPicture with the folder and name apart,
 * and catches PngUnit::PngError to match its text. ExpectShows then compares the control's calls
 * and picture with the case's Outcome after both the normal and the error path, so an error must
 * leave the control untouched.
 */
#include "pictures/load_picture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <optional>
#include <ostream>
#include <string>

#include "pictures/png_unit.h"
#include "tests/pictures/fixtures.h"

namespace {

// A picture control that remembers what it was told.
class FakeControl : public PictureTarget {
public:
    // Drops the picture to a null image, which Cleared expects, and counts the call.
    void ClearPicture() override {
        picture = QImage();
        ++clears;
    }
    // Keeps the shown picture so its format and pixels can be checked.
    void SetPicture(const QImage& shown) override {
        picture = shown;
        ++sets;
    }
    QImage picture;
    int clears = 0;
    int sets = 0;
};

// Magenta marker put in the control before each load; finding it still at (0, 0) shows nothing was
// set or cleared.
const QRgb Former = qRgb(255, 0, 255);

// None writes no file, so the load sees a missing file; Text writes bytes that no picture reader
// accepts.
enum class Content { None, Png, Jpeg, Gif, Bmp, Text };

// Unchanged, OpeningError and ReadingError all expect the control untouched; the two error
// outcomes also require a PngError with the matching text.
enum class Outcome {
    Unchanged,
    Cleared,
    ShowsPng,
    ShowsJpeg,
    ShowsGif,
    ShowsBmp,
    OpeningError,
    ReadingError
};

struct NameCase {
    const char* name;
    const char* subFolder;  // between the game folder and the file name
    const char* fileName;
    Content content;
    Outcome outcome;
};

// Test names carry the case; gtest prints nothing else of it.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

// Writes a small picture whose pixels ExpectShows knows, so each Shows outcome can tell which
// reader ran.
void Write(const std::string& path, Content content) {
    switch (content) {
        case Content::None:
            break;
        case Content::Png: {  // red, and a transparent pixel that must come out white
            fixtures::PngPicture png;
            png.width = 2;
            png.height = 1;
            png.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
            // Two RGBA pixels: opaque red, then alpha 0, which ShowsPng expects as white.
            png.rows = {255, 0, 0, 255, 0, 0, 0, 0};
            fixtures::WritePng(path, png);
            break;
        }
        case Content::Jpeg: {
            // Lossy encoding moves the colour, so ShowsJpeg checks (3, 3) with margins rather than
            // exact values.
            QImage picture(8, 8, QImage::Format_RGB888);
            picture.fill(qRgb(0, 0, 250));
            fixtures::WriteJpeg(path, picture);
            break;
        }
        case Content::Gif: {
            fixtures::GifFrame frame;
            frame.width = 2;
            frame.height = 1;
            // Index 1 comes first, so pixel (0, 0) takes the second table entry, green; index 0
            // would give black.
            frame.indices = {1, 0};
            fixtures::WriteGif(path, 2, 1, {{0, 0, 0}, {0, 255, 0}}, {frame});
            break;
        }
        case Content::Bmp: {
            QImage picture(1, 3, QImage::Format_RGB32);
            picture.fill(qRgb(1, 2, 3));
            // Written by Qt's own BMP writer; the 1×3 shape lets ShowsBmp check the last row at
            // (0, 2).
            picture.save(QString::fromStdString(path), "BMP");
            break;
        }
        case Content::Text:
            fixtures::WriteFile(path, "plain words\n");
            break;
    }
}

void ExpectShows(const NameCase& c, const FakeControl& control) {
    const QImage& p = control.picture;
    switch (c.outcome) {
        // Error outcomes share this check: the exception must have come before any SetPicture or
        // ClearPicture.
        case Outcome::Unchanged:
        case Outcome::OpeningError:
        case Outcome::ReadingError:
            EXPECT_EQ(control.sets, 0);
            EXPECT_EQ(control.clears, 0);
            EXPECT_EQ(p.pixel(0, 0), Former);
            break;
        case Outcome::Cleared:
            EXPECT_EQ(control.clears, 1);
            EXPECT_TRUE(p.isNull());
            break;
        case Outcome::ShowsPng:
            // The PNG reader yields BGR888, so pixels are read from the bytes through BgrPixel.
            EXPECT_EQ(p.format(), QImage::Format_BGR888);
            EXPECT_EQ(fixtures::BgrPixel(p, 0, 0), qRgb(255, 0, 0));
            EXPECT_EQ(fixtures::BgrPixel(p, 1, 0), qRgb(255, 255, 255));
            break;
        case Outcome::ShowsJpeg:
            EXPECT_EQ(p.size(), QSize(8, 8));
            EXPECT_LT(qRed(p.pixel(3, 3)), 10);
            EXPECT_GT(qBlue(p.pixel(3, 3)), 240);
            break;
        case Outcome::ShowsGif:
            // The GIF keeps its colour table, so pixel() resolves index 1 to green.
            EXPECT_EQ(p.format(), QImage::Format_Indexed8);
            EXPECT_EQ(p.pixel(0, 0), qRgb(0, 255, 0));
            break;
        case Outcome::ShowsBmp:
            EXPECT_EQ(p.size(), QSize(1, 3));
            EXPECT_EQ(p.pixel(0, 2), qRgb(1, 2, 3));
            break;
    }
}

class LoadPictureNames : public testing::TestWithParam<NameCase> {};

TEST_P(LoadPictureNames, ChooseLoadsByTheirPieces) {
    const NameCase& c = GetParam();
    const fixtures::TempFolder folder;
    // A non-empty subFolder ends with "/", so plain concatenation forms the folder path handed to
    // LoadPicture.
    const std::string gameDir = folder.Path() + c.subFolder;
    if (*c.subFolder != '\0') {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(gameDir)));
    }
    Write(gameDir + c.fileName, c.content);
    FakeControl control;
    control.picture = QImage(1, 1, QImage::Format_RGB32);
    control.picture.fill(Former);

    try {
        LoadPicture(gameDir, c.fileName, control);
        // Reached only when LoadPicture returns normally, which an error outcome forbids.
        EXPECT_TRUE(c.outcome != Outcome::OpeningError && c.outcome != Outcome::ReadingError)
            << "no error raised";
    } catch (const PngUnit::PngError& error) {
        // The opening message carries the whole path, folder plus name; the reading message is
        // fixed.
        const std::string expected = c.outcome == Outcome::OpeningError
                                         ? "Error Opening File " + gameDir + c.fileName + "!"
                                         : "Error Reading File!";
        EXPECT_TRUE(c.outcome == Outcome::OpeningError || c.outcome == Outcome::ReadingError);
        EXPECT_EQ(std::string(error.what()), expected);
    }
    // Runs after either path, so a thrown error is also checked to have left the picture as
    // Former.
    ExpectShows(c, control);
}

// Only the PNG reader throws: a missing JPEG, BMP or GIF leaves the control unchanged with no
// error, while a missing PNG raises the opening error and text named .png the reading error.
INSTANTIATE_TEST_SUITE_P(
    Names, LoadPictureNames,
    testing::Values(
        NameCase{"EmptyNameClears", "", "", Content::None, Outcome::Cleared},
        NameCase{"Png", "", "capa.png", Content::Png, Outcome::ShowsPng},
        NameCase{"Jpeg", "", "foto.jpg", Content::Jpeg, Outcome::ShowsJpeg},
        NameCase{"Gif", "", "tela.gif", Content::Gif, Outcome::ShowsGif},
        NameCase{"Bitmap", "", "tela.bmp", Content::Bmp, Outcome::ShowsBmp},
        // The tests count letter case and look for ".jpg", not ".jpeg".
        NameCase{"CapitalPng", "", "capa.PNG", Content::Png, Outcome::Unchanged},
        NameCase{"JpegSpelledOut", "", "foto.jpeg", Content::Jpeg, Outcome::Unchanged},
        NameCase{"PngNamedJpg", "", "capa.jpg", Content::Png, Outcome::Unchanged},
        // The PNG load shows it; the GIF load then fails quietly.
        NameCase{"PngNamedPngGif", "", "a.png.gif", Content::Png, Outcome::ShowsPng},
        // The PNG error ends the operation before the GIF load could run.
        NameCase{"GifNamedPngGif", "", "a.png.gif", Content::Gif, Outcome::ReadingError},
        NameCase{"MissingPng", "", "capa.png", Content::None, Outcome::OpeningError},
        NameCase{"TextPng", "", "capa.png", Content::Text, Outcome::ReadingError},
        NameCase{"MissingJpg", "", "capa.jpg", Content::None, Outcome::Unchanged},
        NameCase{"MissingBmp", "", "capa.bmp", Content::None, Outcome::Unchanged},
        NameCase{"MissingGif", "", "capa.gif", Content::None, Outcome::Unchanged},
        NameCase{"NoKnownPiece", "", "leia.txt", Content::Text, Outcome::Unchanged},
        // The folder part counts too: a ".png" there sends a GIF to the PNG reader.
        NameCase{"PngInTheFolder", "jogo.png/", "tela.gif", Content::Gif, Outcome::ReadingError}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

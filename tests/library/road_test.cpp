// The road of a typical use against the project's catalogue server: the list, a game's
// details, its installation and the start of its engine copy.
#include <sys/stat.h>

#include <QDir>
#include <QTimer>
#include <map>

#include "app/gauge.h"
#include "app/label.h"
#include "app/page_control.h"
#include "app/picture_control.h"
#include "app/scroll_panel.h"
#include "app/shape.h"
#include "tests/library/catalogue_process.h"
#include "tests/library/library_fixture.h"

namespace {

// One picture written into each game folder: the name it is served under, plus the pixel size and
// Qt format name handed to PictureBytes.
struct PictureFile {
    std::string name;
    int width;
    int height;
    const char* format;
};

// Every game of the test catalogue has these pictures, each of its own size, so a control
// shows which file it got.
const std::vector<PictureFile> kPictures = {
    {"mini.png", 60, 80, "PNG"},  {"capa.png", 90, 120, "PNG"}, {"tela1.png", 65, 32, "PNG"},
    {"tela2.bmp", 66, 33, "BMP"}, {"tela3.jpg", 67, 34, "JPG"}, {"tela4.png", 68, 35, "PNG"},
};

// Titles and descriptions travel as Windows-1252 bytes.
const std::string kTorreTitleUtf8 = "Torre de Marfim \xE2\x80\x94 a\xC3\xA7\xC3\xA3o";
// The same title as kTorreTitleUtf8, converted to Windows-1252. The ini file is written in UTF-8,
// but the thumbnail hint and the title label are expected to hold this single-byte form.
const std::string kTorreTitle1252 = "Torre de Marfim \x97 a\xE7\xE3o";
// Plain ASCII, so it reads the same in both encodings. WriteGame gives this one description to
// every game, not only to torre.
const std::string kTorreDescription = "Suba a torre e descubra o segredo.";

// Fills a temporary catalogue with four games, starts a CatalogueProcess serving that folder, and
// opens the window on the server's origin. Every test begins from that state.
class RoadTest : public LibraryFixture {
protected:
    // The order matters: the games are written before the server is started on the folder, and the
    // window is opened only after the server reports an origin. An empty origin stops the test
    // before any window exists.
    void SetUp() override {
        LibraryFixture::SetUp();
        ASSERT_TRUE(catalogueDir_.isValid());
        // The prefixes are written out of alphabetical order; the first test expects the
        // thumbnails sorted as garoa, ilha, torre, vila.
        for (const char* prefix : {"vila", "torre", "ilha", "garoa"}) WriteGame(prefix);
        server_ = std::make_unique<CatalogueProcess>(catalogueDir_.path().toStdString());
        ASSERT_FALSE(server_->Origin().empty());
        OpenWindow(server_->Origin());
    }

    // Writes one game folder: jogo.ini, the six pictures of kPictures, a text file and a binary
    // file. Only torre gets the non-ASCII title; the others are titled "Jogo <prefix>".
    void WriteGame(const std::string& prefix) {
        const std::string folder = catalogueDir_.path().toStdString() + "/" + prefix + "/";
        QDir().mkpath(QString::fromStdString(folder));
        const bool torre = prefix == "torre";
        // Colours are written as RRGGBB hex and read back with the bytes reversed: title_colour =
        // 102030 is expected as Tit->FontColor() 0x302010, and panel_colour = 708090 as Shape3's
        // brush 0x908070.
        WriteFile(folder + "jogo.ini", "title = " + (torre ? kTorreTitleUtf8 : "Jogo " + prefix) +
                                           "\n" + "description = " + kTorreDescription + "\n" +
                                           "thumbnail = mini.png\ncover = capa.png\n"
                                           "screenshot1 = tela1.png\nscreenshot2 = tela2.bmp\n"
                                           "screenshot3 = tela3.jpg\nscreenshot4 = tela4.png\n"
                                           "title_colour = 102030\ndescription_colour = 405060\n"
                                           "panel_colour = 708090\nprompt_colour = A0B0C0\n");
        for (const PictureFile& picture : kPictures) {
            const std::string bytes = PictureBytes(picture.width, picture.height, picture.format);
            // An empty encoding would leave a zero-byte picture behind, so the fixture stops here
            // and names the file.
            ASSERT_FALSE(bytes.empty()) << picture.name;
            WriteFile(folder + picture.name, bytes);
        }
        WriteFile(folder + "historia.txt", "Era uma vez " + prefix + ".\n");
        // The explicit length of 4 keeps the embedded zero byte. Combined with 0xFF, this checks
        // that installation copies binary content exactly.
        WriteFile(folder + "dados.dat", std::string("\0\1\2\xFF", 4));
    }

    // The bytes the server holds for a file, used to compare with what landed in the local game
    // folder.
    std::string Served(const std::string& prefix, const std::string& file) const {
        return ReadFile(catalogueDir_.path().toStdString() + "/" + prefix + "/" + file);
    }

    QTemporaryDir catalogueDir_;
    std::unique_ptr<CatalogueProcess> server_;
};

// What the window shows at each message point of an installation.
struct Sample {
    // Whether the progress bar G1 was visible at that moment.
    bool gaugeVisible;
    int progress;
    int max;
    // Led's brush colour, in the same reversed byte order as the ini colours.
    std::uint32_t lamp;
};

// Turns a brace list into a vector, so EXPECT_EQ can compare it, in order, with what
// StopAndReadRequests returns.
std::vector<std::string> Requests(std::initializer_list<std::string> targets) {
    return targets;
}

TEST_F(RoadTest, FromTheOpeningPictureToAStartedGame) {
    ClickOpeningPicture();
    ASSERT_EQ(errors_, std::vector<std::string>{});
    EXPECT_EQ(Form().Abok1->currentIndex(), TForm1::kPageDefault);
    // The thumbnails come out sorted by prefix, not in the order WriteGame created them.
    EXPECT_EQ(ThumbnailNames(), (std::vector<std::string>{"garoa", "ilha", "torre", "vila"}));
    EXPECT_EQ(Form().ThumbCount, 4);
    EXPECT_EQ(Form().GamePrefix, "");
    // Before any thumbnail is clicked, GamePrefix is empty, yet GameDir already names the vila
    // folder, the last game in the sorted list.
    EXPECT_EQ(Form().GameDir, GameFolder("vila") + "/");
    // Cells are 75x100 with 10-pixel gaps (85 = 75 + 10, 110 = 100 + 10), three to a row, so the
    // fourth thumbnail wraps to the second row.
    const std::map<std::string, QRect> grid = {{"garoa", {0, 0, 75, 100}},
                                               {"ilha", {85, 0, 75, 100}},
                                               {"torre", {170, 0, 75, 100}},
                                               {"vila", {0, 110, 75, 100}}};
    for (const auto& [prefix, geometry] : grid) {
        const PictureControl* thumb = Thumbnail(prefix);
        EXPECT_EQ(thumb->geometry(), geometry) << prefix;
        EXPECT_TRUE(thumb->isVisibleTo(Form().Sbx)) << prefix;
        EXPECT_TRUE(thumb->Stretch()) << prefix;
        EXPECT_EQ(thumb->Hint, prefix == "torre" ? kTorreTitle1252 : "Jogo " + prefix);
        // The picture keeps the 60x80 size of mini.png even though the stretched control is
        // 75x100.
        EXPECT_EQ(thumb->Picture().size(), QSize(60, 80)) << prefix;
        // Showing the list already stored each thumbnail in its game folder; this is why the
        // install later skips mini.png.
        EXPECT_EQ(ReadFile(GameFolder(prefix) + "/mini.png"), Served(prefix, "mini.png"));
    }

    ClickThumbnail("torre");
    ASSERT_EQ(errors_, std::vector<std::string>{});
    EXPECT_EQ(Form().GamePrefix, "torre");
    EXPECT_EQ(Form().Shape3->BrushColor(), 0x908070u);
    EXPECT_EQ(Form().Tit->FontColor(), 0x302010u);
    EXPECT_EQ(Form().Tit->Text(), kTorreTitle1252);
    EXPECT_EQ(Form().Txt->FontColor(), 0x605040u);
    EXPECT_EQ(Form().Txt->Text(), kTorreDescription);
    EXPECT_EQ(Form().Prc->FontColor(), 0xC0B0A0u);
    // Each control is matched by the distinct size of the file it should show: capa.png for Imagem
    // and tela1 to tela4 for Imgx1 to Imgx4.
    const std::vector<std::pair<PictureControl*, QSize>> shown = {{Form().Imagem, {90, 120}},
                                                                  {Form().Imgx1, {65, 32}},
                                                                  {Form().Imgx2, {66, 33}},
                                                                  {Form().Imgx3, {67, 34}},
                                                                  {Form().Imgx4, {68, 35}}};
    for (const auto& [control, size] : shown) {
        EXPECT_EQ(control->Picture().size(), size) << control->objectName().toStdString();
    }

    std::vector<Sample> samples;  // a zero timer fires at every message point
    QTimer sampler;
    // samples is captured by reference; the timer is stopped right after ClickCover, so nothing is
    // appended once the sampling is over.
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        samples.push_back({Form().G1->isVisible(), Form().G1->Progress(), Form().G1->MaxValue(),
                           Form().Led->BrushColor()});
    });
    sampler.start(0);
    ClickCover();
    sampler.stop();
    ASSERT_EQ(errors_, std::vector<std::string>{});

    // All eight files in the folder, including mini.png, which was fetched earlier; count is
    // therefore 8.
    const std::vector<std::string> files = {"capa.png",  "dados.dat", "historia.txt", "mini.png",
                                            "tela1.png", "tela2.bmp", "tela3.jpg",    "tela4.png"};
    for (const std::string& file : files) {
        EXPECT_EQ(ReadFile(GameFolder("torre") + "/" + file), Served("torre", file)) << file;
    }
    const int count = static_cast<int>(files.size());
    EXPECT_FALSE(Form().G1->isVisible());
    EXPECT_EQ(Form().G1->MaxValue(), count);
    EXPECT_EQ(Form().G1->Progress(), count);
    EXPECT_EQ(Form().Led->BrushColor(), 0x000080u);  // maroon

    // While the files were tested the bar stood visible with the lamp red and moved up by one
    // to full; it was hidden again, the lamp maroon, before the game was started.
    std::vector<int> progress;
    // Only samples taken while the bar was visible are checked, and runs of equal progress
    // collapse into one entry. The expected 1..8 therefore means the bar never showed 0, and never
    // skipped or repeated a step.
    for (const Sample& sample : samples) {
        if (!sample.gaugeVisible) continue;
        EXPECT_EQ(sample.max, count);
        EXPECT_EQ(sample.lamp, 0x0000FFu);
        if (progress.empty() || progress.back() != sample.progress) {
            progress.push_back(sample.progress);
        }
    }
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_FALSE(samples.empty());
    EXPECT_FALSE(samples.back().gaugeVisible);
    EXPECT_EQ(samples.back().lamp, 0x000080u);

    // The engine is copied into the game folder under the prefix's name, with identical bytes and
    // mode 0755.
    const std::string copy = GameFolder("torre") + "/torre.exe";
    EXPECT_EQ(ReadFile(copy), ReadFile(EnginePath()));
    struct stat info {};
    ASSERT_EQ(::stat(copy.c_str(), &info), 0);
    // The mask drops the file-type bits of st_mode, keeping only the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    ASSERT_TRUE(WaitForEngineLines(1));
    EXPECT_EQ(EngineLog(), std::vector<std::string>{EngineLineFor("torre")});
    // After the start, the process's working directory is BaseDir, which carries a trailing slash.
    EXPECT_EQ(QDir::currentPath().toStdString() + "/", BaseDir());
    EXPECT_EQ(opened_, std::vector<std::string>{});

    // Each file once; the thumbnail fetched with the list is not asked for again.
    CloseWindow();
    // The expected sequence is: the list, the four thumbnails, the details with cover and
    // screenshots, then the file list. At that point only dados.dat and historia.txt are still
    // missing, because the pictures were fetched with the list or the details.
    EXPECT_EQ(
        server_->StopAndReadRequests(),
        Requests({"/catalogo/plrlstjog.php", "/jogos/garoa/mini.png", "/jogos/ilha/mini.png",
                  "/jogos/torre/mini.png", "/jogos/vila/mini.png",
                  "/catalogo/plrddsjog.php?Jog=torre", "/jogos/torre/capa.png",
                  "/jogos/torre/tela1.png", "/jogos/torre/tela2.bmp", "/jogos/torre/tela3.jpg",
                  "/jogos/torre/tela4.png", "/catalogo/plrarqjog.php?Pfx=torre",
                  "/jogos/torre/dados.dat", "/jogos/torre/historia.txt"}));
}

// Any file already in the game folder is kept, even an empty one, while torre.exe is always
// overwritten by a fresh engine copy. With two cover clicks the file list is asked for twice, but
// dados.dat only once, since the first click stored it.
TEST_F(RoadTest, FilesAlreadyInTheGameFolderAreNeverRequestedAgain) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(GameFolder("torre"))));
    const std::string ownThumbnail = PictureBytes(11, 13, "PNG");
    WriteFile(GameFolder("torre") + "/mini.png", ownThumbnail);
    WriteFile(GameFolder("torre") + "/historia.txt", "");  // empty counts as there
    WriteFile(GameFolder("torre") + "/torre.exe", "an old engine copy");

    ClickOpeningPicture();
    // The thumbnail is the local 11x13 file, not the served 60x80 one.
    EXPECT_EQ(Thumbnail("torre")->Picture().size(), QSize(11, 13));
    ClickThumbnail("torre");
    ClickCover();
    ClickCover();  // every click installs and starts again
    ASSERT_EQ(errors_, std::vector<std::string>{});

    EXPECT_EQ(ReadFile(GameFolder("torre") + "/mini.png"), ownThumbnail);
    EXPECT_EQ(ReadFile(GameFolder("torre") + "/historia.txt"), "");
    EXPECT_EQ(ReadFile(GameFolder("torre") + "/torre.exe"), ReadFile(EnginePath()));
    ASSERT_TRUE(WaitForEngineLines(2));
    EXPECT_EQ(EngineLog(), std::vector<std::string>(2, EngineLineFor("torre")));

    CloseWindow();
    const std::vector<std::string> requests = server_->StopAndReadRequests();
    for (const char* target : {"/jogos/torre/mini.png", "/jogos/torre/historia.txt"}) {
        // std::count compares each std::string with the C string, so no conversion of the list is
        // needed.
        EXPECT_EQ(std::count(requests.begin(), requests.end(), target), 0) << target;
    }
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/jogos/torre/dados.dat"), 1);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/catalogo/plrarqjog.php?Pfx=torre"), 2);
}

}  // namespace

// Odd answers to the game list and the game details, from the raw test server.
#include <QFile>
#include <ostream>

#include "app/label.h"
#include "app/page_control.h"
#include "app/picture_control.h"
#include "app/scroll_panel.h"
#include "app/shape.h"
#include "tests/library/fake_games_fixture.h"

namespace {

constexpr std::uint32_t kGrey = 11645361;  // the panel's fallback, RGB 177, 177, 177
constexpr std::uint32_t kBlack = 0;

// ---- The game list.

struct ListCase {
    // One answer to the list request, with the page, the error text and the visible thumbnails it
    // must lead to.
    const char* name;
    RawHttpServer::Reply answer;
    int page;
    std::string error;  // the error report's message; empty: none
    std::vector<std::string> shownThumbs;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class ListAnswerTest : public FakeGamesFixture, public testing::WithParamInterface<ListCase> {};

// Builds an Ok list with three lines per prefix: {"abc"} gives "Ok", "abc", "Jogo abc",
// "mini.png".
std::string Entries(std::vector<std::string> prefixes) {
    std::vector<std::string> lines = {"Ok"};
    for (const std::string& prefix : prefixes) {
        lines.insert(lines.end(), {prefix, "Jogo " + prefix, "mini.png"});
    }
    return CrLfText(lines);
}

TEST_P(ListAnswerTest, BuildsTheGridOrReportsTheError) {
    // Set rather than SetBody, so a case can carry any status and headers, as the redirect does.
    catalogue_.Set(kListUrl, GetParam().answer);
    ClickOpeningPicture();

    EXPECT_EQ(Form().Abok1->currentIndex(), GetParam().page);
    EXPECT_EQ(errors_, GetParam().error.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{GetParam().error});
    std::vector<std::string> shown;
    for (const std::string& name : ThumbnailNames()) {
        const PictureControl* thumb = Thumbnail(name);
        // ThumbnailNames lists every child, including hidden ones. Only thumbnails visible within
        // the panel count as shown.
        if (!thumb->isVisibleTo(Form().Sbx)) continue;
        shown.push_back(name);
        EXPECT_EQ(thumb->Picture().size(), QSize(60, 80)) << name;  // entries before a failure
    }                                                               // are complete
    EXPECT_EQ(shown, GetParam().shownThumbs);
    if (GetParam().error.empty()) {
        // After a load without errors, no game is selected.
        EXPECT_EQ(Form().GamePrefix, "");
    }
    // A redirect is not followed.
    EXPECT_EQ(catalogue_.Count("/catalogo/outra.php"), 0);
}

// An extra header line, passed to Answer for the 302 case.
const std::string kRedirect = "Location: /catalogo/outra.php\r\n";

// Empty fails reading index 0, reports the error and leaves the window on kPageAbertura.
// InvalidPrefix adds abc, fails on "1abc" and never reaches xyz. DuplicatePrefix fails on "ABC"
// after "abc", so names clash regardless of case. "OK" and the redirect both count as a list with
// no games and raise no error.
INSTANTIATE_TEST_SUITE_P(
    Answers, ListAnswerTest,
    testing::Values(
        ListCase{"OkAlone", RawHttpServer::Answer(200, "Ok\r\n"), TForm1::kPageDefault, "", {}},
        ListCase{"LeftoverLinesIgnored",
                 RawHttpServer::Answer(200, Entries({"abc"}) + "xyz\r\n"),
                 TForm1::kPageDefault,
                 "",
                 {"abc"}},
        ListCase{"FirstLineNotExactlyOk",
                 RawHttpServer::Answer(200, "OK\r\nabc\r\nJogo Abc\r\nmini.png\r\n"),
                 TForm1::kPageDefault,
                 "",
                 {}},
        ListCase{"Redirect",
                 RawHttpServer::Answer(302, Entries({"abc"}), kRedirect),
                 TForm1::kPageDefault,
                 "",
                 {}},
        ListCase{"Empty",
                 RawHttpServer::Answer(200, ""),
                 TForm1::kPageAbertura,
                 "List index out of bounds (0)",
                 {}},
        ListCase{"InvalidPrefix",
                 RawHttpServer::Answer(200, Entries({"abc", "1abc", "xyz"})),
                 TForm1::kPageAbertura,
                 "''1abc'' is not a valid component name.",
                 {"abc"}},
        ListCase{"DuplicatePrefix",
                 RawHttpServer::Answer(200, Entries({"abc", "ABC"})),
                 TForm1::kPageAbertura,
                 "A component named ABC already exists.",
                 {"abc"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// Thumbnails of a load that failed stay in the panel and count when the list is loaded again.
TEST_F(FakeGamesFixture, LoadAfterAFailedOneMeetsTheNamesAlreadyGiven) {
    // The first load adds abc and then fails on "1abc", leaving abc's thumbnail in place.
    catalogue_.SetBody(kListUrl, Entries({"abc", "1abc"}));
    ClickOpeningPicture();
    catalogue_.SetBody(kListUrl, Entries({"abc"}));
    // The second load meets that abc and fails at once, so the window stays on the opening page.
    ClickOpeningPicture();

    EXPECT_EQ(errors_, (std::vector<std::string>{"''1abc'' is not a valid component name.",
                                                 "A component named abc already exists."}));
    EXPECT_EQ(Form().Abok1->currentIndex(), TForm1::kPageAbertura);
}

// The empty prefix names the program folder itself: the thumbnail has no name, its file lies
// in BaseDir, and a click on it selects the empty prefix, for which the cover does nothing.
TEST_F(FakeGamesFixture, EmptyPrefixUsesTheProgramFolder) {
    // An entry whose prefix line is empty.
    catalogue_.SetBody(kListUrl, CrLfText({"Ok", "", "Sem nome", "mini.png"}));
    // With the empty prefix this serves "/jogos//mini.png".
    Serve("", "mini.png", PictureBytes(60, 80, "PNG"));
    ClickOpeningPicture();
    ASSERT_EQ(ThumbnailNames(), std::vector<std::string>{""});
    EXPECT_EQ(Thumbnail("")->Picture().size(), QSize(60, 80));
    // The game folder is BaseDir plus the empty prefix, so the thumbnail file lands in BaseDir
    // itself.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(BaseDir() + "mini.png")));

    ClickThumbnail("");
    ClickCover();
    EXPECT_EQ(errors_, std::vector<std::string>{});
    // BaseDir already ends with "/", so GameDir ends with two slashes.
    EXPECT_EQ(Form().GameDir, BaseDir() + "/");
    // The cover click adds no request: only the list, the thumbnail and the details were fetched.
    EXPECT_EQ(catalogue_.Targets(), (std::vector<std::string>{kListUrl, "/jogos//mini.png",
                                                              "/catalogo/plrddsjog.php?Jog="}));
}

// ---- The game details: abc is shown first, then xyz's answer decides what changes.

struct DetailsCase {
    // xyz's details answer, with the error and the panel's resulting colours, texts and cover
    // size.
    const char* name;
    std::string answer;
    std::string error;
    std::uint32_t panel;
    std::uint32_t titleColor;
    std::string title;
    std::uint32_t textColor;
    std::string text;
    std::uint32_t promptColor;
    QSize cover;
};

void PrintTo(const DetailsCase& c, std::ostream* os) {
    *os << c.name;
}

class DetailsAnswerTest : public FakeGamesFixture,
                          public testing::WithParamInterface<DetailsCase> {};

TEST_P(DetailsAnswerTest, AppliesDetailsInOrderUpToTheFirstMissingLine) {
    const DetailsCase& expected = GetParam();
    catalogue_.SetBody(kXyzDetailsUrl, expected.answer);
    // abc is shown first, so any field the answer does not reach keeps abc's value.
    ShowAbc();
    ClickThumbnail("xyz");

    EXPECT_EQ(errors_, expected.error.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{expected.error});
    EXPECT_EQ(Form().GamePrefix, "xyz");  // the selection holds whatever the answer
    EXPECT_EQ(Form().Shape3->BrushColor(), expected.panel);
    EXPECT_EQ(Form().Tit->FontColor(), expected.titleColor);
    EXPECT_EQ(Form().Tit->Text(), expected.title);
    EXPECT_EQ(Form().Txt->FontColor(), expected.textColor);
    EXPECT_EQ(Form().Txt->Text(), expected.text);
    EXPECT_EQ(Form().Prc->FontColor(), expected.promptColor);
    EXPECT_EQ(Form().Imagem->Picture().size(), expected.cover);
}

// Each RRGGBB line is expected back with its bytes in reverse order. "070809" in the panel field
// gives 0x090807, and "010203" for the title gives 0x030201.
const std::vector<std::string> kXyzColors = {"010203", "040506", "070809", "0A0B0C"};
// A non-hex line, an empty line, five digits and a line with a non-hex digit; each field falls
// back to grey or black.
const std::vector<std::string> kBadColors = {"zzzzzz", "", "12345", "GG0000"};

// StopsAfterLine12 applies the colours and title, then fails reading the text at 13. The prompt
// colour and cover are applied after the text, so they keep abc's values. OkAlone already sets the
// panel to grey and the title colour to black before reading the title at 1 fails. NotOk changes
// nothing and reports nothing, and Empty reports index 0 and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, DetailsAnswerTest,
    testing::Values(
        DetailsCase{"Full", FakeGamesFixture::XyzDetails(kXyzColors), "", 0x090807, 0x030201,
                    "Jogo Xyz", 0x060504, "Texto de xyz", 0x0C0B0A, FakeGamesFixture::kXyzCover},
        DetailsCase{"InvalidColors", FakeGamesFixture::XyzDetails(kBadColors), "", kGrey, kBlack,
                    "Jogo Xyz", kBlack, "Texto de xyz", kBlack, FakeGamesFixture::kXyzCover},
        DetailsCase{"StopsAfterLine12", FakeGamesFixture::XyzDetails(kXyzColors, 13),
                    "List index out of bounds (13)", 0x090807, 0x030201, "Jogo Xyz", 0x060504,
                    FakeGamesFixture::kAbcText, FakeGamesFixture::kAbcPromptColor,
                    FakeGamesFixture::kAbcCover},
        DetailsCase{"OkAlone", "Ok\r\n", "List index out of bounds (1)", kGrey, kBlack,
                    FakeGamesFixture::kAbcTitle, FakeGamesFixture::kAbcTextColor,
                    FakeGamesFixture::kAbcText, FakeGamesFixture::kAbcPromptColor,
                    FakeGamesFixture::kAbcCover},
        DetailsCase{"NotOk", "Erro: jogo desconhecido\r\n", "", FakeGamesFixture::kAbcPanel,
                    FakeGamesFixture::kAbcTitleColor, FakeGamesFixture::kAbcTitle,
                    FakeGamesFixture::kAbcTextColor, FakeGamesFixture::kAbcText,
                    FakeGamesFixture::kAbcPromptColor, FakeGamesFixture::kAbcCover},
        DetailsCase{"Empty", "", "List index out of bounds (0)", FakeGamesFixture::kAbcPanel,
                    FakeGamesFixture::kAbcTitleColor, FakeGamesFixture::kAbcTitle,
                    FakeGamesFixture::kAbcTextColor, FakeGamesFixture::kAbcText,
                    FakeGamesFixture::kAbcPromptColor, FakeGamesFixture::kAbcCover}),
    [](const testing::TestParamInfo<DetailsCase>& info) { return std::string(info.param.name); });

// A picture line that is empty: the download is tried and fails, and the cover is cleared.
TEST_F(FakeGamesFixture, EmptyPictureLineClearsThePicture) {
    std::string answer = XyzDetails(kXyzColors);
    // Empties the first "capa.png", which is the cover line; the later lines are unchanged.
    answer.replace(answer.find("capa.png"), 8, "");
    catalogue_.SetBody(kXyzDetailsUrl, answer);
    ShowAbc();
    ClickThumbnail("xyz");

    EXPECT_EQ(errors_, std::vector<std::string>{});
    EXPECT_TRUE(Form().Imagem->Picture().isNull());
    // The empty name makes the download ask for the folder "/jogos/xyz/", which gets the 404.
    EXPECT_EQ(catalogue_.Count("/jogos/xyz/"), 1);
    // The screenshot after the cover still loads at 30 by 20, so a failed cover does not stop the
    // later lines.
    EXPECT_EQ(Form().Imgx1->Picture().size(), QSize(30, 20));
}

}  // namespace

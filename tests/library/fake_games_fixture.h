#pragma once

#include <QSize>
#include <string>
#include <vector>

#include "tests/library/fake_catalogue.h"
#include "tests/library/library_fixture.h"

// Two games served by the raw test server, where answers can be made odd: "abc" with full
// details and one file, "xyz" whose answers each test sets itself.
class FakeGamesFixture : public LibraryFixture {
public:
    static constexpr const char* kListUrl = "/catalogo/plrlstjog.php";
    static constexpr const char* kAbcDetailsUrl = "/catalogo/plrddsjog.php?Jog=abc";
    static constexpr const char* kXyzDetailsUrl = "/catalogo/plrddsjog.php?Jog=xyz";
    static constexpr const char* kAbcFilesUrl = "/catalogo/plrarqjog.php?Pfx=abc";

    // abc's details, as the window shows them after a click on its thumbnail.
    static constexpr std::uint32_t kAbcPanel = 0x908070;
    static constexpr std::uint32_t kAbcTitleColor = 0x302010;
    static constexpr std::uint32_t kAbcTextColor = 0x605040;
    static constexpr std::uint32_t kAbcPromptColor = 0xC0B0A0;
    static constexpr const char* kAbcTitle = "Jogo Abc";
    static constexpr const char* kAbcText = "Descri\xE7\xE3o de abc";
    static constexpr QSize kAbcCover{90, 120};
    static constexpr QSize kXyzCover{91, 121};

    // xyz's details: all fourteen lines with these colour fields (title, description, panel,
    // prompt), cut to the first `lineCount` lines.
    static std::string XyzDetails(const std::vector<std::string>& colors, int lineCount = 14) {
        std::vector<std::string> lines = {
            "Ok",      "Jogo Xyz", "xyz",      "capa.png", "mini.bmp", colors[0],  colors[1],
            colors[2], colors[3],  "tela.png", "tela.png", "tela.png", "tela.png", "Texto de xyz"};
        lines.resize(static_cast<std::size_t>(lineCount));
        return CrLfText(lines);
    }

protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        catalogue_.SetBody(kListUrl, CrLfText({"Ok", "abc", "Jogo Abc", "mini.png", "xyz",
                                               "Jogo Xyz", "mini.bmp"}));
        catalogue_.SetBody(
            kAbcDetailsUrl,
            CrLfText({"Ok", kAbcTitle, "abc", "capa.png", "mini.png", "102030", "405060", "708090",
                      "A0B0C0", "tela1.png", "tela2.png", "tela3.png", "tela4.png", kAbcText}));
        catalogue_.SetBody(kAbcFilesUrl, CrLfText({"Ok", "historia.txt"}));
        Serve("abc", "mini.png", PictureBytes(60, 80, "PNG"));
        Serve("abc", "capa.png", PictureBytes(kAbcCover.width(), kAbcCover.height(), "PNG"));
        for (int i = 1; i <= 4; ++i) {
            Serve("abc", "tela" + std::to_string(i) + ".png", PictureBytes(64 + i, 32, "PNG"));
        }
        Serve("abc", "historia.txt", "Era uma vez.\n");
        Serve("xyz", "mini.bmp", PictureBytes(61, 81, "BMP"));
        Serve("xyz", "capa.png", PictureBytes(kXyzCover.width(), kXyzCover.height(), "PNG"));
        Serve("xyz", "tela.png", PictureBytes(30, 20, "PNG"));
        OpenWindow(catalogue_.Origin());
    }

    void Serve(const std::string& prefix, const std::string& file, const std::string& bytes) {
        catalogue_.SetBody("/jogos/" + prefix + "/" + file, bytes);
    }

    // The list loaded and abc's details shown, as a person gets there.
    void ShowAbc() {
        ClickOpeningPicture();
        ClickThumbnail("abc");
        ASSERT_EQ(errors_, std::vector<std::string>{});
        ASSERT_EQ(Form().GamePrefix, "abc");
    }

    FakeCatalogue catalogue_;
};

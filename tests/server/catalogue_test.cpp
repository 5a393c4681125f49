// Reading and checking a catalogue folder, the Windows-1252 texts and the
// three text answers, without sockets.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "answers.h"
#include "catalogue_fixture.h"
#include "catalogue_reader.h"
#include "test_support.h"
#include "windows1252.h"

namespace fs = std::filesystem;
using namespace orvantis::server;
using server_test::TempDir;
using server_test::WriteFile;
using server_test::WriteGame;

TEST(Windows1252, ConvertsEveryCharacterThatHasASingleByteForm) {
    const struct {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"Ok abc", "Ok abc"},
        {"ã é Ó ç", "\xE3 \xE9 \xD3 \xE7"},
        {"€ … — “ ” Ÿ", "\x80 \x85 \x97 \x93 \x94 \x9F"},
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const auto converted = Utf8ToWindows1252(c.utf8);
        ASSERT_TRUE(converted) << c.utf8;
        EXPECT_EQ(*converted, c.expected) << c.utf8;
    }
}

TEST(Windows1252, RefusesCharactersWithoutAFormAndBrokenUtf8) {
    for (const char* text : {"Ω", "ő", "日本", "\xC2\x81", "\xC3", "\xC3\x28", "\xE2\x82",
                             "\xC0\xAF", "\xED\xA0\x80", "\xF0\x9F\x98\x80", "\xFF"}) {
        EXPECT_FALSE(Utf8ToWindows1252(text)) << text;
    }
}

TEST(ReadCatalogue, ReadsAValidCatalogue) {
    TempDir dir;
    WriteGame(dir.path(), "zeta");
    WriteGame(dir.path(), "Alfa");
    WriteFile(dir.path() / "zeta" / ".oculto", "hidden files are not part of a game");
    WriteFile(dir.path() / "LEIAME.txt", "a file beside the games is ignored");
    fs::create_directories(dir.path() / ".git");

    const auto result = ReadCatalogue(dir.path());
    ASSERT_TRUE(result.problems.empty()) << result.problems.front().ToString();
    ASSERT_EQ(result.catalogue.games.size(), 2u);
    const GameEntry& alfa = result.catalogue.games[0];
    EXPECT_EQ(alfa.prefix, "Alfa");
    EXPECT_EQ(result.catalogue.games[1].prefix, "zeta");
    EXPECT_EQ(alfa.title, "Aventura na Esta\xE7\xE3o");
    EXPECT_EQ(alfa.description,
              "Uma hist\xF3ria \x93"
              "curta\x94 \x97 com acentos\x85");
    EXPECT_EQ(alfa.colours, (std::array<std::string, 4>{"112233", "445566", "B1B1B1", "a0b0c0"}));
    EXPECT_EQ(alfa.screenshots,
              (std::array<std::string, 4>{"tela1.gif", "tela2.bmp", "tela1.gif", "mini.png"}));
    EXPECT_EQ(result.catalogue.games[1].files,
              (std::vector<std::string>{"capa.jpg", "historia.txt", "mini.png", "tela1.gif",
                                        "tela2.bmp"}));
    EXPECT_EQ(result.catalogue.FindGame("zeta"), &result.catalogue.games[1]);
    EXPECT_EQ(result.catalogue.FindGame("ZETA"), nullptr);
}

TEST(ReadCatalogue, AcceptsCommentsBlankLinesCrLfAndAByteOrderMark) {
    TempDir dir;
    WriteGame(dir.path(), "abc");
    const auto ini = dir.path() / "abc" / "jogo.ini";
    WriteFile(ini, "\xEF\xBB\xBF# comment\r\n\r\n; another\r\n" + server_test::ReadFile(ini));
    EXPECT_TRUE(ReadCatalogue(dir.path()).problems.empty());
}

struct BrokenCase {
    const char* name;
    std::function<void(const fs::path& root)> make;
    std::string file;  // relative to the catalogue folder
    int line;
    std::string message;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenCatalogue : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCatalogue, IsRefusedWithFileAndLine) {
    TempDir dir;
    GetParam().make(dir.path());
    const auto result = ReadCatalogue(dir.path());
    ASSERT_EQ(result.problems.size(), 1u);
    const CatalogueProblem& problem = result.problems.front();
    const fs::path expected = GetParam().file.empty() ? dir.path() : dir.path() / GetParam().file;
    EXPECT_EQ(problem.file, expected) << problem.ToString();
    EXPECT_EQ(problem.line, GetParam().line) << problem.ToString();
    EXPECT_NE(problem.message.find(GetParam().message), std::string::npos) << problem.ToString();
}

std::function<void(const fs::path&)> GameWith(const std::string& key, const std::string& value) {
    return [=](const fs::path& root) {
        auto metadata = server_test::ValidMetadata();
        metadata[key] = value;
        WriteGame(root, "abc", metadata);
    };
}

int Line(const char* key) {
    return server_test::MetadataLine(key);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCatalogue,
    testing::Values(
        BrokenCase{"NoFolder", [](const fs::path& root) { fs::remove(root); }, "", 0,
                   "no such catalogue folder"},
        BrokenCase{"NoMetadata",
                   [](const fs::path& root) {
                       WriteGame(root, "abc");
                       fs::remove(root / "abc" / "jogo.ini");
                   },
                   "abc/jogo.ini", 0, "missing"},
        BrokenCase{"PrefixStartsWithDigit", [](const fs::path& root) { WriteGame(root, "1abc"); },
                   "1abc", 0, "no prefix"},
        BrokenCase{"PrefixWithHyphen", [](const fs::path& root) { WriteGame(root, "a-b"); }, "a-b",
                   0, "no prefix"},
        BrokenCase{"PrefixTwinInLetterCase",
                   [](const fs::path& root) {
                       WriteGame(root, "Abc");
                       WriteGame(root, "abc");
                   },
                   "abc", 0, "only in letter case"},
        BrokenCase{"TooManyGames",
                   [](const fs::path& root) {
                       for (int i = 0; i < 82; ++i) WriteGame(root, "g" + std::to_string(100 + i));
                   },
                   "", 0, "at most 81"},
        BrokenCase{"PictureNotInFolder", GameWith("cover", "falta.jpg"), "abc/jogo.ini",
                   Line("cover"), "is not a file of the game folder"},
        BrokenCase{"PictureWithUnknownEnding", GameWith("screenshot2", "historia.txt"),
                   "abc/jogo.ini", Line("screenshot2"), "must end in"},
        BrokenCase{"PictureWithUpperCaseEnding", GameWith("thumbnail", "MINI.PNG"), "abc/jogo.ini",
                   Line("thumbnail"), "must end in"},
        BrokenCase{"ColourNotHex", GameWith("panel_colour", "B1B1BG"), "abc/jogo.ini",
                   Line("panel_colour"), "not a colour"},
        BrokenCase{"ColourTooShort", GameWith("title_colour", "B1B1B"), "abc/jogo.ini",
                   Line("title_colour"), "not a colour"},
        BrokenCase{"ColourTooLong", GameWith("prompt_colour", "B1B1B1B"), "abc/jogo.ini",
                   Line("prompt_colour"), "not a colour"},
        BrokenCase{"TitleNotInWindows1252", GameWith("title", "Ωmega"), "abc/jogo.ini",
                   Line("title"), "Windows-1252"},
        BrokenCase{"DescriptionNotUtf8", GameWith("description", "Descri\xE7\xE3o"), "abc/jogo.ini",
                   Line("description"), "not UTF-8"},
        BrokenCase{"TitleWithControlCharacter", GameWith("title", "Tab\there"), "abc/jogo.ini",
                   Line("title"), "control character"},
        BrokenCase{"EmptyTitle", GameWith("title", ""), "abc/jogo.ini", Line("title"), "empty"},
        BrokenCase{"MissingKey",
                   [](const fs::path& root) {
                       auto metadata = server_test::ValidMetadata();
                       metadata.erase("description");
                       WriteGame(root, "abc", metadata);
                   },
                   "abc/jogo.ini", 0, "no \"description\""},
        BrokenCase{"UnknownKey",
                   [](const fs::path& root) {
                       WriteGame(root, "abc");
                       WriteFile(
                           root / "abc" / "jogo.ini",
                           server_test::ReadFile(root / "abc" / "jogo.ini") + "autor = Ana\n");
                   },
                   "abc/jogo.ini", 13, "unknown key \"autor\""},
        BrokenCase{"KeyTwice",
                   [](const fs::path& root) {
                       WriteGame(root, "abc");
                       WriteFile(
                           root / "abc" / "jogo.ini",
                           server_test::ReadFile(root / "abc" / "jogo.ini") + "title = Outro\n");
                   },
                   "abc/jogo.ini", 13, "second time"},
        BrokenCase{"LineWithoutEquals",
                   [](const fs::path& root) {
                       WriteGame(root, "abc");
                       WriteFile(
                           root / "abc" / "jogo.ini",
                           server_test::ReadFile(root / "abc" / "jogo.ini") + "so um texto\n");
                   },
                   "abc/jogo.ini", 13, "key = value"},
        BrokenCase{"FileNameWithBlank",
                   [](const fs::path& root) {
                       WriteGame(root, "abc");
                       WriteFile(root / "abc" / "meu jogo.txt", "x");
                   },
                   "abc/meu jogo.txt", 0, "percent-encoding"},
        BrokenCase{"FileNameWithAccent",
                   [](const fs::path& root) {
                       WriteGame(root, "abc");
                       WriteFile(root / "abc" / "hist\xC3\xB3ria.txt", "x");
                   },
                   "abc/hist\xC3\xB3ria.txt", 0, "percent-encoding"},
        BrokenCase{"FileNamedLikeTheEngineCopy",
                   [](const fs::path& root) {
                       WriteGame(root, "abc");
                       WriteFile(root / "abc" / "ABC.Exe", "x");
                   },
                   "abc/ABC.Exe", 0, "engine copy"},
        BrokenCase{"Subfolder",
                   [](const fs::path& root) {
                       WriteGame(root, "abc");
                       fs::create_directories(root / "abc" / "sons");
                   },
                   "abc/sons", 0, "subfolder"},
        BrokenCase{"SymbolicLinkInGameFolder",
                   [](const fs::path& root) {
                       WriteGame(root, "abc");
                       fs::create_symlink("/etc/hostname", root / "abc" / "fora.txt");
                   },
                   "abc/fora.txt", 0, "symbolic link"},
        BrokenCase{"SymbolicLinkAsGameFolder",
                   [](const fs::path& root) {
                       WriteGame(root, "abc");
                       fs::create_directory_symlink(root / "abc", root / "def");
                   },
                   "def", 0, "symbolic link"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(ReadCatalogue, ReportsEveryProblemNotOnlyTheFirst) {
    TempDir dir;
    auto metadata = server_test::ValidMetadata();
    metadata["title_colour"] = "red";
    metadata["cover"] = "nada.jpg";
    WriteGame(dir.path(), "abc", metadata);
    WriteGame(dir.path(), "9z");
    const auto result = ReadCatalogue(dir.path());
    EXPECT_EQ(result.problems.size(), 3u);
    EXPECT_TRUE(result.catalogue.games.empty());
    EXPECT_EQ(result.problems[0].ToString(),
              (dir.path() / "9z").string() +
                  ": folder name is no prefix: a letter or _ first, then "
                  "letters, digits or _");
    EXPECT_NE(result.problems[1].ToString().find("jogo.ini:4: cover"), std::string::npos);
}

class Answers : public testing::Test {
protected:
    void SetUp() override {
        WriteGame(dir_.path(), "abc");
        WriteGame(dir_.path(), "b_2");
        auto result = ReadCatalogue(dir_.path());
        ASSERT_TRUE(result.problems.empty());
        catalogue_ = std::move(result.catalogue);
    }
    TempDir dir_;
    Catalogue catalogue_;
};

TEST_F(Answers, GameListHasOneTriplePerGame) {
    EXPECT_EQ(GameListAnswer(catalogue_),
              "Ok\r\n"
              "abc\r\nAventura na Esta\xE7\xE3o\r\nmini.png\r\n"
              "b_2\r\nAventura na Esta\xE7\xE3o\r\nmini.png\r\n");
    EXPECT_EQ(GameListAnswer(Catalogue{}), "Ok\r\n");
}

TEST_F(Answers, DetailsHaveFourteenLinesInTheirPlaces) {
    EXPECT_EQ(GameDetailsAnswer(catalogue_, "abc"),
              "Ok\r\n"
              "Aventura na Esta\xE7\xE3o\r\n"
              "abc\r\n"
              "capa.jpg\r\n"
              "mini.png\r\n"
              "112233\r\n445566\r\nB1B1B1\r\na0b0c0\r\n"
              "tela1.gif\r\ntela2.bmp\r\ntela1.gif\r\nmini.png\r\n"
              "Uma hist\xF3ria \x93"
              "curta\x94 \x97 com acentos\x85\r\n");
}

TEST_F(Answers, FileListNamesEveryFileButTheMetadata) {
    EXPECT_EQ(GameFileListAnswer(catalogue_, "b_2"),
              "Ok\r\ncapa.jpg\r\nhistoria.txt\r\nmini.png\r\ntela1.gif\r\ntela2.bmp\r\n");
}

TEST_F(Answers, UnknownOrMissingPrefixIsNotOk) {
    for (const auto& prefix :
         std::vector<std::optional<std::string>>{std::nullopt, "", "ABC", "zzz", "abc "}) {
        for (const auto& answer :
             {GameDetailsAnswer(catalogue_, prefix), GameFileListAnswer(catalogue_, prefix)}) {
            EXPECT_FALSE(answer.starts_with("Ok\r\n")) << answer;
            EXPECT_FALSE(answer.empty());
        }
    }
}

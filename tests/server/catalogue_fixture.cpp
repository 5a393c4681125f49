/*
 * Builds game folders for the server tests: a jogo.ini with its keys in one fixed order,
 * placeholder files for the pictures it names, and historia.txt. WriteGame and MetadataLine share
 * kKeyOrder, so a key's line number holds even when other keys are left out.
 */
#include "catalogue_fixture.h"

#include <algorithm>
#include <array>

#include "test_support.h"

namespace server_test {
namespace {

constexpr std::array<const char*, 12> kKeyOrder = {
    "title",        "description",        "thumbnail",    "cover",
    "screenshot1",  "screenshot2",        "screenshot3",  "screenshot4",
    "title_colour", "description_colour", "panel_colour", "prompt_colour",
};

}  // namespace

std::map<std::string, std::string> ValidMetadata() {
    // Non-ASCII letters and typographic punctuation; two screenshots reuse file names, and the
    // colours mix hex letter case.
    return {
        {"title", "Aventura na Estação"}, {"description", "Uma história “curta” — com acentos…"},
        {"thumbnail", "mini.png"},        {"cover", "capa.jpg"},
        {"screenshot1", "tela1.gif"},     {"screenshot2", "tela2.bmp"},
        {"screenshot3", "tela1.gif"},     {"screenshot4", "mini.png"},
        {"title_colour", "112233"},       {"description_colour", "445566"},
        {"panel_colour", "B1B1B1"},       {"prompt_colour", "a0b0c0"},
    };
}

int MetadataLine(const std::string& key) {
    const auto it = std::find(kKeyOrder.begin(), kKeyOrder.end(), key);
    // A key not in kKeyOrder gives 13, one past the last line.
    return static_cast<int>(it - kKeyOrder.begin()) + 1;
}

void WriteGame(const std::filesystem::path& root, const std::string& prefix,
               const std::map<std::string, std::string>& metadata) {
    const auto folder = root / prefix;
    std::string ini;
    for (const char* key : kKeyOrder) {
        const auto it = metadata.find(key);
        ini +=
            it == metadata.end() ? "# (left out)\n" : std::string(key) + " = " + it->second + "\n";
    }
    WriteFile(folder / "jogo.ini", ini);
    for (const char* name : {"mini.png", "capa.jpg", "tela1.gif", "tela2.bmp"}) {
        WriteFile(folder / name, std::string("bytes of ") + name);
    }
    WriteFile(folder / "historia.txt", "Era uma vez.\n");
}

}  // namespace server_test

/*
 * Builds the catalogue server's three text answers from a Catalogue. Each good answer starts with
 * "Ok" and adds one line per field through Lines; the two per-game answers first resolve the
 * prefix with Lookup and, when that fails, send its failure text instead.
 */
#include "answers.h"

namespace orvantis::server {
namespace {

constexpr std::string_view kOk = "Ok";

// Ends every line with CR LF, the last one included; Take moves the text out, so it is called
// once, at the end.
class Lines {
public:
    Lines& Add(std::string_view line) {
        text_.append(line).append("\r\n");
        return *this;
    }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

// Finds the game, or gives the text that answers instead.
const GameEntry* Lookup(const Catalogue& catalogue, const std::optional<std::string>& prefix,
                        std::string& failure) {
    if (!prefix) {
        failure = kNoPrefixAnswer;
        return nullptr;
    }
    const GameEntry* game = catalogue.FindGame(*prefix);
    if (!game) failure = kUnknownGameAnswer;
    return game;
}

}  // namespace

std::string GameListAnswer(const Catalogue& catalogue) {
    Lines lines;
    lines.Add(kOk);
    // Three lines per game, in catalogue order; an empty catalogue answers with the Ok line alone.
    for (const auto& game : catalogue.games) {
        lines.Add(game.prefix).Add(game.title).Add(game.thumbnail);
    }
    return lines.Take();
}

std::string GameDetailsAnswer(const Catalogue& catalogue,
                              const std::optional<std::string>& prefix) {
    std::string failure;
    const GameEntry* game = Lookup(catalogue, prefix, failure);
    if (!game) return failure;
    // Lines 2 and 4 are not read by the player; they carry the prefix and the
    // thumbnail so that the answer reads well by hand.
    Lines lines;
    lines.Add(kOk).Add(game->title).Add(game->prefix).Add(game->cover).Add(game->thumbnail);
    // Both arrays hold four entries, so the five lines before them and the description make the
    // answer always 14 lines.
    for (const auto& colour : game->colours) lines.Add(colour);
    for (const auto& screenshot : game->screenshots) lines.Add(screenshot);
    lines.Add(game->description);
    return lines.Take();
}

std::string GameFileListAnswer(const Catalogue& catalogue,
                               const std::optional<std::string>& prefix) {
    std::string failure;
    const GameEntry* game = Lookup(catalogue, prefix, failure);
    if (!game) return failure;
    Lines lines;
    lines.Add(kOk);
    for (const auto& file : game->files) lines.Add(file);
    return lines.Take();
}

}  // namespace orvantis::server

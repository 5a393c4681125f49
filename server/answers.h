#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue.h"

namespace orvantis::server {

// The three text answers of the catalogue scripts, as bytes for the wire:
// "Ok" and CR LF line ends when good; otherwise a text whose first line is not
// "Ok", which the player takes as "nothing to show". A missing query is
// passed as nothing.

// plrlstjog.php: "Ok", then prefix, title and thumbnail of each game.
std::string GameListAnswer(const Catalogue& catalogue);

// plrddsjog.php?Jog=PREFIX: 14 lines (see docs/catalogue-server.md).
std::string GameDetailsAnswer(const Catalogue& catalogue, const std::optional<std::string>& prefix);

// plrarqjog.php?Pfx=PREFIX: "Ok", then one file name per line.
std::string GameFileListAnswer(const Catalogue& catalogue,
                               const std::optional<std::string>& prefix);

// The texts sent in place of an answer.
inline constexpr std::string_view kNoPrefixAnswer = "Erro: falta o prefixo do jogo\r\n";
inline constexpr std::string_view kUnknownGameAnswer = "Erro: jogo desconhecido\r\n";

}  // namespace orvantis::server

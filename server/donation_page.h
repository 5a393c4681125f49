#pragma once

#include <string_view>

namespace orvantis::server {

// The page behind the player's donation button, shown by the user's browser.
inline constexpr std::string_view kDonationPage = R"(<!DOCTYPE html>
<html lang="pt-BR">
<head>
<meta charset="utf-8">
<title>Doações</title>
<style>
body { font-family: Arial, sans-serif; background: #f0ede6; color: #2b2b2b; margin: 0; }
main { max-width: 36em; margin: 3em auto; background: #fff; padding: 2em 2.5em; border-radius: 8px;
       box-shadow: 0 2px 8px rgba(0,0,0,.15); }
h1 { color: #7a2e12; margin-top: 0; }
</style>
</head>
<body>
<main>
<h1>Apoie as ficções interativas</h1>
<p>Os jogos deste catálogo são feitos por autores independentes, que publicam suas aventuras e
narrativas de graça.</p>
<p>Se você gostou de algum jogo, considere fazer uma doação: ela ajuda a manter o servidor no ar e
incentiva novas histórias.</p>
<p>Este é o catálogo de demonstração do Orvantis; a editora que publica o seu próprio catálogo
coloca aqui os dados para doação.</p>
<p>Obrigado!</p>
</main>
</body>
</html>
)";

}  // namespace orvantis::server

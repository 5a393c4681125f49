// orvantis-demo-art: writes the demo catalogue (pictures, jogo.ini and the
// small data files of every game) into a folder, normally demo/.
//   QT_QPA_PLATFORM=offscreen build/bin/orvantis-demo-art demo

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "lettering.h"
#include "picture_files.h"
#include "scenes.h"

namespace {

using demo_art::PictureKind;
using Scene = std::function<void(QPainter&, const QRectF&, int)>;

// The sizes at which the player shows the pictures.
constexpr QSize kThumbnailSize(75, 100);
constexpr QSize kCoverSize(181, 241);
constexpr QSize kScreenshotSize(130, 65);

// One catalogue entry. The text fields are written as given into the game's files, scene paints
// the artwork for any shot, and the PictureKind fields choose each picture's file format.
struct DemoGame {
    const char* prefix;
    const char* title;
    const char* description;
    const char* story;
    // Called with the painter, the target rectangle and a shot number: 0 for the thumbnail and
    // cover, 1 to 4 for the screenshots.
    Scene scene;
    // These strings go into jogo.ini as they are; nothing here checks them.
    std::array<const char*, 4> colours;  // title, description, panel, prompt
    QColor letteringFill;
    QColor letteringOutline;
    bool letteringAtTop;
    // The thumbnail and cover kinds also decide how wide the faded edge is, which sets the
    // lettering inset in Render.
    PictureKind thumbnail;
    PictureKind cover;
    std::array<PictureKind, 4> screenshots;
};

// Built on the first call as a function-local static and returned by reference, so it lives until
// exit; main writes the games in this order, and each prefix becomes a folder name.
const std::vector<DemoGame>& Games() {
    using K = PictureKind;
    static const std::vector<DemoGame> games = {
        {"cavaleiro",
         "O Último Cavaleiro",
         "O reino de Valdemar caiu em silêncio: só você, o último cavaleiro da ordem, ainda guarda "
         "o "
         "castelo. Negocie com nobres, enfrente traições e decida se a coroa merece a sua "
         "lealdade.",
         "Os estandartes ainda tremulam sobre as torres, mas o pátio está vazio. Você ajusta a "
         "armadura e desce a escadaria. Alguém precisa abrir os portões ao amanhecer.",
         demo_art::KnightScene,
         {"6B1414", "2B2419", "D9CFB8", "1E3F7A"},
         QColor(250, 220, 120),
         QColor(90, 20, 20),
         true,
         K::Png,
         K::Bmp,
         {K::Png, K::Gif, K::Jpeg, K::Bmp}},
        {"deserto",
         "Areias do Oásis Perdido",
         "Uma caravana desaparece entre as dunas e só você conhece o caminho do oásis. Sobreviva "
         "ao "
         "sol, decifre inscrições antigas e encontre a cidade que o vento enterrou.",
         "A água do cantil acabou ao meio-dia. No horizonte, palmeiras tremem no calor: miragem ou "
         "salvação? Você segue as pegadas do camelo até o pôr do sol.",
         demo_art::DesertScene,
         {"7A4010", "3B2A12", "E6D3A8", "1D5C63"},
         QColor(255, 236, 190),
         QColor(120, 60, 20),
         true,
         K::Bmp,
         K::Jpeg,
         {K::Bmp, K::Bmp, K::Jpeg, K::Png}},
        {"floresta",
         "O Segredo da Floresta",
         "Na névoa da manhã, as árvores parecem sussurrar. Uma aprendiz de herborista procura a "
         "avó "
         "desaparecida e descobre que a floresta guarda memórias — e não perdoa quem a fere.",
         "O caminho de pedras some debaixo das folhas. Você ouve um canto baixo, vindo de onde não "
         "deveria haver ninguém. A cesta de ervas pesa no braço.",
         demo_art::ForestScene,
         {"1E4D2B", "1C2B20", "BFD4BF", "7A4A12"},
         QColor(245, 240, 200),
         QColor(30, 70, 40),
         true,
         K::Jpeg,
         K::Png,
         {K::Jpeg, K::Jpeg, K::Png, K::Jpeg}},
        {"garoa",
         "Crime na Garoa",
         "São Paulo, 1952. Um detetive cansado, uma cantora desaparecida e uma cidade que nunca "
         "seca. "
         "Interrogue suspeitos, siga pistas molhadas e descubra quem apagou as luzes do cabaré.",
         "A garoa cai fina sobre o Viaduto do Chá. Você acende o último cigarro, confere o "
         "endereço no "
         "bilhete amassado e pensa: “ninguém some sem deixar rastro…”",
         demo_art::NoirScene,
         {"111111", "2A2A2A", "B1B1B1", "5A0000"},
         QColor(240, 240, 240),
         QColor(20, 20, 20),
         true,
         K::JpegGrey,
         K::JpegGrey,
         {K::JpegGrey, K::JpegGrey, K::JpegGrey, K::JpegGrey}},
        {"ilha",
         "A Ilha das Gaivotas",
         "Um naufrágio, uma ilha sem mapa e um farol que acende sozinho. Explore praias e grutas, "
         "converse com a velha faroleira e descubra por que nenhum navio volta de lá.",
         "As ondas devolvem à areia um baú de madeira e um diário encharcado. As gaivotas gritam "
         "como "
         "se avisassem de alguma coisa. O sol já toca o mar.",
         demo_art::IslandScene,
         {"8C2F1B", "3A2418", "F2D2B6", "1F5F7A"},
         QColor(255, 245, 220),
         QColor(120, 40, 30),
         true,
         K::Gif,
         K::Gif,
         {K::Gif, K::Png, K::Gif, K::Jpeg}},
        {"montanha",
         "A Lenda da Montanha Gélida",
         "Sob a aurora do sul, um pastor sobe a montanha em busca do irmão perdido. Enfrente a "
         "nevasca, abrigue-se em cavernas de gelo e ouça a voz que canta entre os picos.",
         "O vento apaga a lanterna pela terceira vez. Lá em cima, luzes verdes dançam no céu. Você "
         "aperta o cachecol e conta os passos até o próximo abrigo.",
         demo_art::MountainScene,
         {"0E3A5C", "1A2A36", "C6D8E4", "0F6B5A"},
         QColor(235, 250, 255),
         QColor(20, 60, 100),
         false,
         K::Jpeg,
         K::PngSoftAlpha,
         {K::Jpeg, K::Png, K::Jpeg, K::Gif}},
        {"orbita",
         "Estação Órbita Zero",
         "A estação não responde há três dias. Como técnica de manutenção, você acorda da "
         "criogenia "
         "sozinha, com o oxigênio no fim e uma inteligência artificial que jura estar do seu lado.",
         "O alarme pisca em vermelho. Pela escotilha, o planeta azul gira devagar, indiferente. A "
         "voz "
         "da estação diz: “Bom dia, Helena. Você dormiu mais do que devia.”",
         demo_art::SpaceScene,
         {"102A5C", "141C2E", "B8C4D9", "6A1B9A"},
         QColor(200, 235, 255),
         QColor(20, 30, 90),
         false,
         K::PngPalette,
         K::PngSoftAlpha,
         {K::PngPalette, K::Png, K::PngPalette, K::Jpeg}},
        {"piratas",
         "Piratas do Atlântico Sul",
         "Capitã de um navio sem bandeira, você persegue o tesouro do Corsário Negro. Escolha sua "
         "tripulação, negocie em portos perigosos e vença a tempestade de São Tomé.",
         "A lua cheia ilumina o convés. O imediato aponta uma vela no horizonte: é o navio do "
         "governador, carregado de ouro. Ataque agora ou espere a maré?",
         demo_art::PirateScene,
         {"5C1A0E", "1B2430", "C2CCD6", "8A5A00"},
         QColor(255, 225, 150),
         QColor(60, 20, 10),
         true,
         K::PngPalette,
         K::Jpeg,
         {K::Jpeg, K::PngSoftAlpha, K::Gif, K::Jpeg}},
        {"torre",
         "A Torre do Feiticeiro",
         "Na noite de lua cheia, a torre do velho feiticeiro acende suas janelas pela primeira vez "
         "em "
         "cem anos. Suba os degraus, resolva enigmas mágicos e descubra quem o acordou.",
         "A porta de carvalho range e se abre sozinha. Lá dentro, uma escada em caracol sobe até a "
         "escuridão. Um gato preto observa você, calmo como quem já sabe o final.",
         demo_art::TowerScene,
         {"3A1F6B", "1F1A2E", "C8C0DC", "6B2F8A"},
         QColor(255, 230, 150),
         QColor(50, 20, 80),
         true,
         K::PngSoftAlpha,
         K::Jpeg,
         {K::Png, K::Jpeg, K::Gif, K::Bmp}},
        {"vila",
         "Assombração na Vila São João",
         "É noite de festa junina e a vila inteira dança em volta da fogueira. Mas alguém — ou "
         "alguma "
         "coisa — está roubando as bandeirinhas. Investigue o mistério antes da quadrilha acabar!",
         "Cheiro de pé de moleque e quentão. A sanfona toca alto, e mesmo assim você ouve passos "
         "no "
         "telhado da capela. Dona Benedita jura que viu um vulto de chapéu de palha.",
         demo_art::VillageScene,
         {"7A1F3D", "3A1E14", "E8C9A8", "1F5C2E"},
         QColor(255, 220, 120),
         QColor(110, 30, 40),
         true,
         K::Gif,
         K::Png,
         {K::Jpeg, K::Bmp, K::PngPalette, K::Jpeg}},
    };
    return games;
}

// Selects which lettering Render paints after scaling, if any.
enum class Title { None, Thumbnail, Cover };

// The scene is drawn at three times the size and scaled down, so small
// pictures stay smooth; the title goes on afterwards at the final size.
QImage Render(const DemoGame& game, QSize size, int shot, Title title) {
    // The scene is drawn at three times the size, so a 75 x 100 thumbnail is painted at 225 x 300.
    constexpr int kOversample = 3;
    QImage big(size * kOversample, QImage::Format_ARGB32_Premultiplied);
    // Filling with black first makes any area the scene leaves unpainted opaque black.
    big.fill(Qt::black);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    game.scene(painter, QRectF(QPointF(0, 0), QSizeF(big.size())), shot);
    // Painting is ended before the image is read for scaling.
    painter.end();
    // IgnoreAspectRatio gives exactly the requested size.
    QImage picture = big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QString text = QString::fromUtf8(game.title);
    // The inset is 45% of the faded-edge width for the picture's kind: the cover kind for covers,
    // the thumbnail kind otherwise.
    const double inset =
        demo_art::FadedEdge(title == Title::Cover ? game.cover : game.thumbnail, size) * 0.45;
    if (title == Title::Thumbnail) {
        demo_art::PaintThumbnailTitle(picture, text, game.letteringFill, game.letteringAtTop,
                                      inset);
    }
    if (title == Title::Cover) {
        demo_art::PaintCoverTitle(picture, text, game.letteringFill, game.letteringOutline,
                                  game.letteringAtTop, inset);
    }
    // Returned in non-premultiplied ARGB32 for SavePicture.
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// Truncates any existing file. Throws runtime_error naming the path when the file cannot be opened
// or is written short; main reports it and exits with 1.
void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// The file name is the stem plus the extension for kind. It is returned without its folder, so
// jogo.ini can refer to it relative to the game's folder.
QString SavePictureAs(const DemoGame& game, const QDir& dir, const QString& stem, PictureKind kind,
                      QSize size, int shot, Title title) {
    const QString name = stem + demo_art::Extension(kind);
    demo_art::SavePicture(Render(game, size, shot, title), kind, dir.filePath(name));
    return name;
}

// Each game gets a folder named by its prefix, holding mini, capa and tela1 to tela4 pictures plus
// four text files. The pictures are saved first, so jogo.ini can list their real names with
// extensions.
void WriteGame(const DemoGame& game, const QDir& root) {
    root.mkpath(game.prefix);
    const QDir dir(root.filePath(game.prefix));
    const QString thumbnail =
        SavePictureAs(game, dir, "mini", game.thumbnail, kThumbnailSize, 0, Title::Thumbnail);
    const QString cover = SavePictureAs(game, dir, "capa", game.cover, kCoverSize, 0, Title::Cover);
    QStringList shots;
    // Screenshots use shots 1 to 4, each with its own format and no title.
    for (int i = 0; i < 4; ++i) {
        shots << SavePictureAs(game, dir, QString("tela%1").arg(i + 1), game.screenshots[i],
                               kScreenshotSize, i + 1, Title::None);
    }
    // The ini is built as raw bytes: each value is appended with no escaping, one key = value per
    // line, so a value containing a newline would split its line.
    QByteArray ini;
    ini += "# Demo game, written by tools/demo-art. UTF-8.\n";
    ini += QByteArray("title = ") + game.title + "\n";
    ini += "thumbnail = " + thumbnail.toUtf8() + "\n";
    ini += "cover = " + cover.toUtf8() + "\n";
    for (int i = 0; i < 4; ++i)
        ini += QString("screenshot%1 = ").arg(i + 1).toUtf8() + shots[i].toUtf8() + "\n";
    // The colour keys follow the array's order: title, description, panel, prompt.
    ini += QByteArray("title_colour = ") + game.colours[0] + "\n";
    ini += QByteArray("description_colour = ") + game.colours[1] + "\n";
    ini += QByteArray("panel_colour = ") + game.colours[2] + "\n";
    ini += QByteArray("prompt_colour = ") + game.colours[3] + "\n";
    ini += QByteArray("description = ") + game.description + "\n";
    WriteText(dir.filePath("jogo.ini"), ini);
    // The story file holds the title, a blank line and the opening text.
    WriteText(dir.filePath("historia.txt"), QByteArray(game.title) + "\n\n" + game.story + "\n");
    // A starting save: the game's prefix, the scene named inicio, zero points and an empty
    // inventory.
    WriteText(dir.filePath("salvamento.sav"), QByteArray("[salvamento]\njogo=") + game.prefix +
                                                  "\ncena=inicio\npontos=0\ninventario=\n");
    // The same fixed credits text goes to every game.
    WriteText(dir.filePath("creditos.txt"),
              QByteArray(
                  "Jogo de demonstração do catálogo Orvantis.\nArte gerada por tools/demo-art.\n"));
}

}  // namespace

// The QGuiApplication must exist before any fonts or text painting are used; the header comment
// shows the offscreen platform for headless runs.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The exit code is 2 for wrong arguments, 1 for any failure while writing, and 0 on success.
    if (argc != 2) {
        std::fprintf(stderr, "Usage: orvantis-demo-art OUTPUT_DIR  (normally: demo)\n");
        return 2;
    }
    try {
        // The folder argument is decoded with the local 8-bit encoding.
        const QDir root(QString::fromLocal8Bit(argv[1]));
        // A missing output folder is created along with any missing parents.
        if (!root.exists() && !QDir().mkpath(root.path()))
            throw std::runtime_error("cannot create output folder");
        // Writing stops at the first game that fails; files already written for earlier games stay
        // in place.
        for (const auto& game : Games()) WriteGame(game, root);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvantis-demo-art: %s\n", e.what());
        return 1;
    }
    return 0;
}

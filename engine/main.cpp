// The sample engine, installed by the player as PREFIX.exe in a game folder
// and started there. It stands in for the publisher's real engine.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>

#include "engine_log.h"
#include "engine_window.h"

int main(int argc, char** argv) {
    // The log comes first: it tells that the engine was started, and where,
    // even when no window can be shown.
    std::error_code ec;
    const std::filesystem::path workingDir = std::filesystem::current_path(ec);
    const QString ownName =
        QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "game.zpp")).fileName();
    if (ec || !orvantis::engine::AppendEngineLog(workingDir, ownName.toStdString())) {
        std::fprintf(stderr, "game.zpp: cannot append to engine.log in the working directory\n");
    }

    QApplication app(argc, argv);
    orvantis::engine::EngineWindow window(QDir::current());
    window.show();
    return app.exec();
}

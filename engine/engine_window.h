#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace orvantis::engine {

// The picture shown as the game's cover: the first file whose name starts
// with "capa" (letter case ignored) and is a picture; else the first picture.
// Empty when the folder holds no picture.
QString ChooseCover(const QStringList& sortedFileNames);

// The sample engine's window: titled with the game folder's name, it shows the
// cover and the files of the folder. A publisher ships its real engine instead.
class EngineWindow : public QWidget {
public:
    explicit EngineWindow(const QDir& gameDir, QWidget* parent = nullptr);
};

}  // namespace orvantis::engine

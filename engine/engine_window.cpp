/*
 * Builds the sample engine's window for one game folder: a heading with the file count and folder
 * path, the cover picture and a list of the folder's file names. The file list is read once,
 * sorted by name, and the same list feeds both the list widget and the cover choice, so the cover
 * shown is one of the listed files.
 */
#include "engine_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace orvantis::engine {
namespace {

bool IsPicture(const QString& name) {
    const QString lower = name.toLower();
    // Only the extension is checked, ignoring case; the file's contents are not examined here.
    return lower.endsWith(".png") || lower.endsWith(".jpg") || lower.endsWith(".jpeg") ||
           lower.endsWith(".gif") || lower.endsWith(".bmp");
}

QLabel* CoverLabel(const QDir& gameDir, const QStringList& files) {
    auto* label = new QLabel;
    // The picture is scaled into this fixed size keeping its aspect ratio, so a cover of another
    // shape gets empty margins.
    label->setFixedSize(181, 241);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    const QString cover = ChooseCover(files);
    const QPixmap picture(gameDir.filePath(cover));
    // No picture in the folder and a picture file Qt cannot load both show the same placeholder
    // text.
    if (cover.isEmpty() || picture.isNull()) {
        label->setText("(sem capa)");
    } else {
        label->setPixmap(
            picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return label;
}

}  // namespace

QString ChooseCover(const QStringList& sortedFileNames) {
    // The first pass prefers a "capa" name: given a.png and capa.jpg, capa.jpg wins even though
    // a.png sorts first.
    for (const QString& name : sortedFileNames) {
        if (name.startsWith("capa", Qt::CaseInsensitive) && IsPicture(name)) return name;
    }
    for (const QString& name : sortedFileNames) {
        if (IsPicture(name)) return name;
    }
    return {};
}

EngineWindow::EngineWindow(const QDir& gameDir, QWidget* parent) : QWidget(parent) {
    setWindowTitle(gameDir.dirName());
    // Only files, sorted by name, as ChooseCover needs.
    const QStringList files = gameDir.entryList(QDir::Files, QDir::Name);

    auto* list = new QListWidget;
    list->addItems(files);
    list->setMinimumWidth(200);

    auto* heading = new QLabel(QString("Motor de exemplo — %1 arquivo(s) em %2")
                                   .arg(files.size())
                                   .arg(gameDir.absolutePath()));
    heading->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->addWidget(CoverLabel(gameDir, files));
    // Stretch 1 lets the list take all the width left beside the fixed-size cover.
    row->addWidget(list, 1);
    // Giving this as parent makes the column the window's layout and its widgets children of the
    // window.
    auto* column = new QVBoxLayout(this);
    column->addWidget(heading);
    column->addLayout(row);
    resize(460, 300);
}

}  // namespace orvantis::engine

/*
 * Derives the window's title from the running executable's own file name.
 */
#include "app/application_title.h"

#include <QCoreApplication>
#include <QFileInfo>

QString TitleFromFileName(const QString& fileName) {
    // "ORVANTIS.bin" gives "ORVANTIS"; a name that starts with "." gives an empty title.
    QString title = fileName.section(QLatin1Char('.'), 0, 0);
    if (!title.isEmpty()) title = title.left(1) + title.mid(1).toLower();
    return title;
}

QString ApplicationTitle() {
    return TitleFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

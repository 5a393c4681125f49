#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Reduces a picture to `colours` palette entries (16 or 256) and writes it as
// an uncompressed Windows bitmap with 4 or 8 bits per pixel. Colours listed in
// `exact` keep their value and are never dithered into their neighbours.
// Returns false when the file cannot be written.
bool WritePaletteBmp(const QImage& picture, int colours, const QList<QRgb>& exact,
                     const QString& fileName);

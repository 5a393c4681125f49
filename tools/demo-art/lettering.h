#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Title lettering painted at the picture's final size, so that the glyphs stay
// hinted and sharp instead of being blurred by the down-scaling of the scene.
namespace demo_art {

// Bold sans-serif title on a soft dark band along the top or bottom edge, at
// most three lines, sized to fit: readable in the game list at 75 x 100.
// `inset` keeps the text off edges that will be faded out.
void PaintThumbnailTitle(QImage& picture, const QString& title, const QColor& fill, bool atTop,
                         double inset);

// Larger serif capitals for the cover, also on a soft band, with a dark
// outline and a small ornament under them.
void PaintCoverTitle(QImage& picture, const QString& title, const QColor& fill,
                     const QColor& outline, bool atTop, double inset);

}  // namespace demo_art

#include "app/artwork.h"

#include <QBitmap>
#include <QPixmap>

namespace {

// Pointer pictures use black and white; any other colour is see-through.
QCursor CursorFromArtwork(const QString& name, int hotX, int hotY) {
    const QImage picture = Artwork(name).convertToFormat(QImage::Format_RGB32);
    QImage shape(picture.size(), QImage::Format_Mono);
    QImage mask(picture.size(), QImage::Format_Mono);
    // Index 0 is Qt::color0 (clear bit), index 1 is Qt::color1 (set bit).
    const QList<QRgb> bits = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
    shape.setColorTable(bits);
    mask.setColorTable(bits);
    shape.fill(0);
    mask.fill(0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y) & RGB_MASK;
            if (pixel == 0x000000) {
                shape.setPixel(x, y, 1);
                mask.setPixel(x, y, 1);
            } else if (pixel == 0xFFFFFF) {
                mask.setPixel(x, y, 1);
            }
        }
    }
    return QCursor(QBitmap::fromImage(shape), QBitmap::fromImage(mask), hotX, hotY);
}

}  // namespace

// The pictures live in a static library, whose resource registration the
// linker would drop unless something refers to it.
static void RegisterArtwork() {
    Q_INIT_RESOURCE(artwork);
}

QImage Artwork(const QString& name) {
    static const bool registered = (RegisterArtwork(), true);
    (void)registered;
    return QImage(QStringLiteral(":/artwork/%1.bmp").arg(name));
}

QCursor OpenHandCursor() {
    return CursorFromArtwork(QStringLiteral("cursor_open_hand"), 8, 1);
}

QCursor PointingHandCursor() {
    return CursorFromArtwork(QStringLiteral("cursor_pointing_hand"), 3, 1);
}

QIcon ProgramIcon() {
    // The icon's bottom-left pixel marks the colour left out around the emblem.
    QPixmap icon = QPixmap::fromImage(Artwork(QStringLiteral("icon")));
    const QImage picture = icon.toImage();
    icon.setMask(QBitmap::fromImage(
        picture.createMaskFromColor(picture.pixel(0, picture.height() - 1), Qt::MaskInColor)));
    return QIcon(icon);
}

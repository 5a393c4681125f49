/*
 * Shows one image, optionally stretched, sized to it, or with a colour keyed out, and turns raw
 * mouse events into down, move, up and click callbacks. Each change of picture or transparency
 * rebuilds display_ through PrepareDisplay, and paintEvent draws display_ alone. clickArmed_ links
 * a left press to the release that may report the click.
 */
#include "app/picture_control.h"

#include <QMouseEvent>
#include <QPainter>

PictureControl::PictureControl(QWidget* parent) : QWidget(parent) {}

void PictureControl::ClearPicture() {
    SetPicture(QImage());
}

void PictureControl::SetPicture(const QImage& picture) {
    picture_ = picture;
    PrepareDisplay();
    // A null picture leaves the size as it was, so clearing the picture does not shrink the
    // control.
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
    update();
}

void PictureControl::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void PictureControl::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
}

void PictureControl::SetTransparent(bool transparent) {
    transparent_ = transparent;
    PrepareDisplay();
    update();
}

void PictureControl::PrepareDisplay() {
    if (!transparent_ || picture_.isNull()) {
        display_ = picture_;
        return;
    }
    // In ARGB32 every pixel is one 32-bit QRgb with alpha, so rows can be walked as QRgb arrays
    // and keyed pixels set to fully transparent 0.
    display_ = picture_.convertToFormat(QImage::Format_ARGB32);
    // The key keeps red, green and blue only, so pixels match on colour whatever their alpha.
    const QRgb key = display_.pixel(0, display_.height() - 1) & RGB_MASK;
    for (int y = 0; y < display_.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(display_.scanLine(y));
        for (int x = 0; x < display_.width(); ++x) {
            if ((row[x] & RGB_MASK) == key) row[x] = 0;
        }
    }
}

void PictureControl::paintEvent(QPaintEvent*) {
    if (display_.isNull()) return;
    QPainter painter(this);
    if (stretch_) {
        // Rows and columns are repeated or dropped, never blended: every pixel
        // shown is one of the picture's own colours.
        painter.drawImage(rect(), display_);
    } else {
        painter.drawImage(0, 0, display_);
    }
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) clickArmed_ = true;
    if (OnMouseDown) OnMouseDown(event->button(), at.x(), at.y());
}

// The second press of a double click is a plain press that starts no click, so
// a double click counts as one click.
void PictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (OnMouseDown) OnMouseDown(event->button(), at.x(), at.y());
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (OnMouseMove) OnMouseMove(at.x(), at.y());
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && clickArmed_) {
        clickArmed_ = false;
        // A release outside the rectangle disarms the press without a click.
        if (rect().contains(at) && OnClick) OnClick();
    }
    if (OnMouseUp) OnMouseUp(event->button(), at.x(), at.y());
}

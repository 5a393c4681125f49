/*
 * A bordered progress bar whose position is clamped into [min, max] on every change. The setters
 * store their value and schedule a repaint. paintEvent draws the black frame, then the back
 * colour, then a fill from the left whose width FilledWidth derives from PercentDone.
 */
#include "app/gauge.h"

#include <QPainter>
#include <algorithm>
#include <limits>

#include "app/tcolor.h"

Gauge::Gauge(QWidget* parent) : QWidget(parent) {}

void Gauge::SetMinValue(int value) {
    // Re-setting the current progress clamps it into the new range.
    minValue_ = value;
    SetProgress(progress_);
}

void Gauge::SetMaxValue(int value) {
    maxValue_ = value;
    SetProgress(progress_);
}

void Gauge::SetProgress(int value) {
    // When max is below min, min(value, max) is already below min, so the result is min.
    progress_ = std::max(minValue_, std::min(value, maxValue_));
    update();
}

void Gauge::AddProgress(int value) {
    // The sum is taken in long long so that, for example, AddProgress(INT_MAX) from a positive
    // position saturates instead of overflowing int.
    const long long sum = static_cast<long long>(progress_) + value;
    SetProgress(static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max())));
}

void Gauge::SetForeColor(std::uint32_t tcolor) {
    foreColor_ = tcolor;
    update();
}

void Gauge::SetBackColor(std::uint32_t tcolor) {
    backColor_ = tcolor;
    update();
}

int Gauge::PercentDone() const {
    if (maxValue_ <= minValue_) return 0;
    const long long done = static_cast<long long>(progress_) - minValue_;
    const long long range = static_cast<long long>(maxValue_) - minValue_;
    // With min 0, max 200 and progress 50: 100 * 50 / 200 = 25.
    return static_cast<int>(std::clamp(100 * done / range, 0LL, 100LL));
}

int Gauge::FilledWidth() const {
    const int inner = std::max(0, width() - 2);
    // An 80-wide gauge has a 78-pixel inner area; at 25% that is 78 * 25 / 100 = 19, with the
    // fraction cut.
    return inner * PercentDone() / 100;
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    // A gauge under 3 pixels on either side has no inner area, and only the black shows.
    if (!inner.isValid()) return;
    painter.fillRect(inner, ColorFromTColor(backColor_));
    const int filled = FilledWidth();
    if (filled > 0)
        painter.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()),
                         ColorFromTColor(foreColor_));
}

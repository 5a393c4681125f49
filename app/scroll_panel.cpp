/*
 * Provides a scroll area whose content widget is kept exactly as large as its children reach, with
 * a styled vertical bar that animates line and page steps. One event filter watches the content
 * and each widget child and calls FitContent on any change; SmoothScrollBar replays step actions
 * through an animation that sets the value frame by frame.
 */
#include "app/scroll_panel.h"

#include <QChildEvent>
#include <QEvent>
#include <QVariantAnimation>

#include "app/tcolor.h"

namespace {

constexpr int kGlideMs = 120;

// Flat, white, 10 pixels wide, without arrow buttons; the part under the
// pointer is highlighted.
constexpr const char* kVerticalBarStyle = R"(
QScrollBar:vertical { width: 10px; background: #ffffff; border: none; margin: 0px; }
QScrollBar::handle:vertical { background: #9aa6b8; min-height: 24px; border: none; }
QScrollBar::handle:vertical:hover { background: #6d7f99; }
QScrollBar::handle:vertical:pressed { background: #2e4870; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 0px; border: none; background: none; subcontrol-origin: margin; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: #ffffff; }
QScrollBar::add-page:vertical:hover, QScrollBar::sub-page:vertical:hover { background: #e8ebf0; }
)";

}  // namespace

SmoothScrollBar::SmoothScrollBar(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), glide_(new QVariantAnimation(this)) {
    setStyleSheet(QString::fromLatin1(kVerticalBarStyle));
    // The :hover rules of the style sheet apply only with WA_Hover set.
    setAttribute(Qt::WA_Hover);
    glide_->setDuration(kGlideMs);
    glide_->setEasingCurve(QEasingCurve::OutCubic);
    connect(glide_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setValue(value.toInt()); });
    connect(this, &QAbstractSlider::actionTriggered, this, &SmoothScrollBar::OnAction);
}

int SmoothScrollBar::TargetValue() const {
    // While a glide runs, value() lies between its start and end, so the pending end is reported
    // instead.
    return glide_->state() == QAbstractAnimation::Running ? target_ : value();
}

void SmoothScrollBar::OnAction(int action) {
    const bool step = action == SliderSingleStepAdd || action == SliderSingleStepSub ||
                      action == SliderPageStepAdd || action == SliderPageStepSub;
    if (!step) {
        // Dragging stops any glide so the animation does not fight the thumb.
        if (action == SliderMove) glide_->stop();
        return;
    }
    // The step has moved the slider position already; glide there from where
    // the content is, continuing from the end of a glide still running.
    const int delta = sliderPosition() - value();
    const int from = value();
    target_ = std::clamp(TargetValue() + delta, minimum(), maximum());
    // Undoes the step's jump so the content only moves through the animation.
    setSliderPosition(from);
    glide_->stop();
    glide_->setStartValue(from);
    glide_->setEndValue(target_);
    glide_->start();
}

ScrollPanel::ScrollPanel(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(new SmoothScrollBar(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(false);
    auto* content = new QWidget;
    content->resize(0, 0);
    content->installEventFilter(this);
    setWidget(content);
}

void ScrollPanel::SetColor(std::uint32_t tcolor) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ColorFromTColor(tcolor));
    setPalette(colours);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(true);
    viewport()->setPalette(colours);
    widget()->setAutoFillBackground(false);
}

void ScrollPanel::FitContent() {
    QRect extent(0, 0, 0, 0);
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow()) continue;
        // Explicitly hidden children don't count; a child merely not shown yet because the window
        // isn't shown still does.
        if (child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
        extent = extent.united(child->geometry());
    }
    // right() and bottom() are inclusive, hence the +1: a child at (10, 20) of size 50 by 30 gives
    // 60 by 50. With no children the extent stays empty and the size is 0 by 0.
    const QSize size(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));
    if (widget()->size() != size) widget()->resize(size);
}

bool ScrollPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget()) {
        if (event->type() == QEvent::ChildAdded) {
            auto* child = static_cast<QChildEvent*>(event)->child();
            // New widget children get the filter so their moves, resizes and visibility changes
            // reach FitContent.
            if (child->isWidgetType()) child->installEventFilter(this);
            FitContent();
        } else if (event->type() == QEvent::ChildRemoved) {
            FitContent();
        }
    } else if (watched->parent() == widget()) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                FitContent();
                break;
            default:
                break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

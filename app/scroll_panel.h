#pragma once

#include <QScrollArea>
#include <QScrollBar>

class QVariantAnimation;

// The vertical scroll bar of the thumbnail panel: line and page steps glide
// to their target in small moves instead of jumping; dragging the thumb moves
// the content with it.
class SmoothScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit SmoothScrollBar(QWidget* parent);

    // Where the running glide ends; the value itself when none runs.
    int TargetValue() const;

private:
    void OnAction(int action);

    QVariantAnimation* glide_;
    int target_ = 0;
};

// A borderless panel whose content is as large as its children reach; the
// scroll bars show only when the content does not fit.
class ScrollPanel : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollPanel(QWidget* parent);

    // Parent of the panel's children (the thumbnails). Children created after
    // the window is shown need show(), as any Qt child widget.
    QWidget* Content() const { return widget(); }

    // Background shared with the page the panel lies on; 0x00BBGGRR.
    void SetColor(std::uint32_t tcolor);

    // Sizes the content to the children's extent; runs by itself whenever a
    // child is added, removed, moved, resized, shown or hidden.
    void FitContent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

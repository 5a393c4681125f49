#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "pictures/picture_target.h"

// A control that shows one picture and reports pointer events. Positions in
// the events are pixels in the control's own coordinates.
//
// A click is a left press and a left release on the control with the release
// inside its rectangle; the click is reported before that release. After a
// press the control keeps receiving moves and the release until the buttons
// are up, even outside its rectangle.
class PictureControl : public QWidget, public PictureTarget {
    Q_OBJECT

public:
    explicit PictureControl(QWidget* parent);

    // PictureTarget: a null picture shows nothing.
    void ClearPicture() override;
    void SetPicture(const QImage& picture) override;
    const QImage& Picture() const { return picture_; }

    // The picture is scaled to the control's size.
    void SetStretch(bool stretch);
    bool Stretch() const { return stretch_; }
    // The control takes the size of each picture it is given.
    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return autoSize_; }
    // Pixels with the colour of the picture's bottom-left pixel are not drawn.
    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }

    // Component name and hint text, Windows-1252; the thumbnails carry their
    // game's prefix and title here. The window shows no hints.
    std::string Name;
    std::string Hint;

    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseUp;
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PrepareDisplay();

    QImage picture_;
    QImage display_;  // the picture as drawn: with its transparent colour cut out
    bool stretch_ = false;
    bool autoSize_ = false;
    bool transparent_ = false;
    bool clickArmed_ = false;
};

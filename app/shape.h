#pragma once

#include <QWidget>
#include <cstdint>

// A filled rectangle with an outline drawn inside its edges.
class Shape : public QWidget {
    Q_OBJECT

public:
    explicit Shape(QWidget* parent);

    // 0x00BBGGRR.
    void SetBrushColor(std::uint32_t tcolor);
    std::uint32_t BrushColor() const { return brushColor_; }

    // Outline colour and width in pixels; width 0 draws none.
    void SetPen(std::uint32_t tcolor, int width);
    std::uint32_t PenColor() const { return penColor_; }
    int PenWidth() const { return penWidth_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t brushColor_ = 0xFFFFFF;
    std::uint32_t penColor_ = 0;
    int penWidth_ = 1;
};

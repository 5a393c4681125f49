/*
 * Paints the pen colour over the whole widget, then the brush colour inset by the pen width.
 */
#include "app/shape.h"

#include <QPainter>

#include "app/tcolor.h"

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::SetBrushColor(std::uint32_t tcolor) {
    brushColor_ = tcolor & 0xFFFFFF;
    update();
}

void Shape::SetPen(std::uint32_t tcolor, int width) {
    penColor_ = tcolor & 0xFFFFFF;
    penWidth_ = width < 0 ? 0 : width;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromTColor(penWidth_ > 0 ? penColor_ : brushColor_));
    const QRect inside = rect().adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_);
    // A pen too wide for the widget leaves no valid inside, so only the pen colour shows.
    if (inside.isValid()) painter.fillRect(inside, ColorFromTColor(brushColor_));
}

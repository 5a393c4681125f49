/*
 * Draws a Windows-1252 text with QPainter. Each setter that changes the layout calls Fit, which
 * resizes a fitting label to its text's bounding box, and then schedules a repaint. Measuring and
 * painting share DisplayText and DrawFlags, so the drawn text always matches the measured size.
 */
#include "app/label.h"

#include <QPainter>

#include "app/cp1252.h"
#include "app/tcolor.h"

Label::Label(QWidget* parent) : QWidget(parent) {
    // A new fitting label starts with the height of one line in its default font.
    Fit();
}

void Label::SetText(const std::string& text) {
    text_ = text;
    Fit();
    update();
}

void Label::SetFontColor(std::uint32_t tcolor) {
    // Only the low 24 bits are kept.
    fontColor_ = tcolor & 0xFFFFFF;
    update();
}

void Label::SetTextFont(const QFont& font) {
    setFont(font);
    Fit();
    update();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Fit();
    update();
}

QString Label::DisplayText() const {
    QString text = QStringFromCp1252(text_);
    // Line breaks from the server come as CR LF.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // This runs after the CR LF pass so that a CR LF pair becomes one break, not two.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int Label::DrawFlags() const {
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextExpandTabs;
    // Wrapping is left out of fitting mode, where it would break the text against the zero-width
    // rectangle Fit measures in.
    if (!autoSize_) flags |= Qt::TextWordWrap;
    return flags;
}

void Label::Fit() {
    if (!autoSize_) return;
    // An empty label keeps the height of one line.
    QString text = DisplayText();
    if (text.isEmpty() || text == QLatin1String("&")) text += QLatin1Char(' ');
    // With no wrap, the bounding rectangle grows from the zero rectangle to the widest line and
    // the total height of all lines.
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, 0, 0), DrawFlags(), text);
    resize(bounds.size());
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(ColorFromTColor(fontColor_));
    painter.setFont(font());
    painter.drawText(rect(), DrawFlags(), DisplayText());
}

#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

// A text drawn over whatever lies behind it, left-aligned from the top edge.
// "&" underlines the next character and "&&" draws one "&"; tabs expand.
// A fitting label sizes itself to its text from its top-left corner; a fixed
// one wraps at word boundaries and cuts off what does not fit.
class Label : public QWidget {
    Q_OBJECT

public:
    explicit Label(QWidget* parent);

    // Windows-1252 text.
    void SetText(const std::string& text);
    const std::string& Text() const { return text_; }

    // 0x00BBGGRR.
    void SetFontColor(std::uint32_t tcolor);
    std::uint32_t FontColor() const { return fontColor_; }

    void SetTextFont(const QFont& font);

    // true: the label fits its text; false: fixed size with word wrap.
    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return autoSize_; }

    // The text as it is laid out, and the flags it is drawn with.
    QString DisplayText() const;
    int DrawFlags() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Fit();

    std::string text_;
    std::uint32_t fontColor_ = 0;
    bool autoSize_ = true;
};

#pragma once

#include <QWidget>
#include <cstdint>

// A horizontal progress bar: a 1-pixel black border, the done part filled
// from the left. The position is held between the minimum and the maximum.
class Gauge : public QWidget {
    Q_OBJECT

public:
    explicit Gauge(QWidget* parent);

    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    int Progress() const { return progress_; }
    void SetMinValue(int value);
    void SetMaxValue(int value);
    void SetProgress(int value);
    void AddProgress(int value);

    // 0x00BBGGRR.
    void SetForeColor(std::uint32_t tcolor);
    void SetBackColor(std::uint32_t tcolor);

    // Whole percent done: 100 * (position - min) / (max - min), cut; 0 when max = min.
    int PercentDone() const;
    // Width in whole pixels of the filled part of the inner area.
    int FilledWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int minValue_ = 0;
    int maxValue_ = 100;
    int progress_ = 0;
    std::uint32_t foreColor_ = 0;
    std::uint32_t backColor_ = 0xFFFFFF;
};

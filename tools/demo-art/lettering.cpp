/*
 * Chooses a font and line breaks for a game title and paints it onto a picture over a dark
 * gradient band. Fit walks a list of styles in order of preference and, within each style, pixel
 * sizes from largest to smallest, asking BestBreaks for the best way to break the words within the
 * available width; the first success fixes the layout. Both painters then use Band to lay the veil
 * along the chosen edge and TopOfText to place the text block inside the inset area, and draw each
 * line centred with a dark shadow. If no style fits, nothing is painted.
 */
#include "lettering.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>
#include <limits>
#include <optional>
#include <vector>

namespace demo_art {
namespace {

// Sizes from maxPixels down to minPixels are tried; capitals makes measurement use upper case and
// adds letter spacing, and maxLines caps the number of lines.
struct Style {
    QString family;
    int maxPixels;
    int minPixels;
    bool capitals;
    int maxLines;
};

struct Layout {
    QFont font;
    QStringList lines;
};

// Text is measured in the same case that will be drawn; otherwise capitals would be measured
// narrower than they appear.
QString Shown(const QString& text, bool capitals) {
    return capitals ? text.toUpper() : text;
}

// A one-letter article or conjunction ("A", "O", "e") reads badly at the end of a line.
bool IsLittleWord(const QString& word) {
    // Any single-character word counts, whatever the character is.
    return word.size() == 1;
}

// Every way of breaking a short title between words is tried: the fewest lines
// win, then the most even ones.
std::optional<QStringList> BestBreaks(const QStringList& words, const QFontMetricsF& metrics,
                                      double width, int maxLines, bool capitals) {
    std::optional<QStringList> best;
    double bestScore = std::numeric_limits<double>::max();
    const int gaps = static_cast<int>(words.size()) - 1;
    // Each mask is one way of breaking the title: bit i set starts a new line after word i. For
    // four words, mask 0b010 gives "A B" and "C D".
    for (unsigned mask = 0; mask < (1u << gaps); ++mask) {
        QStringList lines{words.front()};
        double penalty = 0;
        for (int i = 0; i < gaps; ++i) {
            if (mask & (1u << i)) {
                // A break after a one-letter word costs 100 widths, far more than an extra line
                // (10 widths), so such a break is chosen only when no other layout fits.
                if (IsLittleWord(words[i])) penalty += width * 100;
                lines << words[i + 1];
            } else {
                lines.back() += ' ' + words[i + 1];
            }
        }
        if (lines.size() > maxLines) continue;
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(Shown(line, capitals)));
        if (widest > width) continue;
        // Each line costs ten widths, so fewer lines always win; after that, the narrower widest
        // line wins. With width 67, two lines with a widest of 60 score 1400, while any three
        // lines score at least 2010.
        const double score = lines.size() * 10 * width + widest + penalty;
        // The comparison is strict, so on ties the lowest mask wins.
        if (score < bestScore) {
            bestScore = score;
            best = lines;
        }
    }
    return best;
}

// The first style (in order of preference) that fits the title wins, at its largest size.
std::optional<Layout> Fit(const QString& title, const std::vector<Style>& styles, double width) {
    // SkipEmptyParts keeps repeated spaces from producing empty words.
    const QStringList words = title.split(' ', Qt::SkipEmptyParts);
    for (const Style& style : styles) {
        // Sizes run downward, so the first one that fits is the largest for that style.
        for (int pixels = style.maxPixels; pixels >= style.minPixels; --pixels) {
            QFont font(style.family);
            font.setBold(true);
            font.setPixelSize(pixels);
            font.setHintingPreference(QFont::PreferFullHinting);
            // Letter spacing is set before the metrics are built, so measured widths include it.
            if (style.capitals) font.setLetterSpacing(QFont::PercentageSpacing, 106);
            if (auto lines =
                    BestBreaks(words, QFontMetricsF(font), width, style.maxLines, style.capitals)) {
                return Layout{font, *lines};
            }
        }
    }
    return std::nullopt;
}

// A dark veil that is densest at the picture's edge and fades out past the text.
void Band(QPainter& p, const QRectF& area, double solid, double fade, bool atTop, int alpha) {
    // The gradient runs inward from the chosen edge over solid + fade pixels. The solid part steps
    // from full alpha to 85% and then 60%, and the fade part goes to transparent; for solid 45 and
    // fade 16, split is about 0.74, with stops at about 0.44 and 0.74.
    const double edge = atTop ? area.top() : area.bottom();
    const double sign = atTop ? 1 : -1;
    QLinearGradient g(QPointF(0, edge), QPointF(0, edge + sign * (solid + fade)));
    const double split = solid / (solid + fade);
    g.setColorAt(0, QColor(8, 8, 16, alpha));
    g.setColorAt(split * 0.6, QColor(8, 8, 16, alpha * 85 / 100));
    g.setColorAt(split, QColor(8, 8, 16, alpha * 60 / 100));
    g.setColorAt(1, QColor(8, 8, 16, 0));
    // The whole area is filled; beyond the gradient's end the transparent last colour carries on,
    // leaving the rest of the picture unchanged.
    p.fillRect(area, g);
}

// At the top, the block starts margin below the area's top; at the bottom, it ends margin above
// the area's bottom.
double TopOfText(const QRectF& area, double margin, double block, bool atTop) {
    return atTop ? area.top() + margin : area.bottom() - margin - block;
}

}  // namespace

void PaintThumbnailTitle(QImage& picture, const QString& title, const QColor& fill, bool atTop,
                         double inset) {
    // The inset area keeps text away from edges that are faded later, and all centring is done on
    // it.
    const QRectF area = QRectF(picture.rect()).adjusted(inset, inset, -inset, -inset);
    constexpr double kSide = 4, kMargin = 5;
    // Styles are tried in order: bold Liberation Sans, then its narrow cut, at two lines; then
    // both again at three lines, with smaller sizes allowed. kSide leaves padding on each side.
    const auto layout = Fit(title,
                            {{"Liberation Sans", 15, 12, false, 2},
                             {"Liberation Sans Narrow", 15, 12, false, 2},
                             {"Liberation Sans", 15, 11, false, 3},
                             {"Liberation Sans Narrow", 15, 9, false, 3}},
                            area.width() - 2 * kSide);
    if (!layout) return;
    const QFontMetricsF metrics(layout->font);
    // Only 60% of the descent is used, packing lines tighter than the font's own height; rounding
    // keeps baselines on whole pixels so hinted glyphs stay sharp.
    const double lineHeight = std::round(metrics.ascent() + metrics.descent() * 0.6);
    const double block = lineHeight * layout->lines.size();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The band covers margin, text, 3 px and the inset before fading over 16 px, and it is
    // measured from the full picture edge, not the inset area.
    Band(p, picture.rect(), kMargin + block + 3 + inset, 16, atTop, 215);
    p.setFont(layout->font);
    double baseline = std::round(TopOfText(area, kMargin, block, atTop) + metrics.ascent());
    for (const QString& line : layout->lines) {
        // Each line is centred on the inset area and rounded to a whole pixel; the shadow is drawn
        // first, 1 px down and right, so the fill covers it.
        const double x = std::round(area.center().x() - metrics.horizontalAdvance(line) / 2);
        p.setPen(QColor(0, 0, 0, 200));
        p.drawText(QPointF(x + 1, baseline + 1), line);
        p.setPen(fill);
        p.drawText(QPointF(x, baseline), line);
        baseline += lineHeight;
    }
}

void PaintCoverTitle(QImage& picture, const QString& title, const QColor& fill,
                     const QColor& outline, bool atTop, double inset) {
    const QRectF area = QRectF(picture.rect()).adjusted(inset, inset, -inset, -inset);
    // kOrnament reserves space for the rule and diamond drawn below the text.
    constexpr double kSide = 9, kMargin = 10, kOrnament = 9;
    // Serif capitals, up to two lines first and then up to three at sizes down to 13 px.
    const auto layout =
        Fit(title, {{"Liberation Serif", 25, 15, true, 2}, {"Liberation Serif", 25, 13, true, 3}},
            area.width() - 2 * kSide);
    if (!layout) return;
    const QFontMetricsF metrics(layout->font);
    // Only half of the descent is used here, spacing capital lines a little tighter than the
    // thumbnail's.
    const double lineHeight = std::round(metrics.ascent() + metrics.descent() * 0.5);
    const double block = lineHeight * layout->lines.size();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The band also covers the ornament's space and fades over a longer 30 px.
    Band(p, picture.rect(), kMargin + block + kOrnament + 4 + inset, 30, atTop, 185);
    p.setFont(layout->font);
    // The rule is always drawn under the text, so at the bottom edge the block is raised by
    // kOrnament to leave it room above the margin.
    const double top = TopOfText(area, atTop ? kMargin : kMargin + kOrnament, block, atTop);
    double baseline = std::round(top + metrics.ascent());
    for (const QString& line : layout->lines) {
        // Upper case is drawn, matching how Fit measured capitals.
        const QString shown = line.toUpper();
        const double x = std::round(area.center().x() - metrics.horizontalAdvance(shown) / 2);
        // Drawing order matters: the shadow 2 px off, then the outline as eight copies offset by
        // one pixel, then the fill on top, so each layer covers the one before it.
        p.setPen(QColor(0, 0, 0, 150));
        p.drawText(QPointF(x + 2, baseline + 2), shown);
        p.setPen(outline);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx || dy) p.drawText(QPointF(x + dx, baseline + dy), shown);
            }
        }
        // The fill runs from 18% lighter at 80% of the ascent above the baseline down to the plain
        // fill at the baseline.
        QLinearGradient g(QPointF(0, baseline - metrics.ascent() * 0.8), QPointF(0, baseline));
        g.setColorAt(0, fill.lighter(118));
        g.setColorAt(1, fill);
        p.setPen(QPen(QBrush(g), 1));
        p.drawText(QPointF(x, baseline), shown);
        baseline += lineHeight;
    }
    // A thin rule with a diamond, between the title and the picture.
    const double y = std::round(top + block + 3) + 0.5;
    const double cx = area.center().x();
    QColor rule = fill;
    rule.setAlpha(210);
    p.setPen(QPen(rule, 1));
    // Two 30-pixel segments leave a 12-pixel gap, which the 6-pixel-wide diamond sits inside.
    p.drawLine(QPointF(cx - 36, y), QPointF(cx - 6, y));
    p.drawLine(QPointF(cx + 6, y), QPointF(cx + 36, y));
    p.setPen(Qt::NoPen);
    p.setBrush(rule);
    p.drawPolygon(
        QPolygonF{QPointF(cx, y - 3), QPointF(cx + 3, y), QPointF(cx, y + 3), QPointF(cx - 3, y)});
}

}  // namespace demo_art

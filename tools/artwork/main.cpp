// Draws the player's pictures, pointers and icon and writes them as palette
// bitmaps: orvantis-artwork <output folder>.
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cstdio>
#include <functional>

#include "palette_bmp.h"

namespace {

// kPageGray is the canvas fill of most pictures. kRuleGray draws the engraved rules and bevel
// shades.
const QColor kPageGray(198, 198, 198);
const QColor kRuleGray(132, 132, 132);
const QColor kBrandBlue(46, 72, 112);
// Passed as an exact colour when the donation button and icon are written.
const QRgb kKey = qRgb(255, 0, 255);  // see-through colour of the donation button and icon

// Sets the size in pixels, not points, so the text size does not depend on the screen's DPI.
// Unhinted glyphs are asked for. weight is an int so callers can pass QFont::Bold or
// QFont::Normal.
QFont Font(const QString& family, int pixels, int weight, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// RGB32 has no alpha channel. Translucent paint is blended into the fill, and every resulting
// pixel is opaque.
QImage Canvas(int w, int h, QColor fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// ---- Background: light gray field, black frame, rule under the title band,
// and a grip of short engraved lines at the top right.
QImage Background() {
    // The title rule is two pixels tall, at y 33 and 34 across the full 870-pixel width.
    QImage image = Canvas(870, 390, kPageGray);
    QPainter p(&image);
    p.fillRect(0, 33, 870, 2, kRuleGray);
    // Grip: two rows of short engraved dashes between the donation and close buttons.
    for (int x = 700; x <= 818; x += 6) {
        for (int y : {12, 18}) {
            p.fillRect(x, y, 4, 1, kRuleGray);
            p.fillRect(x + 1, y + 1, 4, 1, Qt::white);
        }
    }
    p.setPen(Qt::black);
    // A one-pixel pen on drawRect(0, 0, 869, 389) covers x 0..869 and y 0..389, exactly the border
    // pixels of the 870×390 image.
    p.drawRect(0, 0, 869, 389);
    return image;
}

// ---- Close button: a bevelled face with an X; pressed, the bevel turns in and
// the X moves one pixel down and right.
QImage CloseButton(bool pressed) {
    QImage image = Canvas(30, 22, kPageGray);
    QPainter p(&image);
    // Swapping light and dark turns the bevel over: the top-left edge is white when released and
    // black when pressed.
    const QColor light = pressed ? Qt::black : Qt::white;
    const QColor dark = pressed ? Qt::white : Qt::black;
    const QColor shade = kRuleGray;
    p.setPen(light);
    p.drawLine(0, 0, 28, 0);
    p.drawLine(0, 0, 0, 20);
    p.setPen(dark);
    p.drawLine(0, 21, 29, 21);
    p.drawLine(29, 0, 29, 21);
    p.setPen(shade);
    // The gray inner shade sits inside the dark edge, so it moves to the top-left when pressed.
    if (pressed) {
        p.drawLine(1, 1, 27, 1);
        p.drawLine(1, 1, 1, 19);
    } else {
        p.drawLine(1, 20, 28, 20);
        p.drawLine(28, 1, 28, 20);
    }
    const int d = pressed ? 1 : 0;
    const QColor cross(140, 20, 20);
    // Each of the 10 rows sets 3 pixels on each diagonal. When released, row 5 has x 9..11 and
    // 18..20, and row 14 has x 18..20 and 9..11. The strokes cross, and the X fills x 9..20 and y
    // 5..14, shifted by d.
    for (int i = 0; i < 10; ++i) {
        for (int t = 0; t < 3; ++t) {
            image.setPixelColor(9 + i + t + d, 5 + i + d, cross);
            image.setPixelColor(20 - i + t + d - 2, 5 + i + d, cross);
        }
    }
    return image;
}

// ---- Donation button: a golden pill with a heart, on the see-through colour.
QImage DonateButton() {
    const int w = 193, h = 26;
    QImage image = Canvas(w, h, kPageGray);
    QPainterPath pill;
    // The half-pixel offset puts the one-pixel outline on whole pixels. The radius 12.5 is half of
    // h − 1 = 25, so the ends are full semicircles.
    pill.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 12.5, 12.5);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 0, h);
        fill.setColorAt(0, QColor(255, 226, 130));
        fill.setColorAt(0.5, QColor(250, 190, 60));
        fill.setColorAt(1, QColor(226, 146, 26));
        p.setPen(QPen(QColor(170, 104, 16), 1));
        p.setBrush(fill);
        p.drawPath(pill);
        // Shine along the top half.
        QPainterPath shine;
        shine.addRoundedRect(QRectF(4, 2, w - 8, h / 2 - 2), 9, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawPath(shine);
        // Heart.
        QPainterPath heart;
        const QPointF c(20, 13);
        heart.moveTo(c.x(), c.y() + 7);
        heart.cubicTo(c.x() - 11, c.y() - 1, c.x() - 5, c.y() - 9, c.x(), c.y() - 3.5);
        heart.cubicTo(c.x() + 5, c.y() - 9, c.x() + 11, c.y() - 1, c.x(), c.y() + 7);
        p.setBrush(QColor(200, 30, 50));
        p.setPen(QPen(QColor(120, 10, 25), 1));
        p.drawPath(heart);
        // The text is drawn twice: a pale copy one pixel lower, then the dark text on top, giving
        // a raised look.
        p.setFont(Font(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
        const QString text = QStringLiteral("Faça uma doação");
        // The text area starts at x 34, right of the heart centred at x 20, and ends 10 pixels
        // short of the right edge.
        const QRectF textArea(34, 0, w - 44, h);
        p.setPen(QColor(255, 240, 190));
        p.drawText(textArea.translated(0, 1), Qt::AlignCenter, text);
        p.setPen(QColor(82, 44, 4));
        p.drawText(textArea, Qt::AlignCenter, text);
    }
    // Everything outside the pill is see-through; the pill's smoothed edge was
    // blended with the gray the button lies on.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A pixel is keyed only if its 1×1 square misses the pill path entirely. Partly
            // covered edge pixels keep their blend with the gray.
            if (!pill.intersects(QRectF(x, y, 1, 1))) image.setPixel(x, y, kKey);
        }
    return image;
}

// ---- Cover placeholder: a book cover waiting for a game.
QImage CoverPlaceholder() {
    const int w = 181, h = 241;
    QImage image = Canvas(w, h, kPageGray);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, w, h);
    fill.setColorAt(0, QColor(64, 88, 128));
    fill.setColorAt(1, QColor(22, 32, 52));
    p.fillRect(image.rect(), fill);
    // Spine shadow and a thin golden border.
    QLinearGradient spine(0, 0, 16, 0);
    spine.setColorAt(0, QColor(0, 0, 0, 120));
    spine.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(0, 0, 16, h), spine);
    p.setPen(QPen(QColor(214, 178, 102), 1.5));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offsets align the thin borders to pixels. The inner border is inset 4 more
    // pixels on each side than the outer one.
    p.drawRoundedRect(QRectF(12.5, 10.5, w - 23, h - 21), 4, 4);
    p.setPen(QPen(QColor(214, 178, 102, 120), 1));
    p.drawRoundedRect(QRectF(16.5, 14.5, w - 31, h - 29), 3, 3);
    // Emblem: a circle with a question mark.
    const QPointF centre(w / 2.0 + 4, 100);
    QRadialGradient glow(centre, 46);
    glow.setColorAt(0, QColor(255, 220, 140, 110));
    glow.setColorAt(1, QColor(255, 220, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 46, 46);
    p.setPen(QPen(QColor(232, 200, 128), 2.5));
    p.setBrush(QColor(30, 44, 70));
    p.drawEllipse(centre, 32, 32);
    p.setFont(Font(QStringLiteral("Liberation Serif"), 44, QFont::Bold));
    p.setPen(QColor(246, 226, 176));
    p.drawText(QRectF(centre.x() - 32, centre.y() - 32, 64, 64), Qt::AlignCenter,
               QStringLiteral("?"));
    p.setFont(Font(QStringLiteral("Liberation Sans"), 15, QFont::Bold));
    p.setPen(QColor(240, 230, 210));
    // The explicit line break fixes the split into two lines; word wrap only matters if a line is
    // too wide.
    p.drawText(QRectF(16, 150, w - 24, 44), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Escolha um jogo\nna lista ao lado"));
    p.setFont(Font(QStringLiteral("Liberation Serif"), 13, QFont::Normal, true));
    p.setPen(QColor(214, 178, 102));
    p.drawText(QRectF(16, 198, w - 24, 20), Qt::AlignHCenter, QStringLiteral("Orvantis"));
    return image;
}

// ---- Screenshot placeholder: a plain gray panel, sunken, with a faint
// picture sign.
QImage ScreenshotPlaceholder() {
    const int w = 130, h = 65;
    QImage image = Canvas(w, h, QColor(184, 184, 184));
    QPainter p(&image);
    p.setPen(kRuleGray);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(Qt::white);
    p.drawLine(1, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 1, w - 1, h - 1);
    const QColor sign(160, 160, 160);
    QPolygon mountains;
    mountains << QPoint(49, 44) << QPoint(59, 30) << QPoint(65, 37) << QPoint(71, 29)
              << QPoint(82, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(sign);
    p.drawPolygon(mountains);
    p.drawEllipse(QPoint(56, 24), 3, 3);
    p.setPen(sign);
    p.setBrush(Qt::NoBrush);
    p.drawRect(46, 18, 38, 28);
    return image;
}

// The seeded generator draws the same stars on every run. Raising a uniform number to the power
// 1.6 crowds stars toward the top: 0.5 becomes about 0.33 of the height. Every 11th star (i = 0,
// 11, 22…) may be up to 1.4 larger instead of 0.7, and alpha falls in 120..254.
void Stars(QPainter& p, QRect area, int count, quint32 seed) {
    QRandomGenerator random(seed);
    for (int i = 0; i < count; ++i) {
        const double x = area.x() + random.bounded(area.width());
        const double y = area.y() + std::pow(random.generateDouble(), 1.6) * area.height();
        const double size = 0.5 + random.generateDouble() * (i % 11 == 0 ? 1.4 : 0.7);
        p.setBrush(QColor(255, 250, 235, 120 + random.bounded(135)));
        p.drawEllipse(QPointF(x, y), size, size);
    }
}

// The path starts bottom-left, follows the sum of three sines every 4 pixels, and closes along the
// bottom, so filling it covers everything under the crest. The weights 0.6 + 0.3 + 0.1 add up to
// 1, keeping the crest within baseY ± amplitude: baseY 250 and amplitude 46 give y 204..296.
QPainterPath Ridge(int w, int baseY, int amplitude, double frequency, double phase, int h) {
    QPainterPath path;
    path.moveTo(0, h);
    for (int x = 0; x <= w; x += 4) {
        const double y = baseY - amplitude * (0.6 * std::sin(x * frequency + phase) +
                                              0.3 * std::sin(x * frequency * 2.7 + phase * 1.9) +
                                              0.1 * std::sin(x * frequency * 7.3 + phase * 0.3));
        path.lineTo(x, y);
    }
    path.lineTo(w, h);
    path.closeSubpath();
    return path;
}

// spine is the bottom middle of the book. side = −1 and 1 mirror every x offset to draw the left
// and right halves with the same code.
void OpenBook(QPainter& p, QPointF spine, double width, double height) {
    // Light rising from the pages.
    QRadialGradient light(spine.x(), spine.y() - height * 0.4, width * 0.9);
    light.setColorAt(0, QColor(255, 226, 150, 150));
    light.setColorAt(0.5, QColor(255, 200, 120, 45));
    light.setColorAt(1, QColor(255, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(spine.x(), spine.y() - height * 0.4), width * 0.9, width * 0.75);

    for (int side : {-1, 1}) {
        // Cover under the pages.
        QPainterPath cover;
        cover.moveTo(spine.x(), spine.y() + 6);
        cover.cubicTo(spine.x() + side * width * 0.3, spine.y() - 8, spine.x() + side * width * 0.7,
                      spine.y() + 2, spine.x() + side * (width + 6), spine.y() - 4);
        cover.lineTo(spine.x() + side * (width + 6), spine.y() - height + 2);
        cover.lineTo(spine.x(), spine.y() - height + 12);
        cover.closeSubpath();
        p.setBrush(QColor(110, 40, 30));
        p.drawPath(cover);
        // Page block.
        QPainterPath page;
        page.moveTo(spine.x(), spine.y());
        page.cubicTo(spine.x() + side * width * 0.3, spine.y() - 14, spine.x() + side * width * 0.7,
                     spine.y() - 4, spine.x() + side * width, spine.y() - 10);
        page.lineTo(spine.x() + side * width, spine.y() - height);
        page.cubicTo(spine.x() + side * width * 0.7, spine.y() - height + 6,
                     spine.x() + side * width * 0.3, spine.y() - height - 4, spine.x(),
                     spine.y() - height + 10);
        page.closeSubpath();
        // The gradient runs from the spine outward, dark at the spine and light from 15% on, which
        // shades the gutter.
        QLinearGradient paper(spine.x(), 0, spine.x() + side * width, 0);
        paper.setColorAt(0, QColor(214, 190, 146));
        paper.setColorAt(0.15, QColor(250, 238, 208));
        paper.setColorAt(1, QColor(242, 226, 188));
        p.setBrush(paper);
        p.setPen(QPen(QColor(150, 120, 80), 1));
        p.drawPath(page);
        // Lines of text.
        p.setPen(QPen(QColor(150, 130, 100, 170), 1.6));
        for (int line = 0; line < 7; ++line) {
            const double t = 0.22 + line * 0.1;
            const double y = spine.y() - height * (0.86 - t * 0.95);
            const double x0 = spine.x() + side * width * 0.16;
            const double x1 = spine.x() + side * width * (line == 6 ? 0.55 : 0.86);
            p.drawLine(QPointF(x0, y - 4 + line * 0.4), QPointF(x1, y - 6));
        }
    }
}

// ---- Opening picture: a dusk landscape with an open, glowing book, the
// program's name and an invitation to click.
QImage OpeningPicture() {
    const int w = 856, h = 350;
    QImage image = Canvas(w, h, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The gradient stops run from dark blue at the top to warm orange at the horizon.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(12, 20, 40));
    sky.setColorAt(0.45, QColor(40, 64, 104));
    sky.setColorAt(0.72, QColor(150, 110, 120));
    sky.setColorAt(0.86, QColor(236, 150, 88));
    sky.setColorAt(1.0, QColor(250, 196, 120));
    p.fillRect(image.rect(), sky);

    p.setPen(Qt::NoPen);
    // Stars fill only the top 170 pixels, and the fixed seed makes them repeat between runs.
    Stars(p, QRect(0, 0, w, 170), 150, 1986);

    // Moon with a soft halo.
    const QPointF moon(770, 62);
    QRadialGradient halo(moon, 70);
    halo.setColorAt(0, QColor(255, 244, 214, 120));
    halo.setColorAt(1, QColor(255, 244, 214, 0));
    p.setBrush(halo);
    p.drawEllipse(moon, 70, 70);
    p.setBrush(QColor(252, 242, 214));
    p.drawEllipse(moon, 22, 22);
    p.setBrush(QColor(236, 222, 190));
    p.drawEllipse(QPointF(moon.x() - 7, moon.y() - 5), 5, 5);
    p.drawEllipse(QPointF(moon.x() + 8, moon.y() + 7), 3.5, 3.5);

    // Mountain ranges, far to near.
    p.setBrush(QColor(88, 82, 118));
    p.drawPath(Ridge(w, 250, 46, 0.011, 1.2, h));
    p.setBrush(QColor(56, 56, 92));
    p.drawPath(Ridge(w, 280, 38, 0.016, 4.0, h));
    // A distant castle on the middle range.
    p.setBrush(QColor(40, 42, 74));
    const double cx = 790, cy = 262;
    p.drawRect(QRectF(cx - 26, cy - 26, 52, 40));
    p.drawRect(QRectF(cx - 34, cy - 44, 14, 58));
    p.drawRect(QRectF(cx + 20, cy - 40, 14, 54));
    p.drawRect(QRectF(cx - 8, cy - 58, 16, 40));
    // The tx < cx test picks the left tower, whose top is at cy − 44, or the right one at cy − 40.
    // Each roof's base matches its tower's top.
    for (double tx : {cx - 34, cx + 20}) {
        QPolygonF roof;
        roof << QPointF(tx - 2, cy - (tx < cx ? 44 : 40))
             << QPointF(tx + 7, cy - (tx < cx ? 60 : 56))
             << QPointF(tx + 16, cy - (tx < cx ? 44 : 40));
        p.drawPolygon(roof);
    }
    QPolygonF spire;
    spire << QPointF(cx - 10, cy - 58) << QPointF(cx, cy - 82) << QPointF(cx + 10, cy - 58);
    p.drawPolygon(spire);
    // The warm-coloured small rects are lit windows on the keep and both towers.
    p.setBrush(QColor(255, 208, 120));
    p.drawRect(QRectF(cx - 3, cy - 48, 4, 6));
    p.drawRect(QRectF(cx - 29, cy - 30, 3, 5));
    p.drawRect(QRectF(cx + 25, cy - 26, 3, 5));

    p.setBrush(QColor(30, 32, 58));
    p.drawPath(Ridge(w, 318, 22, 0.021, 2.2, h));
    p.setBrush(QColor(18, 20, 38));
    p.drawPath(Ridge(w, 342, 12, 0.03, 5.1, h));

    OpenBook(p, QPointF(190, 300), 118, 92);
    // Sparks rising from the book.
    QRandomGenerator random(7);
    for (int i = 0; i < 46; ++i) {
        const double t = random.generateDouble();
        const double x = 190 + (random.generateDouble() - 0.5) * 190 * (1 - t * 0.3);
        const double y = 210 - t * 170;
        const double r = 0.8 + random.generateDouble() * 1.8;
        p.setBrush(QColor(255, 226, 150, int(220 * (1 - t * 0.7))));
        p.drawEllipse(QPointF(x, y), r, r);
    }

    // The name, a line about it and the invitation.
    const QRectF titleArea(330, 40, 420, 80);
    p.setFont(Font(QStringLiteral("Liberation Serif"), 68, QFont::Bold));
    // A translucent dark copy offset 3 pixels down and right gives the title a drop shadow.
    p.setPen(QColor(8, 12, 26, 170));
    p.drawText(titleArea.translated(3, 3), Qt::AlignCenter, QStringLiteral("Orvantis"));
    p.setPen(QColor(250, 232, 188));
    p.drawText(titleArea, Qt::AlignCenter, QStringLiteral("Orvantis"));
    p.setFont(Font(QStringLiteral("Liberation Sans"), 19, QFont::Normal, true));
    p.setPen(QColor(206, 220, 240));
    p.drawText(QRectF(330, 118, 420, 28), Qt::AlignCenter,
               QStringLiteral("Aventuras e narrativas interativas"));

    const QRectF button(370, 164, 340, 50);
    QPainterPath plate;
    plate.addRoundedRect(button, 25, 25);
    p.setBrush(QColor(0, 0, 0, 90));
    // The same plate shifted 4 pixels down, in translucent black, is its shadow.
    p.drawPath(plate.translated(0, 4));
    QLinearGradient gold(0, button.top(), 0, button.bottom());
    gold.setColorAt(0, QColor(255, 214, 120));
    gold.setColorAt(0.5, QColor(246, 168, 56));
    gold.setColorAt(1, QColor(214, 112, 30));
    p.setBrush(gold);
    p.setPen(QPen(QColor(255, 236, 180), 1.5));
    p.drawPath(plate);
    p.setFont(Font(QStringLiteral("Liberation Sans"), 22, QFont::Bold));
    p.setPen(QColor(255, 236, 190, 200));
    // The text is moved 12 pixels left to leave room for the arrow. The pale copy sits one pixel
    // right of and below the dark text.
    p.drawText(button.translated(-11, 1), Qt::AlignCenter,
               QStringLiteral("Clique para ver os jogos"));
    p.setPen(QColor(70, 30, 0));
    p.drawText(button.translated(-12, 0), Qt::AlignCenter,
               QStringLiteral("Clique para ver os jogos"));
    // An arrow at the end of the plate.
    QPolygonF arrow;
    // The arrow tip is 20 pixels inside the plate's right end, centred vertically.
    const double ax = button.right() - 26, ay = button.center().y();
    arrow << QPointF(ax - 6, ay - 9) << QPointF(ax + 6, ay) << QPointF(ax - 6, ay + 9);
    p.setBrush(QColor(70, 30, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(arrow);

    p.setFont(Font(QStringLiteral("Liberation Sans"), 14, QFont::Normal));
    p.setPen(QColor(255, 236, 214));
    p.drawText(QRectF(330, 226, 420, 22), Qt::AlignCenter,
               QStringLiteral("Escolha um jogo, baixe e comece a jogar."));
    return image;
}

// ---- Icon: an open book on a blue tile, drawn pixel-sharp so that 16
// colours stay clean.
QImage Icon() {
    // The canvas starts as the key colour, so the corners outside the rounded tile stay
    // see-through. No antialiasing is set, which keeps edges free of blended colours.
    QImage image = Canvas(32, 32, QColor(kKey));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(kBrandBlue);
    p.drawRoundedRect(QRect(0, 0, 32, 32), 5, 5);
    p.setBrush(QColor(70, 104, 156));
    // The top band is rounded at every corner. The fillRect at y 8..12 squares off its lower
    // corners so it meets the darker tile in a straight line.
    p.drawRoundedRect(QRect(0, 0, 32, 12), 5, 5);
    p.fillRect(QRect(1, 8, 30, 5), QColor(70, 104, 156));
    // Cover, then the two page blocks with a dark outline.
    p.setBrush(QColor(150, 40, 30));
    p.drawPolygon(QPolygon({QPoint(3, 10), QPoint(16, 13), QPoint(29, 10), QPoint(29, 25),
                            QPoint(16, 28), QPoint(3, 25)}));
    p.setPen(QColor(20, 24, 40));
    p.setBrush(QColor(250, 238, 208));
    p.drawPolygon(QPolygon({QPoint(4, 7), QPoint(15, 9), QPoint(15, 25), QPoint(4, 23)}));
    p.drawPolygon(QPolygon({QPoint(17, 9), QPoint(28, 7), QPoint(28, 23), QPoint(17, 25)}));
    p.setPen(QColor(150, 130, 100));
    // y takes 12, 15 and 18: three slanted lines of text on each page.
    for (int y = 12; y <= 20; y += 3) {
        p.drawLine(6, y, 13, y + 1);
        p.drawLine(19, y + 1, 26, y);
    }
    // Three short gold strokes above the spine suggest light rising from the book.
    p.setPen(QColor(255, 214, 120));
    p.drawLine(16, 3, 16, 5);
    p.drawLine(12, 4, 13, 5);
    p.drawLine(20, 4, 19, 5);
    return image;
}

// ---- Pointers, black and white on the see-through colour. Each is drawn as
// rows: 'X' black, 'o' white, anything else see-through.
QImage Pointer(const std::vector<const char*>& rows) {
    // Pixels not set below keep the teal fill, which main passes as the first exact colour of
    // these pictures. Rows shorter than 32 and missing rows stay teal. The hot spots in the
    // comments are not stored in the image.
    QImage image = Canvas(32, 32, QColor(0, 128, 128));
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; rows[y][x] && x < 32; ++x) {
            if (rows[y][x] == 'X') image.setPixel(x, y, qRgb(0, 0, 0));
            if (rows[y][x] == 'o') image.setPixel(x, y, qRgb(255, 255, 255));
        }
    return image;
}

// Open hand, hot spot (8, 1): the top of the middle finger.
const std::vector<const char*> kOpenHand = {
    "................................", "........XX......................",
    "...XX..XooX.XX..................", "..XooX.XooXXooX.................",
    "..XooX.XooXXooX.................", "..XooX.XooXXooX.XX..............",
    "..XooX.XooXXooXXooX.............", "..XooX.XooXXooXXooX.............",
    "..XooXXXooXXooXXooX.............", "..XooXooXooXooXXooX.............",
    "..XoooooooooooooooX.............", "XX.XoooooooooooooooX............",
    "XoXXoooooooooooooooX............", "XooXoooooooooooooooX............",
    ".XooXooooooooooooooX............", ".XoooXoooooooooooooX............",
    "..XoooooooooooooooX.............", "...XooooooooooooooX.............",
    "....XoooooooooooooX.............", ".....XooooooooooX...............",
    "......XoooooooooX...............", "......XoooooooooX...............",
    "......XXXXXXXXXXX...............",
};

// Pointing hand with a checkered cuff, hot spot (3, 1): the tip of the index finger.
const std::vector<const char*> kPointingHand = {
    "................................", "...XX...........................",
    "..XooX..........................", "..XooX..........................",
    "..XooX..........................", "..XooX..........................",
    "..XooXXX........................", "..XooXooXXX.....................",
    "..XooXooXooXX...................", "..XooXooXooXoX..................",
    "XXXooXooXooXooX.................", "XooXoooooooXooX.................",
    "XoooXooooooooooX................", ".XooXooooooooooX................",
    ".XoooooooooooooX................", "..XooooooooooooX................",
    "..XoooooooooooX.................", "...XooooooooooX.................",
    "...XooooooooooX.................", "....XooooooooX..................",
    "...XXXXXXXXXXXX.................", "...XoXoXoXoXoXX.................",
    "...XXoXoXoXoXoX.................", "...XoXoXoXoXoXX.................",
    "...XXoXoXoXoXoX.................", "...XXXXXXXXXXXX.................",
};

// Builds folder/name.bmp and reports the outcome on stdout or stderr. The result is returned so
// main can combine them.
bool Write(const QString& folder, const QString& name, const QImage& image, int colours,
           const QList<QRgb>& exact = {}) {
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".bmp");
    const bool ok = WritePaletteBmp(image, colours, exact, file);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "cannot write", qPrintable(file));
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Created before the argument check; drawing text with fonts needs a QGuiApplication.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvantis-artwork <output folder>\n");
        return 2;
    }
    // The path argument is decoded with the local 8-bit encoding.
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QList<QRgb> grays = {kPageGray.rgb()};
    // The &= keeps writing every picture after a failure. Any failure makes the exit code 1, bad
    // usage gives 2, and success gives 0.
    bool ok = true;
    ok &= Write(out, QStringLiteral("background"), Background(), 16);
    ok &= Write(out, QStringLiteral("close_released"), CloseButton(false), 16);
    ok &= Write(out, QStringLiteral("close_pressed"), CloseButton(true), 16);
    // Only the donation button and icon pass kKey as an exact colour; the pointers below pass
    // their own three colours.
    ok &= Write(out, QStringLiteral("donate"), DonateButton(), 256, {kKey});
    ok &= Write(out, QStringLiteral("cover_placeholder"), CoverPlaceholder(), 256);
    ok &= Write(out, QStringLiteral("screenshot_placeholder"), ScreenshotPlaceholder(), 16);
    ok &= Write(out, QStringLiteral("opening"), OpeningPicture(), 256);
    ok &= Write(out, QStringLiteral("icon"), Icon(), 16, {kKey});
    const QList<QRgb> bw = {qRgb(0, 128, 128), qRgb(0, 0, 0), qRgb(255, 255, 255)};
    ok &= Write(out, QStringLiteral("cursor_open_hand"), Pointer(kOpenHand), 16, bw);
    ok &= Write(out, QStringLiteral("cursor_pointing_hand"), Pointer(kPointingHand), 16, bw);
    (void)grays;
    return ok ? 0 : 1;
}

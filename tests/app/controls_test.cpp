/*
 * Tests the app's widgets through Qt: mouse events and drawing of the picture control, progress
 * and fill of the gauge, text layout of the label, and sizing and scrolling of the scroll panel.
 * Event tests drive a real, shown window with QTest and record the callbacks as strings, so both
 * their order and their local coordinates are compared. Drawing tests grab the widget into an
 * image and then count or sample pixels.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "app/gauge.h"
#include "app/label.h"
#include "app/picture_control.h"
#include "app/scroll_panel.h"

namespace {

// A shown top-level window with one picture control at (50, 50), 40 x 30,
// whose events are written down in order.
class PictureEvents : public testing::Test {
protected:
    // The window has to be shown and exposed before QTest can send mouse events to its QWindow
    // handle.
    void SetUp() override {
        window_.resize(200, 200);
        control_ = new PictureControl(&window_);
        control_->setGeometry(50, 50, 40, 30);
        control_->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { Note("down", b, x, y); };
        control_->OnMouseMove = [this](int x, int y) { Note("move", Qt::NoButton, x, y); };
        control_->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { Note("up", b, x, y); };
        control_->OnClick = [this] { events_.push_back("click"); };
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // Only the left and right buttons are named, so moves, which pass Qt::NoButton, add no button
    // word. Window point (60, 55) minus the control's origin (50, 50) is recorded as "10,5".
    void Note(const char* what, Qt::MouseButton button, int x, int y) {
        std::string text = what;
        if (button == Qt::LeftButton) text += " left";
        if (button == Qt::RightButton) text += " right";
        events_.push_back(text + " " + std::to_string(x) + "," + std::to_string(y));
    }

    QWindow* Window() { return window_.windowHandle(); }

    QWidget window_;
    PictureControl* control_ = nullptr;
    std::vector<std::string> events_;
};

}  // namespace

// The click is expected between the down and up callbacks of the same press.
TEST_F(PictureEvents, LeftClickIsReportedBeforeTheRelease) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(60, 55));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(60, 55));
    EXPECT_EQ(events_, (std::vector<std::string>{"down left 10,5", "click", "up left 10,5"}));
}

// After a press inside the control, the move to window (150, 150) still reaches it, as 100,100 in
// its own coordinates. Releasing outside produces no click.
TEST_F(PictureEvents, LeftPressKeepsThePointerAndReleaseOutsideIsNoClick) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(60, 55));
    QTest::mouseMove(Window(), QPoint(150, 150));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(events_,
              (std::vector<std::string>{"down left 10,5", "move 100,100", "up left 100,100"}));
}

TEST_F(PictureEvents, RightButtonGivesNoClick) {
    QTest::mousePress(Window(), Qt::RightButton, {}, QPoint(60, 55));
    QTest::mouseRelease(Window(), Qt::RightButton, {}, QPoint(60, 55));
    EXPECT_EQ(events_, (std::vector<std::string>{"down right 10,5", "up right 10,5"}));
}

// Whatever down and up events a double click produces, only one "click" may appear among them.
TEST_F(PictureEvents, DoubleClickCountsAsOneClick) {
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, QPoint(60, 55));
    long clicks = std::count(events_.begin(), events_.end(), "click");
    EXPECT_EQ(clicks, 1);
}

// Without auto-size the 10 x 10 control keeps its size after SetPicture. With auto-size it takes
// the picture's 30 x 22.
TEST(PictureControl, SizeFollowsThePictureOnlyInAutoSize) {
    QWidget parent;
    PictureControl fixed(&parent), automatic(&parent);
    fixed.resize(10, 10);
    automatic.SetAutoSize(true);
    QImage picture(30, 22, QImage::Format_RGB32);
    picture.fill(Qt::red);
    fixed.SetPicture(picture);
    automatic.SetPicture(picture);
    EXPECT_EQ(fixed.size(), QSize(10, 10));
    EXPECT_EQ(automatic.size(), QSize(30, 22));
    automatic.ClearPicture();
    EXPECT_TRUE(automatic.Picture().isNull());
}

TEST(PictureControl, DrawsPicturesStretchedOrTransparentByItsMode) {
    QWidget parent;
    parent.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(198, 198, 198));
    parent.setPalette(palette);
    parent.resize(100, 100);

    // Key colour (bottom-left pixel) around a red middle.
    QImage picture(4, 4, QImage::Format_RGB32);
    // The magenta fill makes bottom-left pixel (0, 3) magenta, so magenta is the key colour.
    picture.fill(QColor(255, 0, 255));
    picture.setPixelColor(1, 1, Qt::red);
    picture.setPixelColor(2, 2, Qt::red);

    PictureControl control(&parent);
    control.setGeometry(0, 0, 40, 40);
    control.SetPicture(picture);
    control.SetTransparent(true);
    QImage shot = parent.grab().toImage();
    // In transparent mode, key-coloured pixels show the parent's grey (198) while red pixel (1, 1)
    // is drawn. Unstretched, the 4 x 4 picture ends at column 3, so (10, 10) is plain parent.
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(198, 198, 198));
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(198, 198, 198));  // outside the unstretched picture

    control.SetTransparent(false);
    control.SetStretch(true);
    shot = parent.grab().toImage();
    // Pixel (1, 1) scaled ten times covers (10..19, 10..19), in its own colour only.
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(19, 19), QColor(Qt::red));
    // (9, 15) maps back to picture pixel (0, 1), and (2, 38) to (0, 3). Both are magenta, now
    // drawn as they are because transparency is off.
    EXPECT_EQ(shot.pixelColor(9, 15), QColor(255, 0, 255));
    EXPECT_EQ(shot.pixelColor(2, 38), QColor(255, 0, 255));
}

TEST(Gauge, FillsTheWholePercentOfItsInnerLength) {
    struct Case {
        int min, max, set, progress, percent, filled;
    };
    // An 80 x 8 bar has 78 inner pixels.
    const Case cases[] = {
        {0, 100, 0, 0, 0, 0},     {0, 100, 50, 50, 50, 39},    {0, 100, 33, 33, 33, 25},
        {0, 100, -5, 0, 0, 0},    {0, 100, 250, 100, 100, 78}, {0, 3, 1, 1, 33, 25},
        {10, 20, 15, 15, 50, 39}, {5, 5, 9, 5, 0, 0},          {0, 0, 0, 0, 0, 0},
    };
    // Each case lists min, max, the value set, and the expected progress, percent and filled
    // width. The fill is the percent of 78, rounded down: 50 gives 39, and 33 gives 25 (78 * 33 /
    // 100 = 25.74). Values outside the range are clamped: -5 gives 0 and 250 gives 100. An empty
    // range such as 5..5 or 0..0 gives 0 percent.
    for (const Case& c : cases) {
        QWidget parent;
        Gauge gauge(&parent);
        gauge.setGeometry(0, 0, 80, 8);
        gauge.SetBackColor(0x0080FF);
        gauge.SetForeColor(0xFF0000);
        gauge.SetMinValue(c.min);
        gauge.SetMaxValue(c.max);
        gauge.SetProgress(c.set);
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        EXPECT_EQ(gauge.Progress(), c.progress);
        EXPECT_EQ(gauge.PercentDone(), c.percent);
        EXPECT_EQ(gauge.FilledWidth(), c.filled);

        const QImage shot = gauge.grab().toImage();
        int blue = 0;
        // Colours are given as 0xBBGGRR: fore 0xFF0000 paints blue (0, 0, 255) and back 0x0080FF
        // paints (255, 128, 0). Counting blue pixels on row 4 measures the fill. Columns 0 and 79
        // are the black border.
        for (int x = 0; x < 80; ++x) blue += shot.pixelColor(x, 4) == QColor(0, 0, 255);
        EXPECT_EQ(blue, c.filled);
        EXPECT_EQ(shot.pixelColor(0, 4), QColor(Qt::black));
        EXPECT_EQ(shot.pixelColor(79, 4), QColor(Qt::black));
        // Column 78 shows the back colour only when the bar is not full.
        if (c.filled < 78) {
            EXPECT_EQ(shot.pixelColor(78, 4), QColor(255, 128, 0));
        }
    }
}

// With a maximum of 3, adding 2 to 2 stops at 3 instead of reaching 4.
TEST(Gauge, AddProgressStopsAtTheMaximum) {
    QWidget parent;
    Gauge gauge(&parent);
    gauge.SetMaxValue(3);
    gauge.AddProgress(2);
    EXPECT_EQ(gauge.Progress(), 2);
    gauge.AddProgress(2);
    EXPECT_EQ(gauge.Progress(), 3);
}

namespace {

// A pixel size fixes the glyph height regardless of screen DPI. The family list falls back to
// Liberation Sans where Arial is missing.
QFont TestFont() {
    QFont font(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(24);
    return font;
}

// Dark pixels of a white-backed rendering of the label, per row.
std::vector<int> InkRows(Label& label) {
    // The label is rendered on a white image, and a pixel counts as ink when its grey level is
    // below 128.
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image);
    std::vector<int> rows(image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) rows[y] += qGray(image.pixel(x, y)) < 128;
    return rows;
}

}  // namespace

TEST(Label, AmpersandUnderlinesTheNextCharacterAndDoubleDrawsOne) {
    QWidget parent;
    Label plain(&parent), marked(&parent), doubled(&parent);
    for (Label* label : {&plain, &marked, &doubled}) label->SetTextFont(TestFont());
    plain.SetText("HI");
    marked.SetText("&HI");
    doubled.SetText("&&HI");
    const QFontMetrics metrics(TestFont());

    // "&H" takes the room of "H" alone; "&&" takes the room of one "&".
    EXPECT_EQ(marked.width(), plain.width());
    EXPECT_EQ(doubled.width(), metrics.horizontalAdvance(QStringLiteral("&HI")));

    // Below the baseline only the underline leaves ink.
    const int below = metrics.ascent() + 1;
    auto inkBelow = [below](Label& label) {
        const std::vector<int> rows = InkRows(label);
        int ink = 0;
        for (std::size_t y = below; y < rows.size(); ++y) ink += rows[y];
        return ink;
    };
    EXPECT_EQ(inkBelow(plain), 0);
    EXPECT_GT(inkBelow(marked), 0);
    EXPECT_EQ(inkBelow(doubled), 0);
}

// With a 24-pixel font in a fixed 120 x 70 box, the text wraps onto several lines. The last line
// overflows the bottom edge and is clipped, which leaves ink in the bottom four rows.
TEST(Label, FixedSizeWrapsAtWordsAndCutsOffTheRest) {
    QWidget parent;
    Label label(&parent);
    label.SetTextFont(TestFont());
    label.SetAutoSize(false);
    label.resize(120, 70);
    std::string words;
    for (int i = 0; i < 40; ++i) words += "palavra ";
    label.SetText(words);
    EXPECT_EQ(label.size(), QSize(120, 70));
    const std::vector<int> rows = InkRows(label);
    int linesWithInk = 0;
    bool inLine = false;
    // Each run of consecutive inked rows is counted as one text line.
    for (int ink : rows) {
        if (ink > 0 && !inLine) ++linesWithInk;
        inLine = ink > 0;
    }
    EXPECT_GE(linesWithInk, 3);  // wrapped
    int lastRowsInk = 0;         // the line that does not fit is cut at the bottom edge
    for (std::size_t y = rows.size() - 4; y < rows.size(); ++y) lastRowsInk += rows[y];
    EXPECT_GT(lastRowsInk, 0);
}

TEST(Label, FittingLabelFollowsItsText) {
    QWidget parent;
    Label label(&parent);
    label.SetTextFont(TestFont());
    label.SetText("curto");
    const int shortWidth = label.width();
    label.SetText("um texto bem mais comprido");
    EXPECT_GT(label.width(), shortWidth);
    label.SetText("");
    // Empty text still keeps the height of one line.
    EXPECT_GT(label.height(), 0);  // an empty label keeps one line's height
}

TEST(ScrollPanel, ContentFitsItsChildrenAndScrollsOnlyWhenNeeded) {
    QWidget window;
    window.resize(300, 340);
    ScrollPanel panel(&window);
    panel.setGeometry(0, 0, 260, 316);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto* first = new QWidget(panel.Content());
    first->setGeometry(0, 0, 120, 100);
    first->show();
    // The content takes the bounding box of its children. 120 x 100 fits inside the 260 x 316
    // panel, so no scroll bar is shown.
    EXPECT_EQ(panel.Content()->size(), QSize(120, 100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel.verticalScrollBar()->isVisible(); }));

    auto* far = new QWidget(panel.Content());
    far->setGeometry(0, 600, 120, 100);
    far->show();
    // A child at y 600 with height 100 stretches the content to 700, taller than 316, so the
    // vertical bar appears. The width stays 120, so no horizontal bar is needed.
    EXPECT_EQ(panel.Content()->size(), QSize(120, 700));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.verticalScrollBar()->isVisible(); }));
    EXPECT_EQ(panel.verticalScrollBar()->width(), 10);
    EXPECT_FALSE(panel.horizontalScrollBar()->isVisible());

    // Deleting the far child shrinks the content back to the first child's box.
    delete far;
    EXPECT_EQ(panel.Content()->size(), QSize(120, 100));
}

TEST(ScrollPanel, PageStepGlidesInSmallMoves) {
    QWidget window;
    window.resize(300, 340);
    ScrollPanel panel(&window);
    panel.setGeometry(0, 0, 260, 316);
    auto* tall = new QWidget(panel.Content());
    tall->setGeometry(0, 0, 100, 2000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QScrollBar* bar = panel.verticalScrollBar();
    std::vector<int> values;
    QObject::connect(bar, &QScrollBar::valueChanged, [&](int value) { values.push_back(value); });
    // A page step glides: the value changes several times before it reaches pageStep.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const int target = bar->pageStep();
    EXPECT_LT(bar->value(), target);  // no jump
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == target; }));
    EXPECT_GE(values.size(), 3u);

    // Dragging the thumb moves the content at once.
    bar->setSliderPosition(500);
    EXPECT_EQ(bar->value(), 500);
}

/*
 * Drives a real TForm1 through the fixture to check its starting layout, its pointers, window
 * dragging, the close and donation buttons, error reporting, the operation guard, page switching
 * and the lamp. Mouse events go to the form's QWindow in form coordinates, so each spot hits a
 * control through the geometry checked in the first test. Close-button tests learn whether the
 * application was asked to end either from EndRequested or by running QApplication::exec and
 * reading what it returns. Errors and opened targets land in the fixture's recorders errors_ and
 * opened_ instead of on screen.
 */
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QScrollBar>
#include <filesystem>
#include <stdexcept>

#include "app/cp1252.h"
#include "app/gauge.h"
#include "app/label.h"
#include "app/page_control.h"
#include "app/picture_control.h"
#include "app/scroll_panel.h"
#include "app/shape.h"
#include "form_fixture.h"

namespace {

// Changes the current directory for one test and changes it back.
class CurrentDirectory {
public:
    // The old path is recorded before changing it, so the destructor can return there even when a
    // failed ASSERT leaves the test body early.
    explicit CurrentDirectory(const std::filesystem::path& to)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(to);
    }
    ~CurrentDirectory() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

// The caption the form's errors must carry: the title taken from the test binary's name, as CP1252
// bytes, which is the form in which ShowError receives it.
std::string Cp1252Title() {
    return Cp1252FromQString(QStringLiteral("app_tests"));
}

// The folder of the running binary with a trailing slash, read from the /proc/self/exe link; the
// form falls back to it when Settings has no BaseDir.
std::string OwnFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

}  // namespace

// The form must open on the Abertura page with Image1 shown and Imagem hidden, at 870 by 390
// without a frame, with an empty GamePrefix, a ThumbCount of 0 and no drag under way.
TEST_F(FormFixture, StartsOnTheOpeningPageWithControlsInPlace) {
    EXPECT_EQ(Form().Abok1->currentIndex(), TForm1::kPageAbertura);
    EXPECT_EQ(Form().Abok1->currentWidget()->objectName(), QStringLiteral("Abertura"));
    EXPECT_TRUE(Form().Image1->isVisible());
    EXPECT_FALSE(Form().Imagem->isVisible());
    // isVisibleTo is needed because the default page is not current, so isVisible would be false
    // for G1 in any case; this checks that G1 itself is hidden on its page.
    EXPECT_FALSE(Form().G1->isVisibleTo(Form().Abok1->Page(TForm1::kPageDefault)));
    EXPECT_EQ(Form().size(), QSize(870, 390));
    EXPECT_TRUE(Form().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Form().GamePrefix, "");
    EXPECT_EQ(Form().ThumbCount, 0);
    EXPECT_FALSE(Form().Dragging);

    // Each rectangle is in the control's parent coordinates, so Imp at 0,0 covers the whole 870 by
    // 390 form.
    const std::pair<QWidget*, QRect> places[] = {
        {Form().Imp, {0, 0, 870, 390}},      {Form().btFim, {832, 6, 30, 22}},
        {Form().Shape2, {750, 35, 2, 483}},  {Form().btDoe, {485, 3, 193, 26}},
        {Form().Abok1, {5, 37, 856, 350}},   {Form().Shape3, {0, 0, 586, 341}},
        {Form().Txt, {200, 60, 376, 161}},   {Form().Tit, {200, 10, 381, 41}},
        {Form().Imagem, {10, 10, 181, 241}}, {Form().Imgx4, {445, 267, 130, 65}},
        {Form().G1, {750, 7, 80, 8}},        {Form().Led, {835, 7, 15, 8}},
        {Form().Sbx, {595, 25, 260, 316}},   {Form().Image1, {0, 0, 856, 350}},
    };
    for (const auto& [control, place] : places)
        EXPECT_EQ(control->geometry(), place) << control->objectName().toStdString();
    // The title and the hint keep the sizes their texts have on the original
    // platform, and each text still stands whole on one line.
    EXPECT_EQ(QFontInfo(Form().lbVars->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(Form().lbVars->geometry(), QRect(5, 3, 379, 28));
    EXPECT_EQ(Form().Prc->geometry(), QRect(200, 225, 338, 23));
    for (const Label* label : {Form().lbVars, Form().Prc}) {
        // Label text is held as CP1252 bytes, so it is decoded before it is measured against the
        // fixed width.
        const QString text = QStringFromCp1252(label->Text());
        EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(text), label->width())
            << text.toStdString();
    }
}

// The form's background carries a bitmap pointer with hot spot 8,1, the four clickable controls a
// bitmap pointer with hot spot 3,1, and Txt keeps the plain arrow.
TEST_F(FormFixture, PointersMarkWhatCanBeClickedOrDragged) {
    EXPECT_EQ(Form().Imp->cursor().hotSpot(), QPoint(8, 1));
    for (QWidget* clickable :
         {static_cast<QWidget*>(Form().btFim), static_cast<QWidget*>(Form().btDoe),
          static_cast<QWidget*>(Form().Imagem), static_cast<QWidget*>(Form().Image1)}) {
        EXPECT_EQ(clickable->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(clickable->cursor().hotSpot(), QPoint(3, 1))
            << clickable->objectName().toStdString();
    }
    EXPECT_EQ(Form().Txt->cursor().shape(), Qt::ArrowCursor);
}

// The fixture's form takes BaseDir from Settings; a second form built with an empty BaseDir must
// fall back to the binary's own folder and not to the current directory.
TEST_F(FormFixture, BaseDirComesFromSettingsOrTheProgramsOwnFolder) {
    EXPECT_EQ(Form().BaseDir, BaseDir());

    QTemporaryDir elsewhere;
    // The current directory is moved to an unrelated folder, so a fallback to it could never match
    // OwnFolder.
    CurrentDirectory inside(elsewhere.path().toStdString());
    Settings settings = MakeSettings();
    settings.BaseDir.clear();
    // Built on the stack next to the fixture's form and never shown; only its BaseDir is read.
    TForm1 form(settings);
    EXPECT_EQ(form.BaseDir, OwnFolder());
    EXPECT_EQ(form.BaseDir.back(), '/');
}

// The press at 420,20 lands on the background between the lbVars label (ending at x 384) and btDoe
// (starting at x 485), above Abok1. The move to 435,13 is a step of 15,-7, and the window moves by
// exactly that.
TEST_F(FormFixture, DragMovesTheWindowByThePointersMove) {
    const QPoint start = Form().pos();
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(420, 20));
    EXPECT_TRUE(Form().Dragging);
    QTest::mouseMove(Window(), QPoint(435, 13));
    EXPECT_EQ(Form().pos(), start + QPoint(15, -7));
    // The pressed spot is under the pointer again: a further move is relative to it.
    QTest::mouseMove(Window(), QPoint(420, 20 + 5));
    // After the first move the window shifted by 15,-7, so 420,20 is again the spot under the
    // pointer; moving to 420,25 adds only 0,5, for a total of 15,-2.
    EXPECT_EQ(Form().pos(), start + QPoint(15, -2));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(420, 20));
    EXPECT_FALSE(Form().Dragging);
    // After the release, moves leave the window where it is.
    QTest::mouseMove(Window(), QPoint(480, 60));
    EXPECT_EQ(Form().pos(), start + QPoint(15, -2));
}

// A right-button press drags as well. The move reaches start.x()+2000 to the left of the press, so
// the expected x is -2000, with no clamping to the screen.
TEST_F(FormFixture, DragMayTakeTheWindowOffTheScreen) {
    const QPoint start = Form().pos();
    QTest::mousePress(Window(), Qt::RightButton, {}, QPoint(420, 20));
    QTest::mouseMove(Window(), QPoint(420 - start.x() - 2000, 20));
    EXPECT_EQ(Form().pos().x(), start.x() - start.x() - 2000);
    QTest::mouseRelease(Window(), Qt::RightButton, {}, QPoint(0, 0));
}

TEST_F(FormFixture, PressOutsideTheBackgroundStartsNoDrag) {
    // Each spot lies on a control above the background: lbVars, the Abertura page, btDoe and the
    // Shape2 line.
    const std::pair<const char*, QPoint> spots[] = {
        {"title label", {100, 15}},
        {"opening page", {400, 200}},
        {"donation button", {500, 15}},
        {"gray line", {750, 35}},
    };
    for (const auto& [name, spot] : spots) {
        const QPoint start = Form().pos();
        QTest::mousePress(Window(), Qt::LeftButton, {}, spot);
        QTest::mouseMove(Window(), spot + QPoint(15, -7));
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, spot + QPoint(15, -7));
        EXPECT_FALSE(Form().Dragging) << name;
        EXPECT_EQ(Form().pos(), start) << name;
    }
    // The release on the donation button lands at 515,8, still inside btDoe, so it counts as a
    // click and records a target, which is dropped here.
    opened_.clear();
}

// 847,17 lies inside btFim (832 to 862 across, 6 to 28 down). While pressed, the button shows
// bf1's picture and after release bf0's again, and a right-button click never ends the
// application.
TEST_F(FormFixture, CloseButtonShowsPressedThenReleasedWithoutEndingOnRightButton) {
    const QPoint button(847, 17);
    ASSERT_NE(Form().bf0->Picture(), Form().bf1->Picture());
    EXPECT_EQ(Form().btFim->Picture(), Form().bf0->Picture());
    QTest::mousePress(Window(), Qt::RightButton, {}, button);
    EXPECT_EQ(Form().btFim->Picture(), Form().bf1->Picture());
    QTest::mouseRelease(Window(), Qt::RightButton, {}, button);
    EXPECT_EQ(Form().btFim->Picture(), Form().bf0->Picture());
    EXPECT_FALSE(EndRequested());
}

// A left press on the button that is released elsewhere restores bf0 but counts as no click, and
// the press started no window drag.
TEST_F(FormFixture, CloseButtonLeftPressMovedOffIsNoClick) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(847, 17));
    EXPECT_EQ(Form().btFim->Picture(), Form().bf1->Picture());
    QTest::mouseMove(Window(), QPoint(700, 200));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(700, 200));
    EXPECT_EQ(Form().btFim->Picture(), Form().bf0->Picture());
    EXPECT_FALSE(EndRequested());
    EXPECT_FALSE(Form().Dragging);
}

// A real left click must show bf1 at once, then end the running loop with 0 no sooner than 200 ms
// after the press, and end with bf0 shown.
TEST_F(FormFixture, CloseButtonClickPausesThenEndsTheLoopWithZero) {
    QElapsedTimer pause;
    bool pressedDuringPause = false;
    // The click runs inside the application's loop, as it does in the program.
    QTimer::singleShot(0, [&] {
        pause.start();
        QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(847, 17));
        pressedDuringPause = Form().btFim->Picture() == Form().bf1->Picture();
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(847, 17));
    });
    QTimer guard;  // a deadline, so a missing end fails instead of hanging
    // The deadline's code 99 differs from the expected 0, so a run that never ends fails the check
    // on exec instead of passing.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_GE(pause.elapsed(), 200);
    EXPECT_TRUE(pressedDuringPause);
    EXPECT_EQ(Form().btFim->Picture(), Form().bf0->Picture());  // the release came after the click
}

// The close click is queued to run inside the handler's ProcessMessages call; the end it asks for
// must not cut the handler short, yet the main loop must still return 0.
TEST_F(FormFixture, EndRequestedAtAMessagePointTakesEffectInTheMainLoop) {
    bool operationFinished = false;
    QTimer::singleShot(0, [&] {
        Form().RunHandler([&] {
            // Queued, so it runs only when ProcessMessages pumps events inside the handler.
            QTimer::singleShot(0, [this] { Form().btFimClick(); });
            Form().ProcessMessages();  // the close click runs nested here
            operationFinished = true;  // the operation still runs to its end
        });
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(operationFinished);
}

// 560,15 lies inside btDoe (485 to 678 across, 3 to 29 down); a left click must pass DonationUrl
// to OpenWithDesktop exactly once.
TEST_F(FormFixture, DonationButtonOpensTheDonationPage) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(560, 15));
    EXPECT_EQ(opened_, std::vector<std::string>{"http://127.0.0.1:1/help/doacbr.htm"});
}

// Each thrown message must reach ShowError once, with the CP1252 title as caption and the text
// after the period rule, and the statement after the throw must never run; a thrown int gives the
// fixed "Erro inesperado.".
TEST_F(FormFixture, ErrorReportShowsTheTextWithThePeriodRule) {
    const std::pair<std::string, std::string> cases[] = {
        {"Falhou", "Falhou."}, {"Erro 42", "Erro 42."}, {"Sem conex\xE3o!!!", "Sem conex\xE3o!!!"},
        {"(x)", "(x)"},        {"Fim.", "Fim."},
    };
    for (const auto& [thrown, shown] : cases) {
        errors_.clear();
        bool after = false;
        // RunHandler catches what the callable throws and reports it, so the loop goes on to the
        // next case.
        Form().RunHandler([&] {
            throw std::runtime_error(thrown);
            after = true;
        });
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_EQ(errors_[0].first, Cp1252Title());
        EXPECT_EQ(errors_[0].second, shown);
        EXPECT_FALSE(after);
    }
    errors_.clear();
    Form().RunHandler([] { throw 42; });
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].second, "Erro inesperado.");
}

// The binary is named app_tests, so the title cut from that name and the window title are both
// that string.
TEST_F(FormFixture, ApplicationTitleComesFromTheBinarysName) {
    EXPECT_EQ(Form().Title(), QStringLiteral("app_tests"));
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("app_tests"));
}

// RunOperation returns true when it runs the callable and false while another operation is
// running, so the inner call runs nothing and runs stays 1.
TEST_F(FormFixture, ClickThatStartsAnOperationIsIgnoredWhileOneRuns) {
    int runs = 0;
    bool nested = true;
    EXPECT_TRUE(Form().RunOperation([&] {
        ++runs;
        nested = Form().RunOperation([&] { ++runs; });
    }));
    EXPECT_FALSE(nested);
    EXPECT_EQ(runs, 1);

    // A failing operation releases the guard.
    Form().RunHandler([&] { Form().RunOperation([] { throw std::runtime_error("x"); }); });
    // The throw left RunOperation and was reported by RunHandler; the guard must be down
    // afterwards, so the next call runs.
    EXPECT_FALSE(Form().OperationRunning());
    EXPECT_TRUE(Form().RunOperation([&] { ++runs; }));
    EXPECT_EQ(runs, 2);
}

// Showing the default page swaps Image1 for Imagem and leaves Sbx's vertical bar hidden; an index
// with no page leaves the current page as it is.
TEST_F(FormFixture, ShowPageSwitchesPagesAndLampRepaintsAtOnce) {
    Form().ShowPage(TForm1::kPageDefault);
    EXPECT_TRUE(Form().Imagem->isVisible());
    EXPECT_FALSE(Form().Image1->isVisible());
    EXPECT_FALSE(Form().Sbx->verticalScrollBar()->isVisible());
    Form().ShowPage(7);  // no such page: nothing changes
    EXPECT_EQ(Form().Abok1->currentIndex(), TForm1::kPageDefault);

    // 0x00FF00 has green in its middle byte under either byte order, so it reads as pure green
    // both as a TColor and as a QColor.
    Form().SetLampColor(0x00FF00);
    EXPECT_EQ(Form().Led->BrushColor(), 0x00FF00u);
    // grab renders Led now, so the new color must already be in place: the centre pixel 7,4 of the
    // 15 by 8 lamp is green and the corner 0,0 stays black.
    const QImage lamp = Form().Led->grab().toImage();
    EXPECT_EQ(lamp.pixelColor(7, 4), QColor(0, 255, 0));
    EXPECT_EQ(lamp.pixelColor(0, 0), QColor(0, 0, 0));
}

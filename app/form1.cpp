/*
 * Builds the program's one window. The constructor stores the settings, creates every control in
 * drawing order, wires the controls' mouse callbacks to the member handlers, centres the window
 * and only then runs FormCreate. Small factory helpers give each control its object name,
 * geometry, picture, font or colours in one call. The controls are parented to this window or to
 * one of Abok1's pages, so Qt deletes them with it. Each callback runs through RunHandler, and the
 * two clicks that start long work also run through RunOperation, so such work never runs twice at
 * once.
 */
#include "app/form1.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include "app/application_title.h"
#include "app/artwork.h"
#include "app/gauge.h"
#include "app/label.h"
#include "app/page_control.h"
#include "app/picture_control.h"
#include "app/scroll_panel.h"
#include "app/shape.h"
#include "app/tcolor.h"

namespace {

constexpr int kWidth = 870;
constexpr int kHeight = 390;

// Arial, which fontconfig maps to Liberation Sans (same metrics).
QFont ArialFont(int pixelHeight, bool bold, bool italic) {
    // The family list falls back to Liberation Sans where Arial itself is not installed.
    QFont font(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

PictureControl* NewPicture(QWidget* parent, const QString& name, QRect geometry,
                           const QString& artwork) {
    auto* control = new PictureControl(parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    // An empty artwork name leaves the control with no picture.
    if (!artwork.isEmpty()) control->SetPicture(Artwork(artwork));
    return control;
}

Label* NewLabel(QWidget* parent, const QString& name, QPoint position, const QFont& font,
                const std::string& text) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->move(position);
    label->SetTextFont(font);
    label->SetText(text);
    return label;
}

Shape* NewShape(QWidget* parent, const QString& name, QRect geometry, std::uint32_t fill,
                std::uint32_t pen, int penWidth) {
    auto* shape = new Shape(parent);
    shape->setObjectName(name);
    shape->setGeometry(geometry);
    shape->SetBrushColor(fill);
    shape->SetPen(pen, penWidth);
    return shape;
}

}  // namespace

// Http must read this->settings, the member: the parameter of the same name has already been moved
// from by then. This works only because settings is declared before Http in the class.
TForm1::TForm1(Settings settings)
    : QWidget(nullptr),
      settings(std::move(settings)),
      Http(this->settings.InitialTimeoutMs, this->settings.DownloadTimeoutMs) {
    // title_ is set first, because an error report from any later step, FormCreate included, uses
    // it as its caption.
    title_ = ApplicationTitle();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(title_);
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    ConnectHandlers();
    CentreOnScreen();
    // FormCreate runs last, since ShowPage needs Abok1's pages. Going through RunHandler means a
    // failure there shows a message box instead of leaving the constructor as an exception.
    RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() {
    // FormDestroy runs through RunHandler, so no exception leaves the destructor.
    RunHandler([this] { FormDestroy(); });
}

void TForm1::CreateControls() {
    // Later siblings draw over earlier ones, so the full-window background comes first and
    // everything else lies on top of it.
    Imp = NewPicture(this, QStringLiteral("Imp"), QRect(0, 0, kWidth, kHeight),
                     QStringLiteral("background"));
    Imp->SetAutoSize(true);
    Imp->setCursor(OpenHandCursor());

    btFim = NewPicture(this, QStringLiteral("btFim"), QRect(832, 6, 30, 22),
                       QStringLiteral("close_released"));
    btFim->SetAutoSize(true);
    btFim->setCursor(PointingHandCursor());

    // Liberation Sans sets this line about 1% wider than the face it stands in
    // for; narrowed by that much, the text fits the title's own 379 x 28, so
    // the band that drags the window ends where it always did.
    QFont titleFont = ArialFont(24, true, true);
    titleFont.setStretch(99);
    lbVars = NewLabel(this, QStringLiteral("lbVars"), QPoint(5, 3), titleFont,
                      "Player de adventures e narrativas");
    lbVars->SetFontColor(tcolors::kTitleBlue);
    lbVars->SetAutoSize(false);
    lbVars->resize(379, 28);

    Shape2 = NewShape(this, QStringLiteral("Shape2"), QRect(750, 35, 2, 483), tcolors::kGray,
                      tcolors::kGray, 1);

    btDoe =
        NewPicture(this, QStringLiteral("btDoe"), QRect(485, 3, 193, 26), QStringLiteral("donate"));
    btDoe->SetAutoSize(true);
    btDoe->SetTransparent(true);
    btDoe->setCursor(PointingHandCursor());

    Abok1 = new PageControl(this);
    Abok1->setObjectName(QStringLiteral("Abok1"));
    Abok1->setGeometry(5, 37, 856, 350);
    Abok1->SetColor(tcolors::kPageGray);
    // The pages must be added in this order, because ShowPage and the kPageDefault (0), kPageLixo
    // (1) and kPageAbertura (2) constants address them by index.
    CreateDefaultPage(Abok1->AddPage(QStringLiteral("Default")));
    CreateStoragePage(Abok1->AddPage(QStringLiteral("Lixo")));
    CreateOpeningPage(Abok1->AddPage(QStringLiteral("Abertura")));
}

void TForm1::CreateDefaultPage(QWidget* page) {
    // Created first on its page, so the labels and pictures added after it draw over this panel.
    Shape3 = NewShape(page, QStringLiteral("Shape3"), QRect(0, 0, 586, 341), tcolors::kPanelGray,
                      tcolors::kBlack, 2);

    Prc = NewLabel(page, QStringLiteral("Prc"), QPoint(200, 225), ArialFont(19, true, true),
                   "Clique na figura ao lado para jogar...");
    Prc->SetFontColor(tcolors::kWindowText);
    Prc->SetAutoSize(false);
    Prc->resize(338, 23);

    // The text is Windows-1252 bytes, as in the other labels, and Label converts it only when
    // laying it out or drawing it.
    Txt = NewLabel(page, QStringLiteral("Txt"), QPoint(200, 60), ArialFont(19, false, false),
                   "Os jogos ao lado podem ser jogador a qualquer momento. Os arquivos referentes"
                   " a eles ser\xE3o baixados para uma pasta com o mesmo nome (prefixo) do jogo,"
                   " sob a pasta do Velmora ou do Orvantis.");
    Txt->SetAutoSize(false);
    Txt->resize(376, 161);
    Txt->SetFontColor(tcolors::kWindowText);

    Tit = NewLabel(page, QStringLiteral("Tit"), QPoint(200, 10), ArialFont(24, true, false),
                   "Selecione um jogo");
    Tit->SetAutoSize(false);
    Tit->resize(381, 41);
    Tit->SetFontColor(tcolors::kWindowText);

    Imagem = NewPicture(page, QStringLiteral("Imagem"), QRect(10, 10, 181, 241),
                        QStringLiteral("cover_placeholder"));
    Imagem->SetStretch(true);
    Imagem->setCursor(PointingHandCursor());

    // Screenshot i starts at x = 10 + 145 * i, giving 10, 155, 300 and 445. Each is 130 wide with
    // a 15-pixel gap, so the last ends at 575, inside the 586-wide panel.
    PictureControl** shots[] = {&Imgx1, &Imgx2, &Imgx3, &Imgx4};
    for (int i = 0; i < 4; ++i) {
        *shots[i] =
            NewPicture(page, QStringLiteral("Imgx%1").arg(i + 1), QRect(10 + 145 * i, 267, 130, 65),
                       QStringLiteral("screenshot_placeholder"));
        (*shots[i])->SetStretch(true);
    }

    // The gauge at x 750-830 and the lamp at 835-850 share the row at y 7.
    G1 = new Gauge(page);
    G1->setObjectName(QStringLiteral("G1"));
    G1->setGeometry(750, 7, 80, 8);
    G1->SetBackColor(tcolors::kGaugeOrange);
    G1->SetForeColor(tcolors::kGaugeBlue);
    G1->hide();

    Led = NewShape(page, QStringLiteral("Led"), QRect(835, 7, 15, 8), tcolors::kMaroon,
                   tcolors::kBlack, 1);

    // The thumbnail panel fills x 595-855, right of the details panel and within the page's 856
    // width.
    Sbx = new ScrollPanel(page);
    Sbx->setObjectName(QStringLiteral("Sbx"));
    Sbx->setGeometry(595, 25, 260, 316);
    Sbx->SetColor(tcolors::kPageGray);
}

void TForm1::CreateStoragePage(QWidget* page) {
    // This page only stores the close button's two looks; btFim copies them on press and release.
    bf0 = NewPicture(page, QStringLiteral("bf0"), QRect(0, 0, 30, 22),
                     QStringLiteral("close_released"));
    bf1 = NewPicture(page, QStringLiteral("bf1"), QRect(40, 0, 30, 22),
                     QStringLiteral("close_pressed"));
}

void TForm1::CreateOpeningPage(QWidget* page) {
    // The opening picture matches Abok1's 856 x 350, so it covers the whole page.
    Image1 = NewPicture(page, QStringLiteral("Image1"), QRect(0, 0, 856, 350),
                        QStringLiteral("opening"));
    Image1->SetAutoSize(true);
    Image1->setCursor(PointingHandCursor());
}

void TForm1::ConnectHandlers() {
    // The inner lambdas capture by reference safely, because RunHandler calls them before the
    // outer callback returns.
    Imp->OnMouseDown = [this](Qt::MouseButton button, int x, int y) {
        RunHandler([&] { ImpMouseDown(button, x, y); });
    };
    Imp->OnMouseMove = [this](int x, int y) { RunHandler([&] { ImpMouseMove(x, y); }); };
    Imp->OnMouseUp = [this](Qt::MouseButton button, int x, int y) {
        RunHandler([&] { ImpMouseUp(button, x, y); });
    };
    btFim->OnMouseDown = [this](Qt::MouseButton button, int x, int y) {
        RunHandler([&] { btFimMouseDown(button, x, y); });
    };
    btFim->OnMouseUp = [this](Qt::MouseButton button, int x, int y) {
        RunHandler([&] { btFimMouseUp(button, x, y); });
    };
    btFim->OnClick = [this] { RunHandler([this] { btFimClick(); }); };
    btDoe->OnClick = [this] { RunHandler([this] { btDoeClick(); }); };
    // Inside RunHandler, RunOperation releases its busy flag while the stack unwinds, so after a
    // failure the report is shown and the next click can start a new operation.
    Image1->OnClick = [this] { RunHandler([this] { RunOperation([this] { Image1Click(); }); }); };
    Imagem->OnClick = [this] { RunHandler([this] { RunOperation([this] { ImagemClick(); }); }); };
}

// Where the window opens; afterwards it stays wherever it is dragged.
void TForm1::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the window stays where Qt placed it.
    if (!screen) return;
    const QRect area = screen->geometry();
    // On a 1920 x 1080 screen at the origin: x = (1920 - 870) / 2 = 525 and y = (1080 - 390) / 2 =
    // 345.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

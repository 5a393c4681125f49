#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "catalogue/http.h"

class Gauge;
class Label;
class PageControl;
class PictureControl;
class ScrollPanel;
class Shape;

// The program's only window: a borderless 870 x 390 surface with the title
// band, the donation and close buttons, and a page area that shows either the
// opening picture or the catalogue with the selected game's details.
//
// Every event handler runs through RunHandler, so no exception ever leaves a
// handler into Qt's event loop. The window owns every control through Qt's
// parent chain; the control pointers below do not own.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(Settings settings);
    ~TForm1() override;

    // Pages of Abok1, by index.
    static constexpr int kPageDefault = 0;
    static constexpr int kPageLixo = 1;
    static constexpr int kPageAbertura = 2;

    // The publisher's addresses and the seams to the system.
    Settings settings;

    // ---- Program state, shared by every handler. Texts are Windows-1252;
    // BaseDir and GameDir end with "/".
    std::string BaseDir;
    std::string GamePrefix;
    std::string GameDir;
    std::string ThumbFile;
    std::vector<PictureControl*> Thumbs;  // one per catalogue entry, children of Sbx->Content()
    int ThumbCount = 0;
    int DragOriginX = 0;
    int DragOriginY = 0;
    bool Dragging = false;

    // ---- Controls in the window's client area, in drawing order.
    PictureControl* Imp;    // background picture; dragging it moves the window
    PictureControl* btFim;  // close button
    Label* lbVars;          // title
    Shape* Shape2;          // vertical gray line
    PictureControl* btDoe;  // donation button
    PageControl* Abok1;     // pages "Default", "Lixo", "Abertura"

    // ---- Page "Default": the catalogue and the selected game.
    Shape* Shape3;           // panel behind the details
    Label* Prc;              // "Clique na figura ao lado para jogar..."
    Label* Txt;              // description
    Label* Tit;              // title of the game
    PictureControl* Imagem;  // cover; a click installs and runs the game
    PictureControl* Imgx1;   // screenshots
    PictureControl* Imgx2;
    PictureControl* Imgx3;
    PictureControl* Imgx4;
    Gauge* G1;         // progress of a game's download, hidden until used
    Shape* Led;        // activity lamp
    ScrollPanel* Sbx;  // thumbnail panel

    // ---- Page "Lixo", never shown: the close button's two looks.
    PictureControl* bf0;  // released
    PictureControl* bf1;  // pressed

    // ---- Page "Abertura".
    PictureControl* Image1;  // opening picture; a click loads the catalogue

    // ---- Event handlers.
    void FormCreate();
    void FormDestroy();
    void ImpMouseDown(Qt::MouseButton button, int x, int y);
    void ImpMouseMove(int x, int y);
    void ImpMouseUp(Qt::MouseButton button, int x, int y);
    void btFimMouseDown(Qt::MouseButton button, int x, int y);
    void btFimMouseUp(Qt::MouseButton button, int x, int y);
    void btFimClick();
    void btDoeClick();
    void Image1Click();
    void ImagemClick();

    // ---- Services for the window's operations.

    // A message-processing point: every pending event is handled here,
    // including clicks, whose handlers run nested.
    void ProcessMessages();

    // The lamp's fill, painted at once.
    void SetLampColor(std::uint32_t tcolor);

    // Runs an event handler under the standard error report: any failure is
    // shown in a message box captioned with the application title, and the
    // window goes on.
    void RunHandler(const std::function<void()>& handler);

    // Runs an operation started by a click (opening picture, thumbnail,
    // cover), unless one is running already; then the click is ignored and
    // the result is false. Failures pass on to the caller (RunHandler).
    bool RunOperation(const std::function<void()>& operation);
    bool OperationRunning() const { return operationRunning_; }

    // Asks the application to end: at once, or when the running operation
    // has finished.
    void RequestEnd();

    // Opens `target`: a web address in the desktop's browser, an executable
    // file by starting it (detached, in the current directory, no shell),
    // any other file with the desktop's handler. Failures are not reported.
    void OpenDocument(const std::string& target, const std::string& parameters);

    // Shows page `index` of Abok1 and hides the one shown before.
    void ShowPage(int index);

    // The application title: caption of the error report and window title.
    const QString& Title() const { return title_; }

    // ---- Requests to the publisher's server (the work is done in catalogue/).

    // The one HTTP client of the run, shared by every request.
    ::Http Http;

    bool IsOnline();
    void PrepareRequest();
    // The answer byte for byte, or "Tente novamente!" / "Sem conex\xE3o!!!". Never throws.
    std::string FetchText(const std::string& url);
    // Stores FilesBaseUrl + GamePrefix + "/" + fileName as GameDir + fileName. Never throws.
    bool DownloadFile(const std::string& fileName);

    // Shows GameDir + fileName in pictureControl; only PNG errors reach the caller.
    void LoadPicture(const std::string& fileName, PictureControl* pictureControl);

    // ---- The game library (library/): from the opening picture to a started game.
    void EnsureGameDir();
    void FetchIfMissing(const std::string& fileName);
    void LoadCatalogue();
    void ImagClick(PictureControl* sender);
    void ShowGameDetails();
    void InstallAndRun();
    void CopyEngine(const std::string& source, const std::string& target);

private:
    void CreateControls();
    void CreateDefaultPage(QWidget* page);
    void CreateStoragePage(QWidget* page);
    void CreateOpeningPage(QWidget* page);
    void ConnectHandlers();
    void CentreOnScreen();
    void ShowErrorReport(const std::string& text);

    // Steps of the game-library operations.
    void MakeGameFolder();
    void SetGameDir();
    void AddThumbnail(int slot, const std::string& prefix, const std::string& title,
                      const std::string& thumbFile, int left, int top);
    PictureControl* CreateThumbnail();
    std::vector<std::string> ThumbnailNames() const;
    void PlaceThumbnail(PictureControl* thumb, int left, int top);
    void ShowDetailsPicture(const std::string& fileName, PictureControl* control);

    QString title_;
    bool operationRunning_ = false;
    bool endRequested_ = false;
};

// The thumbnail grid of the catalogue.
#include "app/artwork.h"
#include "app/form1.h"
#include "app/picture_control.h"
#include "app/scroll_panel.h"
#include "catalogue/line_list.h"
#include "catalogue/requests.h"
#include "library/component_name.h"

namespace {

constexpr int kThumbWidth = 75;
constexpr int kThumbHeight = 100;
// Both steps leave a 10-pixel gap after each 75 by 100 thumbnail.
constexpr int kColumnStep = 85;
constexpr int kRowStep = 110;
constexpr int kRowEnd = 255;  // three columns: 0, 85, 170

}  // namespace

void TForm1::Image1Click() {
    LoadCatalogue();
    ShowPage(kPageDefault);
}

void TForm1::LoadCatalogue() {
    const LineList lines = SplitLines(FetchText(GameListUrl(settings.CatalogueBaseUrl)));
    if (AnswerIsOk(lines)) {
        ThumbCount = (lines.Count() - 1) / 3;
        int left = 0;
        int top = 0;
        for (int i = 0; i < ThumbCount; ++i) {
            const int line = 1 + 3 * i;
            AddThumbnail(i, lines.Line(line), lines.Line(line + 1), lines.Line(line + 2), left, top);
            left += kColumnStep;
            // After the third column, left reaches 255 and the next thumbnail starts a new row 110
            // pixels lower.
            if (left >= kRowEnd) {
                left = 0;
                top += kRowStep;
            }
            // Keeps the window responsive while each thumbnail's picture may be fetched.
            ProcessMessages();
        }
    }
    // Cleared whether or not the answer was accepted, so no game is selected after a load.
    GamePrefix.clear();
}

// One catalogue entry: the control, its game folder, its picture.
void TForm1::AddThumbnail(int slot, const std::string& prefix, const std::string& title,
                          const std::string& thumbFile, int left, int top) {
    PictureControl* thumb = CreateThumbnail();
    // On a reload the earlier slot is overwritten; the replaced control is not deleted here, so it
    // stays a child of the panel and its name still counts in ThumbnailNames.
    if (slot < static_cast<int>(Thumbs.size())) {
        Thumbs[slot] = thumb;
    } else {
        Thumbs.push_back(thumb);
    }
    // Compared against every thumbnail on the panel, this new one included. A throw leaves this
    // control hidden and ends the load, so the remaining entries are not shown.
    CheckComponentName(prefix, ThumbnailNames());
    thumb->Name = prefix;
    // GamePrefix is set to this entry so that MakeGameFolder, SetGameDir and FetchIfMissing below
    // work in this game's folder.
    GamePrefix = prefix;
    thumb->Hint = title;
    ThumbFile = thumbFile;
    PlaceThumbnail(thumb, left, top);

    // The folder must exist and GameDir must point at it before the thumbnail file is fetched into
    // it and loaded from it.
    MakeGameFolder();
    ProcessMessages();
    SetGameDir();
    FetchIfMissing(ThumbFile);
    ProcessMessages();
    LoadPicture(ThumbFile, thumb);
}

// Owned by the thumbnail panel from the start, shown only once placed.
PictureControl* TForm1::CreateThumbnail() {
    // Parenting to the panel's content is what lets ThumbnailNames find it, and Qt deletes it with
    // the panel.
    auto* thumb = new PictureControl(Sbx->Content());
    thumb->hide();
    return thumb;
}

// Every thumbnail made in this run counts, those of an earlier load that
// failed included.
std::vector<std::string> TForm1::ThumbnailNames() const {
    std::vector<std::string> names;
    for (const PictureControl* thumb :
         Sbx->Content()->findChildren<PictureControl*>(Qt::FindDirectChildrenOnly)) {
        names.push_back(thumb->Name);
    }
    return names;
}

void TForm1::PlaceThumbnail(PictureControl* thumb, int left, int top) {
    thumb->setGeometry(left, top, kThumbWidth, kThumbHeight);
    thumb->SetAutoSize(false);
    thumb->SetStretch(true);
    thumb->setCursor(PointingHandCursor());
    // The control pointer is captured, so each click reads the thumbnail's Name at click time,
    // through RunHandler and RunOperation.
    thumb->OnClick = [this, thumb] {
        RunHandler([this, thumb] { RunOperation([this, thumb] { ImagClick(thumb); }); });
    };
    thumb->show();
}

void TForm1::ImagClick(PictureControl* sender) {
    // The clicked control's Name is its game's prefix, as set in AddThumbnail.
    GamePrefix = sender->Name;
    ShowGameDetails();
}

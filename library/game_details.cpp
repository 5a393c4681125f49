// The details panel of the selected game.
#include "app/form1.h"
#include "app/label.h"
#include "app/picture_control.h"
#include "app/shape.h"
#include "app/tcolor.h"
#include "catalogue/color.h"
#include "catalogue/line_list.h"
#include "catalogue/requests.h"

namespace {

// A colour line that is missing or not a colour field gives the fallback;
// the rest of the details are still shown.
TColor ColorOfLine(const LineList& lines, int line, TColor fallback) {
    try {
        return HexColorToColor(lines.Line(line));
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

void TForm1::ShowGameDetails() {
    EnsureGameDir();
    const LineList lines = SplitLines(FetchText(GameDetailsUrl(settings.CatalogueBaseUrl, GamePrefix)));
    if (!AnswerIsOk(lines)) return;

    Shape3->SetBrushColor(ColorOfLine(lines, 7, tcolors::kPanelGray));
    Tit->SetFontColor(ColorOfLine(lines, 5, tcolors::kBlack));
    Tit->SetText(lines.Line(1));
    Txt->SetFontColor(ColorOfLine(lines, 6, tcolors::kBlack));
    Txt->SetText(lines.Line(13));
    Prc->SetFontColor(ColorOfLine(lines, 8, tcolors::kBlack));

    ShowDetailsPicture(lines.Line(3), Imagem);
    ShowDetailsPicture(lines.Line(9), Imgx1);
    ShowDetailsPicture(lines.Line(10), Imgx2);
    ShowDetailsPicture(lines.Line(11), Imgx3);
    ShowDetailsPicture(lines.Line(12), Imgx4);
}

void TForm1::ShowDetailsPicture(const std::string& fileName, PictureControl* control) {
    FetchIfMissing(fileName);
    LoadPicture(fileName, control);
}

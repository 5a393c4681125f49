// The window's side of the requests: the lamp, the message point and the
// online check. The exchanges themselves live in catalogue/.
#include "app/form1.h"
#include "catalogue/fetch.h"
#include "catalogue/online.h"

bool TForm1::IsOnline() {
    return settings.IsOnline ? settings.IsOnline() : ::IsOnline(settings.CatalogueBaseUrl);
}

void TForm1::PrepareRequest() { Http.PrepareRequest(); }

std::string TForm1::FetchText(const std::string& url) {
    const FetchHooks hooks{
        [this](TColor color) { SetLampColor(color); },
        [this] { ProcessMessages(); },
        [this] { return IsOnline(); },
    };
    return ::FetchText(Http, url, hooks);
}

bool TForm1::DownloadFile(const std::string& fileName) {
    const DownloadHooks hooks{
        [this] { ProcessMessages(); },
        [this] { return GamePrefix; },
        [this] { return GameDir; },
        settings.FilesBaseUrl,
    };
    return ::DownloadFile(Http, fileName, hooks);
}

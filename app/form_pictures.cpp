// The window's side of picture loading: pictures are read from the selected
// game's folder.
#include "app/form1.h"
#include "app/picture_control.h"
#include "pictures/load_picture.h"

void TForm1::LoadPicture(const std::string& fileName, PictureControl* pictureControl) {
    ::LoadPicture(GameDir, fileName, *pictureControl);
}

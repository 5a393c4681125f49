#pragma once

#include <string>

#include "pictures/picture_target.h"

// Shows the file gameDir + fileName in control, choosing loaders by the
// case-sensitive pieces ".png", ".jpg", ".bmp" and ".gif" found anywhere in the
// path; each piece found runs its load and the last load that succeeds decides.
// An empty fileName clears the control. Only PNG errors (PngUnit::PngError)
// reach the caller; a failed JPEG, bitmap or GIF load leaves the control as it was.
void LoadPicture(const std::string& gameDir, const std::string& fileName, PictureTarget& control);

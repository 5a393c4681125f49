#pragma once

#include <QImage>

// What picture loading needs of a picture control: it holds one picture,
// which can be cleared or replaced by a bitmap with the same pixels.
class PictureTarget {
public:
    virtual ~PictureTarget() = default;
    virtual void ClearPicture() = 0;
    virtual void SetPicture(const QImage& picture) = 0;
};

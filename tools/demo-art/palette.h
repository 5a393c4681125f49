#pragma once

#include <QImage>

namespace demo_art {

// Reduces an ARGB32 picture to 256 colours chosen for it (median cut), with
// gentle error diffusion so that skies stay smooth without visible grain.
// With `transparentIndex`, colour 0 is fully transparent and takes every
// pixel less than half opaque; the rest stay opaque.
QImage ToIndexed(const QImage& picture, bool transparentIndex);

}  // namespace demo_art

/*
 * Keeps the display depth in one file-local value, 24 until SetDisplayDepth stores another.
 */
#include "pictures/display_depth.h"

namespace {
int displayDepth = 24;
}

void SetDisplayDepth(int bitsPerPixel) {
    displayDepth = bitsPerPixel;
}

int DisplayDepth() {
    return displayDepth;
}

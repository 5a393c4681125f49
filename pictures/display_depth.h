#pragma once

// Bits per pixel of the display (bits per pixel x planes), read once when the
// program starts; 24 until then. At 8 or fewer, JPEG pictures are quantised
// to 236 colours with a colour table.
void SetDisplayDepth(int bitsPerPixel);
int DisplayDepth();

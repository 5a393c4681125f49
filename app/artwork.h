#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

// The pictures, pointers and icon built into the program (artwork/*.bmp).
QImage Artwork(const QString& name);

// 32 x 32 black-and-white pointers: the open hand over the window's
// background (hot spot 8, 1) and the pointing hand with a checkered cuff over
// everything that can be clicked (hot spot 3, 1).
QCursor OpenHandCursor();
QCursor PointingHandCursor();

// The program's icon, 32 x 32 in 16 colours.
QIcon ProgramIcon();

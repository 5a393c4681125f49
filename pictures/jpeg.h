#pragma once

#include <QImage>
#include <optional>
#include <string>

// Decodes a JPEG file at full size. Colour pictures come out 24-bit
// (Format_RGB888); greyscale files, and every file when DisplayDepth() is 8 or
// less, come out quantised by libjpeg to at most 236 colours (Format_Indexed8
// with its colour table). Every failure gives nullopt.
std::optional<QImage> LoadJpegFile(const std::string& path) noexcept;

#pragma once

#include <QImage>
#include <optional>
#include <string>

// Renders the first frame of a GIF file. A frame as large as the logical screen
// comes out as it is: Format_Indexed8 with its own colour table, else the
// global one. A smaller frame is drawn at its place on a white logical screen
// (Format_RGB888). The transparent index is not applied: it shows its table
// colour. A file without frames gives a null QImage. Every failure gives nullopt.
std::optional<QImage> LoadGifFile(const std::string& path) noexcept;

#pragma once

#include <QImage>
#include <optional>
#include <string>

// Loads a picture file with Qt's image reader, in the format named by the
// file's own extension (the text after the last dot of its name, any case),
// never guessed from the content. An extension the reader does not know, and
// every other failure, gives nullopt.
std::optional<QImage> LoadImageFile(const std::string& path) noexcept;

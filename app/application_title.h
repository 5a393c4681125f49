#pragma once

#include <QString>

// The title of the program: its file name cut before the first ".", the first
// letter in upper case and every letter after it in lower case
// ("orvantis" -> "Orvantis", "ORVANTIS.bin" -> "Orvantis").
QString TitleFromFileName(const QString& fileName);

// The title of the running program, from its own file's name.
QString ApplicationTitle();

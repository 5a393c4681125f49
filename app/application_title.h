#pragma once

#include <QString>

// The title of the program: its file name cut before the first ".", the first
// letter kept as it is and every letter after it in lower case
// ("orvantis" -> "orvantis", "ORVANTIS.bin" -> "Orvantis").
QString TitleFromFileName(const QString& fileName);

// The title of the running program, from its own file's name.
QString ApplicationTitle();

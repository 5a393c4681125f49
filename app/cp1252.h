#pragma once

#include <QString>
#include <string>

// The program's texts are single-byte Windows-1252 strings, as the catalogue
// server sends them. They become QString only where Qt draws or shows them.

// Every byte maps to one character; 0x80-0x9F follow Windows-1252, and the five
// bytes it leaves undefined map to the C1 control with the same number.
QString QStringFromCp1252(const std::string& text);

// Characters without a Windows-1252 byte become "?".
std::string Cp1252FromQString(const QString& text);

#pragma once

#include <string>

// The message of the standard error report: the error's text with a "." added
// when its last byte comes after "." in the code order, so a text ending in a
// letter, a digit or an accented letter gets one and "!", ")" or "." do not.
std::string ErrorReportText(const std::string& message);

// Shown for a failure that carries no text of its own.
inline constexpr const char* kUnknownErrorText = "Erro inesperado";

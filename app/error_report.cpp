#include "app/error_report.h"

std::string ErrorReportText(const std::string& message) {
    // Bytes compare unsigned: Windows-1252 letters above 0x7F get the "." as well.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

#pragma once

#include <QColor>
#include <cstdint>

// Colours travel as 0x00BBGGRR values: red in the low byte, blue in the
// third; the high byte is ignored.
inline QColor ColorFromTColor(std::uint32_t tcolor) {
    return QColor(static_cast<int>(tcolor & 0xFF), static_cast<int>((tcolor >> 8) & 0xFF),
                  static_cast<int>((tcolor >> 16) & 0xFF));
}

inline std::uint32_t TColorFromColor(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) |
           (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

// The fixed colours of the window, in the same convention.
namespace tcolors {
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kMaroon = 0x000080;
constexpr std::uint32_t kGray = 0x808080;
constexpr std::uint32_t kPageGray = 0xC6C6C6;     // RGB (198, 198, 198)
constexpr std::uint32_t kPanelGray = 0xB1B1B1;    // RGB (177, 177, 177)
constexpr std::uint32_t kTitleBlue = 0x70482E;    // RGB (46, 72, 112)
constexpr std::uint32_t kGaugeOrange = 0x0080FF;  // RGB (255, 128, 0)
constexpr std::uint32_t kGaugeBlue = 0xFF0000;    // RGB (0, 0, 255)
constexpr std::uint32_t kWindowText = 0x000000;
}  // namespace tcolors

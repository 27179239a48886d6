#pragma once
#include <QColor>
#include <cstdint>

namespace vesk {

// Colours as the settings keep them (0x00BBGGRR) and as Qt draws them.
inline QColor GridQColor(int32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
inline int32_t GridColourValue(const QColor& colour) {
    return colour.red() + colour.green() * 256 + colour.blue() * 65536;
}

}  // namespace vesk

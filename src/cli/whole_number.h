#pragma once
#include <charconv>
#include <string>

namespace vesk {

// A whole number argument of the batch commands: the whole text, nothing
// before or after it, within the range of T.
template <typename T>
bool ParseWhole(const std::string& text, T& value) {
    auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
}

}  // namespace vesk

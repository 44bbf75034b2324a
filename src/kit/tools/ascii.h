#pragma once
// Case-blind comparison of ASCII text: HTTP header names, month and day names. Bytes above 127
// compare as they are.
#include <cctype>
#include <string_view>

namespace kit {

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace kit

/*
 * Formats a span of floats in one pass; an empty span gives an empty text.
 */
#include "kit/tools/string_converter.h"

#include <fmt/format.h>

std::string StringConverter::ToString(std::span<const float> array) {
    std::string out;
    for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) out += ",\t";
        out += fmt::format("{:.2f}", array[i]);
    }
    return out;
}

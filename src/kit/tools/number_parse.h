#pragma once
// Number parsing with invariant rules (ASCII digits, "." as the decimal point, an optional sign,
// surrounding blanks allowed) that reports failure instead of throwing, and splitting at a
// separator that keeps empty parts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

bool ParseInt(std::string_view text, int32_t& out);
bool ParseInt64(std::string_view text, int64_t& out);
bool ParseFloat(std::string_view text, float& out);
// True when the text is one or more ASCII digits and nothing else.
bool IsDigits(std::string_view text);
// Every part between separators, empty ones included; an empty separator gives the whole text.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

}  // namespace kit

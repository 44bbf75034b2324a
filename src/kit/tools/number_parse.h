#pragma once
// Number parsing with invariant rules (ASCII digits, "." as the decimal point, an optional minus)
// that reports failure instead of throwing, and splitting at a separator that keeps empty parts.
// The one parser of the game: tables and the string tools differ only in the text they allow
// around a number.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

enum class NumberText {
    // The text is the number and nothing else (a table cell: " 5" is a fault to report).
    Whole,
    // Blanks (space, tab, CR, LF) around the number and a leading "+" are allowed (texts typed
    // or assembled by people).
    Padded,
};

bool ParseInt(std::string_view text, int32_t& out, NumberText form = NumberText::Padded);
bool ParseInt64(std::string_view text, int64_t& out, NumberText form = NumberText::Padded);
// Finite decimal numbers only ("1.5", "-2", "3e-2"), inside the float range; no "inf" or "nan".
bool ParseFloat(std::string_view text, float& out, NumberText form = NumberText::Padded);
bool ParseDouble(std::string_view text, double& out, NumberText form = NumberText::Padded);
// True when the text is one or more ASCII digits and nothing else.
bool IsDigits(std::string_view text);
// Every part between separators, empty ones included; an empty separator gives the whole text.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

}  // namespace kit

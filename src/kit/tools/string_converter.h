#pragma once
// Lists and float arrays written as one text for logs.
#include <span>
#include <string>
#include <vector>

#include "kit/tools/text_of.h"

class StringConverter {
  public:
    // Each with two decimals, joined by "," and a tab.
    static std::string ToString(std::span<const float> array);
    // The items' text forms on their own lines; items with an empty text form are left out.
    template <class T>
    static std::string ToString(const std::vector<T>& l) {
        std::string out;
        for (const auto& item : l) {
            std::string text = kit::ToText(item);
            if (text.empty()) continue;
            if (!out.empty()) out += "\r\n";
            out += text;
        }
        return out;
    }
    template <class T>
    static std::string ToString(const std::vector<T>* l) {
        return l ? ToString(*l) : std::string("List is null");
    }
};

#pragma once
// std::from_chars for every number type the game parses. The browser build's C++ library has
// only the whole-number overloads, so there floating numbers go through FromCharsPortable, which
// takes the same text as std::from_chars's general format and answers the same way.
#include <charconv>
#include <type_traits>

namespace engine {

std::from_chars_result FromCharsPortable(const char* first, const char* last, double& value);
std::from_chars_result FromCharsPortable(const char* first, const char* last, float& value);

template <class T>
requires std::is_integral_v<T> std::from_chars_result FromChars(const char* first, const char* last,
                                                                T& value, int base = 10) {
    return std::from_chars(first, last, value, base);
}

template <class T>
requires std::is_floating_point_v<T> std::from_chars_result FromChars(const char* first,
                                                                      const char* last, T& value) {
#ifdef __EMSCRIPTEN__
    return FromCharsPortable(first, last, value);
#else
    return std::from_chars(first, last, value);
#endif
}

}  // namespace engine

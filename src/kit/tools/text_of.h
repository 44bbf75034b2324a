/*
 * Overload resolution picks a plain function for common texts, bool, char and the engine's vector
 * and colour types; the template takes other types through compile-time branches. The first branch
 * that fits wins, so their order decides the form of a type that offers several. Pointers and
 * optionals call back into the same overloads for what they hold, so nested ones unwind level by
 * level.
 */
#pragma once
// The text form of a value as the kit writes it into logs and joined lists: strings as they are,
// numbers in their shortest exact form, records through their ToString(), handles and pointers
// through what they point at (an absent one writes nothing).
#include <concepts>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace kit {

template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept Streamable = requires(std::ostream& os, const T& v) {
    os << v;
};

template <class T>
concept PointerLike = requires(const T& p) {
    *p;
    static_cast<bool>(p);
};

template <class T>
std::string ToText(const T& v);

inline std::string ToText(const std::string& v) {
    return v;
}
inline std::string ToText(std::string_view v) {
    return std::string(v);
}
// Null gives an empty text, since building a std::string from a null pointer is undefined.
inline std::string ToText(const char* v) {
    return v ? std::string(v) : std::string();
}
inline std::string ToText(bool v) {
    return v ? "True" : "False";
}
inline std::string ToText(char v) {
    return std::string(1, v);
}
inline std::string ToText(engine::Vec2 v) {
    return fmt::format("({}, {})", v.x, v.y);
}
inline std::string ToText(engine::Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
inline std::string ToText(const engine::Color& c) {
    return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a);
}

template <class T>
std::string ToText(const T& v) {
    using U = std::remove_cvref_t<T>;
    // Must precede the pointer branch, or a mutable char pointer would give just its first
    // character.
    if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        return std::string(std::string_view(v));
    } else if constexpr (std::is_enum_v<U>) {
        return fmt::format("{}", static_cast<std::underlying_type_t<U>>(v));
    } else if constexpr (std::is_arithmetic_v<U>) {
        return fmt::format("{}", v);
    } else if constexpr (HasToString<U>) {
        return std::string(v.ToString());
    } else if constexpr (PointerLike<U>) {
        return v ? ToText(*v) : std::string();
    } else if constexpr (requires {
                             v.has_value();
                             *v;
                         }) {
        // Serves holders without a conversion to bool; std::optional already matches the branch
        // above.
        return v.has_value() ? ToText(*v) : std::string();
    } else if constexpr (Streamable<U>) {
        std::ostringstream s;
        s << v;
        return s.str();
    } else {
        // The condition depends on U, so it fires only for a type that reaches this branch.
        static_assert(sizeof(U) == 0, "this type has no text form: give it a ToString()");
        return {};
    }
}

}  // namespace kit

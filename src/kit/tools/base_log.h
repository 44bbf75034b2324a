#pragma once
// The game's logging front: every line goes to the developer log and, when the settings switch
// it on, into the pool of the latest lines. Lists, arrays and tables are written out as one text
// first. The Print forms write to the developer log only, never to the pool.
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "kit/tools/array2d.h"
#include "kit/tools/text_of.h"

class LogPool {
  public:
    static inline int capacity = 88;
    static LogPool& GetInstance();
    void Push(const std::string& log);
    // Every queued line, oldest first, each followed by a line break.
    std::string GetLog() const;
    const std::deque<std::string>& logQueue() const { return logQueue_; }
    void Clear() { logQueue_.clear(); }

  private:
    std::deque<std::string> logQueue_;
};

namespace kit::log_detail {
template <class T>
struct IsFixedArray : std::false_type {};
template <class T, size_t N>
struct IsFixedArray<std::array<T, N>> : std::true_type {};
template <class T, size_t E>
struct IsFixedArray<std::span<T, E>> : std::true_type {};
template <class T, size_t N>
struct IsFixedArray<T[N]> : std::true_type {};

template <class T>
concept StringLike = std::is_convertible_v<const T&, std::string_view>;

template <class T>
concept StringMap = std::ranges::input_range<T> && requires(const T& m) {
    { m.begin()->first } -> std::convertible_to<std::string_view>;
    { m.begin()->second } -> std::convertible_to<std::string_view>;
};

// A sequence the kit writes item by item (strings are texts, not sequences).
template <class T>
concept Sequence = std::ranges::input_range<T> && !StringLike<T>;
// Arrays (fixed length) end every item with a line break; lists leave the last one bare.
template <class T>
concept ArraySeq = Sequence<T> && IsFixedArray<std::remove_cvref_t<T>>::value &&
    !StringMap<std::ranges::range_value_t<T>>;
template <class T>
concept ListSeq = Sequence<T> && !IsFixedArray<std::remove_cvref_t<T>>::value &&
                  !StringMap<std::ranges::range_value_t<T>>;
template <class T>
concept MapSeq = Sequence<T> && StringMap<std::ranges::range_value_t<T>>;
template <class T>
concept Scalar = !Sequence<T> && !std::is_pointer_v<T>;
}  // namespace kit::log_detail

class BaseLog {
  public:
    static inline const char* kLineBreak = "\r\n";

    static void Log(const std::string& log);
    static void Log(const char* log) { Log(std::string(log ? log : "")); }
    // A value's text form (records through their ToString()).
    template <kit::log_detail::Scalar T>
    static void Log(const T& obj) {
        Log(kit::ToText(obj));
    }
    // A list: every item on its own line (no break after the last).
    template <kit::log_detail::ListSeq L>
    static void Log(const L& l) {
        Log(ListText(l));
    }
    // An absent list logs nothing.
    template <class T>
    static void Log(const std::vector<T>* l) {
        if (l) Log(*l);
    }
    // An array: every item followed by a line break.
    template <kit::log_detail::ArraySeq A>
    static void Log(const A& array) {
        Log(ArrayText(array));
    }
    template <class T>
    static void Log(const Array2D<T>& array) {
        Log(Array2DText(array));
    }
    // Untyped items, each followed by ","; nested: every item is a list of its own, one per line.
    template <kit::log_detail::Sequence L>
    static void Log(const L& al, bool bNesting) {
        Log(NestedText(al, bNesting));
    }
    // Maps numbered from 0: "0 - key : value , ...".
    template <kit::log_detail::MapSeq D>
    static void Log(const D& dicArr) {
        Log(MapsText(dicArr));
    }

    static void Print(const std::string& op);
    static void Print(const char* op) { Print(std::string(op ? op : "")); }
    template <kit::log_detail::Scalar T>
    static void Print(const T& op) {
        Print(kit::ToText(op));
    }
    // Strings, each preceded by " , ".
    static void Print(std::initializer_list<std::string> strs);
    static void Print(const std::vector<std::string>& strs);
    // Items joined by ",".
    template <kit::log_detail::ArraySeq A>
    static void Print(const A& array) {
        std::string out;
        bool first = true;
        for (const auto& item : array) {
            if (!first) out += ",";
            first = false;
            out += ItemText(item);
        }
        Print(out);
    }
    template <class T>
    static void Print(const Array2D<T>& array) {
        Print(Array2DText(array));
    }
    // Level 1: every item followed by " , "; level 2: the items of every inner list so; else an
    // empty line.
    template <kit::log_detail::Sequence L>
    static void Print(const L& list, int level) {
        std::string out;
        if (level == 1) {
            for (const auto& item : list)
                out += ItemText(item) + " , ";
        } else if (level == 2) {
            for (const auto& inner : list) {
                if constexpr (kit::log_detail::Sequence<std::ranges::range_value_t<L>>) {
                    for (const auto& item : inner)
                        out += ItemText(item) + " , ";
                } else {
                    out += ItemText(inner) + " , ";
                }
            }
        }
        Print(out);
    }
    // The nodes' anchored positions as source text, ready to paste into an initialiser.
    template <kit::log_detail::Sequence L>
    static void PrintAnchoredPosition(const L& objs) {
        std::string out = std::string("{") + kLineBreak;
        for (const auto& obj : objs) {
            if (!obj) {
                out += std::string("    // absent node") + kLineBreak;
                continue;
            }
            out += fmt::format("    engine::Vec2({:.1f}f, {:.1f}f),", obj->anchoredPosition.x,
                               obj->anchoredPosition.y) +
                   kLineBreak;
        }
        Print(out + "}");
    }

    // Whether the pool takes lines: answered by the settings component while it exists
    // (unset: no settings in the scene, nothing is pooled).
    static inline std::function<bool()> poolSwitch;

    template <class T>
    static std::string TextOf(const T& v) {
        return kit::ToText(v);
    }

    // A value's text form; a sequence as its items joined by ",".
    template <class T>
    static std::string ItemText(const T& item) {
        if constexpr (kit::log_detail::Sequence<T>) {
            std::string out;
            bool first = true;
            for (const auto& inner : item) {
                if (!first) out += ",";
                first = false;
                out += ItemText(inner);
            }
            return out;
        } else {
            return kit::ToText(item);
        }
    }
    template <class L>
    static std::string ListText(const L& l) {
        std::string out;
        bool first = true;
        for (const auto& item : l) {
            if (!first) out += kLineBreak;
            first = false;
            out += ItemText(item);
        }
        return out;
    }
    template <class A>
    static std::string ArrayText(const A& array) {
        std::string out;
        for (const auto& item : array)
            out += ItemText(item) + kLineBreak;
        return out;
    }
    template <class T>
    static std::string Array2DText(const Array2D<T>& array) {
        std::string out;
        for (int32_t j = 0; j < array.GetLength(1); ++j) {
            for (int32_t i = 0; i < array.GetLength(0); ++i)
                out += ItemText(array(i, j)) + " , ";
            out += kLineBreak;
        }
        return out;
    }
    template <class L>
    static std::string NestedText(const L& al, bool bNesting) {
        std::string out;
        for (const auto& item : al) {
            if (!bNesting) {
                out += ItemText(item) + ",";
                continue;
            }
            // An item that is no list under nesting reads as a list of one.
            if constexpr (kit::log_detail::Sequence<std::remove_cvref_t<decltype(item)>>) {
                for (const auto& inner : item)
                    out += ItemText(inner) + ",";
            } else {
                out += ItemText(item) + ",";
            }
            out += kLineBreak;
        }
        return out;
    }
    template <class D>
    static std::string MapsText(const D& dicArr) {
        std::string out;
        int index = 0;
        for (const auto& dic : dicArr) {
            out += fmt::format("{} - ", index++);
            for (const auto& [key, value] : dic)
                out += std::string(std::string_view(key)) + " : " +
                       std::string(std::string_view(value)) + " , ";
            out += kLineBreak;
        }
        return out;
    }
};

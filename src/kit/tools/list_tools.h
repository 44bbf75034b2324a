/*
 * Static helpers that mostly change the caller's vector in place and often return the same
 * reference for chaining, while the copying ones build a new vector. Indices are int32_t, and the
 * moves and exchanges by index go through one range check, so a bad index changes nothing. The
 * sorts share one rule: the comparison answers whether two neighbours must be exchanged, not
 * whether the first is less. Text forms are all built by one joining routine.
 */
#pragma once
// Operations on lists (std::vector): copies, membership by the element's own equality
// (identity for records held through pointers), ordering by a caller's comparison, shuffles,
// element moves and text forms for logs.
#include <cstdint>
#include <functional>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "kit/tools/pack.h"
#include "kit/tools/text_of.h"

class ListTools {
  public:
    // True when front belongs after behind (the two neighbours must be exchanged).
    template <class T>
    using SortCompareFunc = std::function<bool(const T& front, const T& behind)>;

    // A linear search with the element's ==, so pointers match by address and not by the record
    // they point to.
    template <class T>
    static bool isIn(const T& element, const std::vector<T>& list) {
        for (const auto& item : list)
            if (item == element) return true;
        return false;
    }
    // Copies the vector only: elements that are shared pointers still refer to the same records.
    // CloneListData is the one that separates them.
    template <class T>
    static std::vector<T> CopyList(const std::vector<T>& list) {
        return list;
    }
    // The items themselves are copied (through PackList), so nothing is shared.
    template <class T>
    static std::vector<T> CloneListData(const std::vector<T>& list) {
        // PackList takes its vector by value, so the list is copied once plainly and then deeply.
        // T must therefore be copy-constructible, which rules out unique_ptr elements.
        return kit::DeepCopy(PackList<T>(list)).content;
    }
    template <class T>
    static std::vector<T>& AddListToAnother(const std::vector<T>& from, std::vector<T>& to) {
        // Inserting a vector's own range into itself is not allowed, as growth invalidates the
        // source iterators; appending a list to itself goes through a copy.
        if (&from == &to) {
            std::vector<T> copy = from;
            to.insert(to.end(), copy.begin(), copy.end());
        } else {
            to.insert(to.end(), from.begin(), from.end());
        }
        return to;
    }
    template <std::ranges::input_range A, class T>
    static std::vector<T>& AddArrayToList(const A& from, std::vector<T>& to) {
        for (const auto& item : from)
            to.push_back(item);
        return to;
    }
    // Items of aList absent from bList, in order, duplicates kept.
    template <class T>
    static std::vector<T> MinusList(const std::vector<T>& aList, const std::vector<T>& bList) {
        // Each item is searched for in the whole of bList, so the cost is the product of the two
        // lengths. {1,2,2,3} minus {3} gives {1,2,2}.
        std::vector<T> out;
        for (const auto& item : aList)
            if (!isIn(item, bList)) out.push_back(item);
        return out;
    }
    template <class T>
    static void SwapElement(std::vector<T>& list, int32_t index01, int32_t index02) {
        // Either index out of range leaves the list untouched, with no log line.
        if (!InRange(list, index01) || !InRange(list, index02)) return;
        std::swap(list[static_cast<size_t>(index01)], list[static_cast<size_t>(index02)]);
    }
    // Exchanges the element with its neighbour nearer the start. False means nothing moved: the
    // element is already first or the index is out of range.
    template <class T>
    static bool ElementMoveForward(std::vector<T>& list, int32_t index) {
        if (index < 1 || !InRange(list, index)) return false;
        SwapElement(list, index, index - 1);
        return true;
    }
    template <class T>
    static bool ElementMoveBehind(std::vector<T>& list, int32_t index) {
        // The index needs its own check, since -1 would pass the range test as index + 1 = 0. The
        // last element has no neighbour behind it and gives false.
        if (index < 0 || !InRange(list, index + 1)) return false;
        SwapElement(list, index, index + 1);
        return true;
    }
    // `amount` exchanges of two independent random indices, in place.
    template <class T>
    static std::vector<T>& DisarrangeList(std::vector<T>& list, int32_t amount) {
        if (list.empty()) return list;
        int32_t n = Count(list);
        // The two indices may be equal, and that turn then changes nothing. A zero or negative
        // amount leaves the order as it was.
        for (int32_t i = 0; i < amount; ++i) {
            int32_t a = engine::Random::Range(0, n);
            int32_t b = engine::Random::Range(0, n);
            SwapElement(list, a, b);
        }
        return list;
    }
    // An absent list gives nothing.
    template <class T>
    static std::vector<T>* DisarrangeList(std::vector<T>* list, int32_t amount) {
        if (!list) return nullptr;
        return &DisarrangeList(*list, amount);
    }
    // A uniform shuffle in place.
    template <class T>
    static std::vector<T>& ShuffleList(std::vector<T>& list) {
        std::vector<T> drawn;
        drawn.reserve(list.size());
        // Each turn moves one randomly chosen remaining item to the result and closes the gap, so
        // the range of the next draw shrinks by one. The erase shifts the later items, which makes
        // the cost quadratic in the length.
        while (!list.empty()) {
            int32_t index = engine::Random::Range(0, Count(list));
            drawn.push_back(std::move(list[static_cast<size_t>(index)]));
            list.erase(list.begin() + index);
        }
        list = std::move(drawn);
        return list;
    }
    template <class T, class... More>
    static std::vector<T> SumList(const std::vector<T>& first, const More&... more) {
        // The first list is copied, so no argument is changed; the others follow in the order
        // given.
        std::vector<T> out = first;
        (out.insert(out.end(), more.begin(), more.end()), ...);
        return out;
    }
    // A stable exchange sort in place.
    template <class T>
    static void SortList(std::vector<T>& list,
                         const std::type_identity_t<SortCompareFunc<T>>& compareFunc) {
        // After each pass the last unsettled place holds its final item, so the next pass stops
        // one earlier. With "front > behind", {3,1,2} becomes {1,3,2} and then {1,2,3} in the
        // first pass. The comparison must be false for equal items: with ">=" they would be
        // exchanged and stability lost.
        int32_t n = Count(list);
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = 0; j <= n - 2 - i; ++j)
                if (compareFunc(list[size_t(j)], list[size_t(j + 1)]))
                    std::swap(list[size_t(j)], list[size_t(j + 1)]);
    }
    // Sorts `list` by the order of `compareList`, exchanging in both. Lists of different
    // lengths are refused with a log line (the exchanges would run past the shorter one).
    template <class C, class T>
    static void SortList(std::vector<C>& compareList, std::vector<T>& list,
                         const std::type_identity_t<SortCompareFunc<C>>& compareFunc) {
        if (compareList.size() != list.size()) {
            engine::Log::Warning("SortList: 比较列表与数据列表长度不同，不排序");
            return;
        }
        int32_t n = Count(compareList);
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = 0; j <= n - 2 - i; ++j)
                if (compareFunc(compareList[size_t(j)], compareList[size_t(j + 1)])) {
                    // Both lists take the same exchange, so items that shared an index before the
                    // sort still share one after it.
                    std::swap(compareList[size_t(j)], compareList[size_t(j + 1)]);
                    std::swap(list[size_t(j)], list[size_t(j + 1)]);
                }
    }
    // The same exchange rule, passes running from the end.
    template <class T>
    static void ReverseSortList(std::vector<T>& list,
                                const std::type_identity_t<SortCompareFunc<T>>& compareFunc) {
        // Only the direction of the passes is reversed, not the resulting order: each pass carries
        // the item that belongs first to index i. With "front > behind" this also gives ascending
        // order.
        int32_t n = Count(list);
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = n - 1; j >= i + 1; --j)
                if (compareFunc(list[size_t(j - 1)], list[size_t(j)]))
                    std::swap(list[size_t(j - 1)], list[size_t(j)]);
    }
    template <std::ranges::input_range L>
    static std::string toString(const L& list) {
        return Join(list, ",");
    }
    // One item per line, with CR LF between items and none after the last.
    template <std::ranges::input_range L>
    static std::string toString_For_Tabulation(const L& list) {
        return Join(list, "\r\n");
    }

    template <std::ranges::input_range L>
    static std::string Join(const L& list, const std::string& separator) {
        std::string out;
        // A flag rather than a test for empty output, because a first item whose text is empty
        // must still be followed by a separator.
        bool first = true;
        for (const auto& item : list) {
            if (!first) out += separator;
            first = false;
            out += kit::ToText(item);
        }
        return out;
    }

  private:
    template <class T>
    static int32_t Count(const std::vector<T>& list) {
        return static_cast<int32_t>(list.size());
    }
    // The lower bound is tested before any caller casts the index to size_t, where a negative
    // value would turn huge.
    template <class T>
    static bool InRange(const std::vector<T>& list, int32_t index) {
        return index >= 0 && index < Count(list);
    }
};

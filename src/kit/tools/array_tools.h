#pragma once
// Operations on arrays (std::span over any contiguous storage, or the containers themselves):
// sums, membership, copies, removal and the exchange sorts of ListTools.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "kit/tools/list_tools.h"

class ArrayTools {
  public:
    template <class T>
    using SortCompareFunc = std::function<bool(const T& front, const T& behind)>;

    static float SumArray(std::span<const float> array) {
        float sum = 0;
        for (float v : array)
            sum += v;
        return sum;
    }
    template <class T, class A>
    static bool isIn(const T& element, const A& array) {
        return GetIndex(element, array) >= 0;
    }
    // The first index holding the element, or -1.
    template <class T, class A>
    static int32_t GetIndex(const T& element, const A& array) {
        int32_t i = 0;
        for (const auto& item : array) {
            if (item == element) return i;
            ++i;
        }
        return -1;
    }
    template <class A>
    static auto CopyArray(const A& array) {
        using T = std::remove_cvref_t<decltype(*std::begin(array))>;
        return std::vector<T>(std::begin(array), std::end(array));
    }
    template <class A>
    static auto ToList(const A& array) {
        return CopyArray(array);
    }
    // A copy without the item at `index`; an index outside the array is logged and the copy
    // comes back whole.
    template <class A>
    static auto RemoveAtArray(const A& array, int32_t index) {
        auto out = CopyArray(array);
        if (index < 0 || index >= static_cast<int32_t>(out.size())) {
            engine::Log::Warning("RemoveAtArray: 下标 " + std::to_string(index) + " 超出数组范围");
            return out;
        }
        out.erase(out.begin() + index);
        return out;
    }
    template <class T>
    static void SortArray(std::vector<T>& array,
                          const std::type_identity_t<SortCompareFunc<T>>& compareFunc) {
        ListTools::SortList(array, compareFunc);
    }
    template <class C, class T>
    static void SortArray(std::vector<C>& compareArray, std::vector<T>& array,
                          const std::type_identity_t<SortCompareFunc<C>>& compareFunc) {
        ListTools::SortList(compareArray, array, compareFunc);
    }
    template <class T>
    static void ReverseSortArray(std::vector<T>& array,
                                 const std::type_identity_t<SortCompareFunc<T>>& compareFunc) {
        ListTools::ReverseSortList(array, compareFunc);
    }
    template <class A>
    static std::string toString(const A& array) {
        return ListTools::toString(array);
    }
};

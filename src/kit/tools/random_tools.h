#pragma once
// The one place the game draws random choices: uniform and weighted picks from lists and
// arrays, several picks with or without repetition, random offsets and positions. Every draw
// goes through engine::Random: integers in [min, max), floats in [min, max].
//
// Lists are std::vector taken by non-const reference where an operation consumes them; any other
// sequence (a const vector, std::array, std::span) is read as an array and left untouched.
// Weighted picks take elements with a GetProbability() (IGetProbability), held by value or
// through a pointer or handle.
#include <concepts>
#include <cstdint>
#include <ranges>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "kit/tools/i_get_probability.h"
#include "kit/tools/list_tools.h"

namespace kit {
template <class T>
concept Weighted = requires(const T& e) {
    { e.GetProbability() } -> std::convertible_to<float>;
};
template <class T>
concept WeightedHandle = requires(const T& e) {
    { (*e).GetProbability() } -> std::convertible_to<float>;
    static_cast<bool>(e);
};
template <class T>
concept HasWeight = Weighted<T> || WeightedHandle<T>;

template <HasWeight T>
float WeightOf(const T& e) {
    if constexpr (Weighted<T>)
        return e.GetProbability();
    else
        return e ? static_cast<float>((*e).GetProbability()) : 0.f;
}
}  // namespace kit

class RandomTools {
  public:
    static inline const char* kByRateFailed =
        "RandomGetElement_"
        "ByRate：异常，未能随机取得列表元素，速查。（可能原因：传入的列表为空，里面根本没有任何元素"
        "）";

    // ---- uniform picks
    // The type's default when empty.
    template <std::ranges::random_access_range L>
    static std::ranges::range_value_t<L> RandomGetElement(const L& list) {
        auto n = static_cast<int32_t>(std::ranges::size(list));
        if (n == 0) return {};
        return list[static_cast<size_t>(engine::Random::Range(0, n))];
    }
    // `amount` distinct places drawn from the list, which loses them; all of it (a deep copy)
    // when amount reaches its count.
    template <class T>
    static std::vector<T> RandomSelectElement(std::vector<T>& list, int32_t amount) {
        if (amount >= static_cast<int32_t>(list.size())) return ListTools::CloneListData(list);
        std::vector<T> out;
        while (static_cast<int32_t>(out.size()) < amount) {
            int32_t index = engine::Random::Range(0, static_cast<int32_t>(list.size()));
            out.push_back(list[static_cast<size_t>(index)]);
            list.erase(list.begin() + index);
        }
        return out;
    }
    // The array form: works on a fresh list, the array is untouched.
    template <std::ranges::input_range A>
    static auto RandomSelectElement(const A& array, int32_t amount) {
        std::vector<std::ranges::range_value_t<A>> list(std::ranges::begin(array),
                                                        std::ranges::end(array));
        return RandomSelectElement(list, amount);
    }
    // Uniform picks without repetition from a working copy; every element, in order, when
    // amount reaches the count. The input is untouched.
    template <std::ranges::input_range L>
    static auto RandomSelectElement_NoRepeated(const L& list, int32_t amount) {
        using T = std::ranges::range_value_t<L>;
        std::vector<T> work(std::ranges::begin(list), std::ranges::end(list));
        if (amount >= static_cast<int32_t>(work.size())) return work;
        std::vector<T> out;
        for (int32_t i = 0; i < amount; ++i) {
            int32_t index = engine::Random::Range(0, static_cast<int32_t>(work.size()));
            out.push_back(work[static_cast<size_t>(index)]);
            // Removing the drawn place: an element listed twice keeps its other entry and may
            // come up again.
            work.erase(work.begin() + index);
        }
        return out;
    }

    // ---- weighted picks
    // The place a draw r in [0, total] lands on: the first element whose range [a, a + weight]
    // holds it (shared bounds go to the earlier element); -1 when there is none.
    template <class L>
    static int32_t IndexForDraw(const L& list, float r) {
        float a = 0;
        int32_t i = 0;
        for (const auto& e : list) {
            float b = a + kit::WeightOf(e);
            if (a <= r && r <= b) return i;
            a = b;
            ++i;
        }
        return -1;
    }
    template <class L>
    static float TotalWeight(const L& list) {
        float total = 0;
        for (const auto& e : list)
            total += kit::WeightOf(e);
        return total;
    }
    // The default value (and a log line) when nothing can be picked.
    template <std::ranges::random_access_range L>
    requires kit::HasWeight<std::ranges::range_value_t<L>>
    static std::ranges::range_value_t<L> RandomGetElement_ByRate(const L& list) {
        int32_t index = PickIndexByRate(list);
        if (index < 0) return {};
        return list[static_cast<size_t>(index)];
    }
    // `amount` weighted picks on the unchanged list: repetitions possible.
    template <std::ranges::random_access_range L>
    requires kit::HasWeight<std::ranges::range_value_t<L>>
    static auto RandomSelectElement_ByRate(const L& list, int32_t amount) {
        std::vector<std::ranges::range_value_t<L>> out;
        for (int32_t i = 0; i < amount; ++i)
            out.push_back(RandomGetElement_ByRate(list));
        return out;
    }
    // Weighted picks without repetition from a working copy; every element, in order, when
    // amount reaches the count. The input is untouched.
    template <std::ranges::input_range L>
    requires kit::HasWeight<std::ranges::range_value_t<L>>
    static auto RandomSelectElement_ByRate_NoRepeated(const L& list, int32_t amount) {
        using T = std::ranges::range_value_t<L>;
        std::vector<T> work(std::ranges::begin(list), std::ranges::end(list));
        if (amount >= static_cast<int32_t>(work.size())) return work;
        std::vector<T> out;
        for (int32_t i = 0; i < amount; ++i) {
            int32_t index = PickIndexByRate(work);
            if (index < 0) break;
            out.push_back(work[static_cast<size_t>(index)]);
            work.erase(work.begin() + index);
        }
        return out;
    }

    // ---- offsets and positions (x is drawn before y)
    static float RandomFloatByOffset(float ori, float offset);
    static engine::Vec2 RandomVector2ByOffset(engine::Vec2 position, engine::Vec2 offset);
    // A point in the rectangle's own pivot-relative space (its x and y are not used).
    static engine::Vec2 RandomGetPosition_By_RectAndPivot(const engine::Rect& rect,
                                                          engine::Vec2 pivot);
    // A random local position inside the container.
    static engine::Vec2 RandomGetPosition_By_Container(const engine::Node* container);
    static engine::Vec2 RandomGetPosition_By_Rect(const engine::Rect& rect);
    // A point of the axis-aligned square of half-side `radius` (not a disc).
    static engine::Vec2 RandomGetPosition_By_Center_And_Radius(engine::Vec2 center, float radius);
    static engine::Vec2 RandomGetPosition_By_LeftBottom_And_RightTop(engine::Vec2 leftBottom,
                                                                     engine::Vec2 rightTop);

  private:
    template <class L>
    static int32_t PickIndexByRate(const L& list) {
        float total = TotalWeight(list);
        float r = engine::Random::Range(0.f, total);
        int32_t index = IndexForDraw(list, r);
        // Straight to the developer log: this line must never enter the log pool.
        if (index < 0) engine::Log::Debug(kByRateFailed);
        return index;
    }
};

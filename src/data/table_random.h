#pragma once
// The random picks the tables make, with the kit's rules for uniform and weighted choices (the
// same draws in the same order), kept here so the tables stand on the engine's random source
// alone.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace table_random {

// Empty: the element type's default. Else the element at integer draw [0, count).
template <class T>
T RandomGetElement(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[engine::Random::Range(0, static_cast<int32_t>(list.size()))];
}

// r = float draw [0, total weight]; the first element whose [a, a + weight] holds r.
template <class T>
T RandomGetElement_ByRate(const std::vector<T>& list) {
    float total = 0;
    for (const auto& e : list)
        total += e.GetProbability();
    float r = engine::Random::Range(0.f, total);
    float a = 0;
    for (const auto& e : list) {
        float b = a + e.GetProbability();
        if (a <= r && r <= b) return e;
        a = b;
    }
    engine::Log::Debug(
        "RandomGetElement_ByRate：异常，未能随机取得列表元素，速查。（可能原因：传入的列表为空，"
        "里面根本没有任何元素）");
    return T{};
}

// `amount` different elements; the list as it is when it holds `amount` or fewer.
template <class T, class Pick>
std::vector<T> SelectNoRepeated(const std::vector<T>& list, int32_t amount, Pick pick) {
    if (amount >= static_cast<int32_t>(list.size())) return list;
    std::vector<T> pool = list, out;
    for (int32_t i = 0; i < amount; ++i) {
        T e = pick(pool);
        out.push_back(e);
        auto it = std::find(pool.begin(), pool.end(), e);
        if (it != pool.end()) pool.erase(it);
    }
    return out;
}

template <class T>
std::vector<T> RandomSelectElement_ByRate_NoRepeated(const std::vector<T>& list, int32_t amount) {
    return SelectNoRepeated(list, amount,
                            [](const std::vector<T>& l) { return RandomGetElement_ByRate(l); });
}

template <class T>
std::vector<T> RandomSelectElement_NoRepeated(const std::vector<T>& list, int32_t amount) {
    return SelectNoRepeated(list, amount,
                            [](const std::vector<T>& l) { return RandomGetElement(l); });
}

}  // namespace table_random

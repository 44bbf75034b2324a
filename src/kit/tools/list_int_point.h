#pragma once
// A list of integer points with safe reads at the ends: an empty list reads (0, 0) rather than
// failing, and an index out of range reads (0, 0) and writes nothing.
#include <cstdint>
#include <ranges>
#include <vector>

#include "kit/tools/int_point.h"

class List_IntPoint {
  public:
    std::vector<IntPoint> list;

    List_IntPoint() = default;
    template <std::ranges::input_range R>
    explicit List_IntPoint(const R& items)
        : list(std::ranges::begin(items), std::ranges::end(items)) {}

    IntPoint operator[](int32_t index) const {
        return InRange(index) ? list[static_cast<size_t>(index)] : IntPoint{};
    }
    void Set(int32_t index, IntPoint value) {
        if (InRange(index)) list[static_cast<size_t>(index)] = value;
    }
    IntPoint FirstElement() const { return (*this)[0]; }
    IntPoint LastElement() const { return list.empty() ? IntPoint{} : list.back(); }

  private:
    bool InRange(int32_t index) const {
        return index >= 0 && static_cast<size_t>(index) < list.size();
    }
};

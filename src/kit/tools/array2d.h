#pragma once
// A rectangular two-dimensional array: GetLength(0) items along the first dimension times
// GetLength(1) along the second, stored in one block.
#include <cstdint>
#include <vector>

template <class T>
class Array2D {
  public:
    Array2D() = default;
    Array2D(int32_t length0, int32_t length1, const T& fill = T{})
        : length0_(length0 < 0 ? 0 : length0),
          length1_(length1 < 0 ? 0 : length1),
          data_(static_cast<size_t>(length0_) * static_cast<size_t>(length1_), fill) {}

    int32_t GetLength(int32_t dimension) const { return dimension == 0 ? length0_ : length1_; }
    T& operator()(int32_t i, int32_t j) { return data_[Index(i, j)]; }
    const T& operator()(int32_t i, int32_t j) const { return data_[Index(i, j)]; }
    bool operator==(const Array2D&) const = default;

  private:
    size_t Index(int32_t i, int32_t j) const {
        return static_cast<size_t>(i) * static_cast<size_t>(length1_) + static_cast<size_t>(j);
    }
    int32_t length0_ = 0, length1_ = 0;
    std::vector<T> data_;
};

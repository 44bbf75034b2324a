#pragma once
// A uniform grid of points over a rectangle: each entry is a point with a payload, sorted into
// square cells so that a range query visits only the cells it overlaps. Points outside the
// rectangle go into the nearest edge cell, so every point is found; the queries test the exact
// positions, so the answers equal those of a scan over every entry. Rebuilding reuses its
// storage: no allocation once it has seen its largest crowd.
//
// The map's grid holds handles, not pointers: a role destroyed after the grid was built is
// skipped by every query, so a grid kept past a death never hands out a dead role.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class RoleController;

template <class Payload>
class SpatialGrid {
  public:
    struct Entry {
        engine::Vec2 position;
        Payload role{};
    };

    void Add(engine::Vec2 position, Payload role) {
        pending_.push_back({position, std::move(role)});
    }

    // Calls fn(entry) for every entry with min <= position <= max on both axes.
    template <class Fn>
    void ForEachInRect(engine::Vec2 min, engine::Vec2 max, Fn&& fn) const {
        if (cols_ <= 0 || rows_ <= 0 || !(min.x <= max.x) || !(min.y <= max.y)) return;
        const int32_t c0 = Col(min.x), c1 = Col(max.x), r0 = Row(min.y), r1 = Row(max.y);
        for (int32_t r = r0; r <= r1; ++r)
            for (int32_t c = c0; c <= c1; ++c) {
                const int32_t cell = r * cols_ + c;
                for (uint32_t i = starts_[cell]; i < starts_[cell + 1]; ++i) {
                    const Entry& e = sorted_[i];
                    if constexpr (std::is_base_of_v<engine::RefBase, Payload>)
                        if (!e.role.RawObject()) continue;  // destroyed since the build
                    if (e.position.x >= min.x && e.position.x <= max.x && e.position.y >= min.y &&
                        e.position.y <= max.y)
                        fn(e);
                }
            }
    }
    // Calls fn(entry) for every entry within `radius` of `center` (boundary included).
    template <class Fn>
    void ForEachInRadius(engine::Vec2 center, float radius, Fn&& fn) const {
        const float r2 = radius * radius;
        ForEachInRect(center - engine::Vec2{radius, radius}, center + engine::Vec2{radius, radius},
                      [&](const Entry& e) {
                          if ((e.position - center).SqrLength() <= r2) fn(e);
                      });
    }
    size_t size() const { return sorted_.size(); }

    // Covers `bounds` (lower-left corner and size) with cells of `cellSize`.
    void Reset(engine::Rect bounds, float cellSize) {
        bounds_ = bounds;
        cellSize_ = cellSize > 1 ? cellSize : 1;
        cols_ = std::max(1, static_cast<int32_t>(std::ceil(bounds.width / cellSize_)));
        rows_ = std::max(1, static_cast<int32_t>(std::ceil(bounds.height / cellSize_)));
        starts_.assign(static_cast<size_t>(cols_ * rows_ + 1), 0);
        Clear();
    }
    void Clear() {
        pending_.clear();
        sorted_.clear();
        std::fill(starts_.begin(), starts_.end(), 0u);
    }
    // Sorts the added entries into their cells; queries see the entries added before it.
    void Build() {
        // A counting sort: cell sizes, prefix sums, then each entry into its slot. Stable, so
        // entries of one cell keep the order they were added in.
        const size_t cells = static_cast<size_t>(cols_) * static_cast<size_t>(rows_);
        std::fill(starts_.begin(), starts_.end(), 0u);
        cellOf_.resize(pending_.size());
        for (size_t i = 0; i < pending_.size(); ++i) {
            uint32_t cell = static_cast<uint32_t>(Row(pending_[i].position.y) * cols_ +
                                                  Col(pending_[i].position.x));
            cellOf_[i] = cell;
            ++starts_[cell + 1];
        }
        for (size_t c = 0; c < cells; ++c)
            starts_[c + 1] += starts_[c];
        sorted_.resize(pending_.size());
        // starts_[c] is the next free slot of cell c while filling; shifted back afterwards.
        for (size_t i = 0; i < pending_.size(); ++i)
            sorted_[starts_[cellOf_[i]]++] = pending_[i];
        for (size_t c = cells; c > 0; --c)
            starts_[c] = starts_[c - 1];
        starts_[0] = 0;
        pending_.clear();
    }

  private:
    int32_t Col(float x) const {
        float f = (x - bounds_.x) / cellSize_;
        if (!(f > 0)) return 0;  // also a position that is not a number
        return std::min(cols_ - 1, static_cast<int32_t>(std::min(f, 1e9f)));
    }
    int32_t Row(float y) const {
        float f = (y - bounds_.y) / cellSize_;
        if (!(f > 0)) return 0;
        return std::min(rows_ - 1, static_cast<int32_t>(std::min(f, 1e9f)));
    }

    engine::Rect bounds_;
    float cellSize_ = 1;
    int32_t cols_ = 0, rows_ = 0;
    std::vector<Entry> pending_, sorted_;
    std::vector<uint32_t> starts_, cellOf_;
};

using RoleSpatialGrid = SpatialGrid<engine::Ref<RoleController>>;

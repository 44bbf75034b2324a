#pragma once
// A uniform grid of points over a rectangle: each entry is a point with a payload, sorted into
// square cells so that a range query visits only the cells it overlaps. Points outside the
// rectangle go into the nearest edge cell, so every point is found; the queries test the exact
// positions, so the answers equal those of a scan over every entry. Rebuilding reuses its
// storage: no allocation once it has seen its largest crowd.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

class RoleController;

class RoleSpatialGrid {
  public:
    struct Entry {
        engine::Vec2 position;
        RoleController* role = nullptr;
    };

    // Covers `bounds` (lower-left corner and size) with cells of `cellSize`.
    void Reset(engine::Rect bounds, float cellSize);
    void Clear();
    void Add(engine::Vec2 position, RoleController* role);
    // Sorts the added entries into their cells; queries see the entries added before it.
    void Build();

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

  private:
    int32_t Col(float x) const;
    int32_t Row(float y) const;

    engine::Rect bounds_;
    float cellSize_ = 1;
    int32_t cols_ = 0, rows_ = 0;
    std::vector<Entry> pending_, sorted_;
    std::vector<uint32_t> starts_, cellOf_;
};

#include "map/role_spatial_grid.h"

#include <algorithm>
#include <cmath>

void RoleSpatialGrid::Reset(engine::Rect bounds, float cellSize) {
    bounds_ = bounds;
    cellSize_ = cellSize > 1 ? cellSize : 1;
    cols_ = std::max(1, static_cast<int32_t>(std::ceil(bounds.width / cellSize_)));
    rows_ = std::max(1, static_cast<int32_t>(std::ceil(bounds.height / cellSize_)));
    starts_.assign(static_cast<size_t>(cols_ * rows_ + 1), 0);
    Clear();
}

void RoleSpatialGrid::Clear() {
    pending_.clear();
    sorted_.clear();
    std::fill(starts_.begin(), starts_.end(), 0u);
}

void RoleSpatialGrid::Add(engine::Vec2 position, RoleController* role) {
    pending_.push_back({position, role});
}

int32_t RoleSpatialGrid::Col(float x) const {
    float f = (x - bounds_.x) / cellSize_;
    if (!(f > 0)) return 0;  // also a position that is not a number
    return std::min(cols_ - 1, static_cast<int32_t>(std::min(f, 1e9f)));
}

int32_t RoleSpatialGrid::Row(float y) const {
    float f = (y - bounds_.y) / cellSize_;
    if (!(f > 0)) return 0;
    return std::min(rows_ - 1, static_cast<int32_t>(std::min(f, 1e9f)));
}

void RoleSpatialGrid::Build() {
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

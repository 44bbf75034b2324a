/*
 * Tracks the fingers now down in a flat list searched linearly; ids start at 1, so 0 is free to
 * mean not found.
 */
#include "engine/input/touch_ids.h"

#include <algorithm>

namespace engine {

int32_t TouchIds::Acquire(int64_t touchId, int64_t fingerId) {
    if (int32_t id = Find(touchId, fingerId)) return id;
    int32_t id = 1;
    // With ids 1 and 3 held, 1 is taken and the search stops at 2.
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.id == id; }))
        ++id;
    fingers_.push_back({touchId, fingerId, id});
    return id;
}

int32_t TouchIds::Find(int64_t touchId, int64_t fingerId) const {
    for (auto& f : fingers_)
        if (f.touchId == touchId && f.fingerId == fingerId) return f.id;
    return 0;
}

void TouchIds::Release(int64_t touchId, int64_t fingerId) {
    std::erase_if(fingers_,
                  [&](auto& f) { return f.touchId == touchId && f.fingerId == fingerId; });
}

}  // namespace engine

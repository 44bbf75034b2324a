#pragma once
// Small stable pointer ids for fingers: a finger keeps its id while it touches, and a landing
// finger takes the lowest id >= 1 not in use (so one finger at a time is always 1).
#include <cstdint>
#include <vector>

namespace engine {

class TouchIds {
  public:
    // The id of a finger that just landed (the one it already has, if its lift was lost).
    int32_t Acquire(int64_t touchId, int64_t fingerId);
    // The id of a finger that is down, or 0.
    int32_t Find(int64_t touchId, int64_t fingerId) const;
    void Release(int64_t touchId, int64_t fingerId);
    void Clear() { fingers_.clear(); }

  private:
    struct Finger {
        int64_t touchId, fingerId;
        int32_t id;
    };
    std::vector<Finger> fingers_;
};

}  // namespace engine

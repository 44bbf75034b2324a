#pragma once
// A brush trail behind a moving node: remembers the node's recent world positions for `time`
// seconds and is drawn as a strip that tapers from `startWidth` to `endWidth` and fades from
// `startColor` to transparent.
#include <deque>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

class Trail : public Component {
    INKBLADE_COMPONENT(Trail)
  public:
    float time = 0.3f;                               // seconds a point stays
    float startWidth = 36;                           // canvas units at the head
    float endWidth = 0;                              // at the tail
    Color startColor{0.122f, 0.106f, 0.086f, 0.9f};  // ink
    float minVertexDistance = 6;  // a new point only after the node moved this far
    bool emitting = true;         // false: no new points; the old ones still fade out

    struct Point {
        Vec2 position;  // world (design canvas) space
        float time;     // scene time it was recorded
    };
    const std::deque<Point>& points() const { return points_; }
    // Forgets every point.
    void Clear() { points_.clear(); }

    // Records the node's position now if it moved far enough (the frame's tick does it, and the
    // drawer, for moves made later in the frame) and drops expired points.
    void Sample(float now);
    // The strip in world space, oldest point first; `alpha` multiplies every colour.
    void BuildMesh(float now, float alpha, Mesh& out) const;

  protected:
    void OnEnable() override { Clear(); }
    void Update(float dt) override;

  private:
    std::deque<Point> points_;
};

}  // namespace engine

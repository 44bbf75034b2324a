#pragma once
// Implemented by components that want to hear about triggers touching their node: a trigger on
// the node began touching another collider, or another trigger began touching a collider on the
// node. Reports come after the physics step, so a handler may destroy nodes and bodies freely.
namespace engine {

class Collider2D;

class TriggerListener {
  public:
    virtual ~TriggerListener() = default;
    // `other` is the collider on the other node of the pair.
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

}  // namespace engine

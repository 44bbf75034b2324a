#pragma once
// A small frame-rate readout in a corner, shown while the player asks for it: frames counted
// over half a second of measured frame time, so the figure holds still enough to read.
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

namespace engine {
class Text;
}

class FpsReadout : public BaseNode {
    INKBLADE_COMPONENT(FpsReadout)
  public:
    static constexpr float kWindowSeconds = 0.5f;
    engine::Ref<engine::Text> label;  // on a child node, hidden while off

    // Frames per second over the last full window; 0 before the first.
    float shownRate() const { return shownRate_; }

  protected:
    void Update(float dt) override;

  private:
    float seconds_ = 0;
    int frames_ = 0;
    float shownRate_ = 0;
};

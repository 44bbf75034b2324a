#pragma once
// A short swell of a node's scale (to `peak` and back), restarted by each Play: the money
// display's pulse when silver comes in.
#include "kit/tools/base_node.h"

class HudPulse : public BaseNode {
    INKBLADE_COMPONENT(HudPulse)
  public:
    float duration = 0.3f;
    float peak = 1.25f;

    void Play();

  protected:
    void Update(float dt) override;

  private:
    float time_ = 0;
    bool playing_ = false;
};

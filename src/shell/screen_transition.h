#pragma once
// The ink wash between screens: when a layer is entered the new screen appears under paper and
// a drop of ink wash that spreads, thins and clears off it in under half a second. The switch
// itself happens at once (the new layer is live from the first frame); only the look eases. With
// the player's reduce-motion setting screens change with no wash.
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

namespace engine {
class Image;
}

class ScreenTransition : public BaseNode {
    INKBLADE_COMPONENT(ScreenTransition)
  public:
    float duration = 0.45f;
    // Full-screen paper, and the wash drop over it.
    engine::Ref<engine::Image> paper;
    engine::Ref<engine::Image> wash;

    // Starts the wash over the screen just shown (again from the start if one is running).
    void Play();
    bool isPlaying() const { return timeCount >= 0; }

  protected:
    void Awake() override;
    void Update(float dt) override;

  private:
    void Show(float t);
    float timeCount = -1;
};

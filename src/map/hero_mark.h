#pragma once
// The hero's own mark: a brush circle on a layer above the crowd, following the hero, so the
// hero can be found however many stand on it. The crowd below keeps its order by the feet.
// Only the picture reads it, so it is placed when a frame is about to be drawn, not each tick.
#include <cstdint>

#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class MapController;

class HeroMark : public BaseNode {
    INKBLADE_COMPONENT(HeroMark)
  public:
    engine::Ref<MapController> map;
    // The circle's width over the hero's token: the token and the edge of those pressing on it.
    float widthRate = 1.4f;

    // Round the hero's token, or hidden without one.
    void Follow();

  protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

  private:
    engine::Scene* scene_ = nullptr;
    uint64_t listener_ = 0;
};

#pragma once
// The hero's own mark: a brush circle on a layer above the crowd, following the hero, so the
// hero can be found however many stand on it. The crowd below keeps its order by the feet.
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class MapController;

class HeroMark : public BaseNode {
    INKBLADE_COMPONENT(HeroMark)
  public:
    engine::Ref<MapController> map;
    // The circle's width over the hero's token: the token and the edge of those pressing on it.
    float widthRate = 1.4f;

  protected:
    void Update(float dt) override;
};

#pragma once
// The phantom that carries a skill area to its point ("飞龙剑"): a copy of the phantom template
// flies from the role to the point and calls back on arrival. A stand-in until the role's
// phantoms are built with their trail.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/widgets/base_node.h"

class MapController;

class Phantom_SkillAttackArea : public BaseNode {
    INKBLADE_COMPONENT(Phantom_SkillAttackArea)
  public:
    engine::Ref<engine::Node> phantomContainer;
    engine::Ref<engine::Node> phantomTemplate;
    float phantomMoveDuration = 0.6f;

    engine::Node* Play(MapController* map, engine::Vec2 targetPos, std::function<void()> callback);

  protected:
    bool WantsUpdate() const override { return false; }
};

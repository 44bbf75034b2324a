#pragma once
// The phantoms of a role: short-lived afterimages with a trail that fly from the role to a
// target. The slash phantom carries a basic attack and, on arrival, leaves the slash animation
// at the target's place; the skill-area phantom carries a skill area to its point; the general
// phantom follows a node or flies to a point.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class BattleMap;

class Phantom_Slash : public BaseNode {
    INKBLADE_COMPONENT(Phantom_Slash)
  public:
    engine::Ref<engine::Node> phantomContainer;
    engine::Ref<engine::Node> phantomTemplate;
    float phantomMoveDuration = 0.02f;
    engine::Ref<engine::Node> slashAminContainer;
    // Indexed by the slash look: player, enemy, wind.
    std::vector<engine::Ref<engine::Node>> slashAnimTemplate;
    std::string slashStateName = "Attack";

    // A phantom from this role to `target`; on arrival `callback`, then the slash of template
    // `index` at the point the target stood when the phantom set off (turned along the attack
    // when `bRotate`). Returns the phantom node, or nullptr when a template is missing.
    engine::Node* Play(int32_t index, engine::Node* startObject, engine::Node* target,
                       std::function<void()> callback, bool bRotate);

  protected:
    bool WantsUpdate() const override { return false; }
};

class Phantom_SkillAttackArea : public BaseNode {
    INKBLADE_COMPONENT(Phantom_SkillAttackArea)
  public:
    engine::Ref<engine::Node> phantomContainer;
    engine::Ref<engine::Node> phantomTemplate;
    float phantomMoveDuration = 0.6f;

    engine::Node* Play(BattleMap* map, engine::Vec2 targetPos, std::function<void()> callback);

  protected:
    bool WantsUpdate() const override { return false; }
};

class Phantom_BaseAttack : public BaseNode {
    INKBLADE_COMPONENT(Phantom_BaseAttack)
  public:
    engine::Ref<engine::Node> phantomContainer;
    engine::Ref<engine::Node> phantomTemplate;
    float phantomMoveDuration = 0.6f;

    virtual engine::Node* GeneratePhantom_LockTarget(engine::Node* startObject,
                                                     engine::Node* target,
                                                     std::function<void()> callback);
    virtual engine::Node* GeneratePhantom_LockPosition(BattleMap* map, engine::Vec2 targetPos,
                                                       std::function<void()> callback);

  protected:
    bool WantsUpdate() const override { return false; }
};

struct AnimationTools {
    // Shrinks a value towards 0 by its square root: sign(v) × min(√|v| × coff, |v|).
    static float ValueDecay(float value, float coff);
};

#pragma once
// A dart: a spinning physics projectile that leaves at full speed, glides to a stop along a
// smooth curve and then removes itself; every role whose collider enters its trigger on the way
// is hurt (the dart flies on). Its skill ticks it while the map runs; a dart whose skill is gone
// (the caster died) ticks itself for the rest of its flight, still frozen while its map is
// paused.
#include "engine/core/object.h"
#include "engine/physics/trigger_listener.h"
#include "kit/tools/base_node.h"
#include "skills/skill_params.h"

namespace engine {
class Rigidbody2D;
class CircleCollider2D;
}  // namespace engine
class BattleMap;

class SkillBullet_SanHunBiao : public BaseNode, public engine::TriggerListener {
    INKBLADE_COMPONENT(SkillBullet_SanHunBiao)
  public:
    SkillBullet_Params bulletParams;
    float rotateSpeed = -600;  // degrees per second; negative turns clockwise
    float timeCount = 0;
    // Set when the dart outlives its skill: it then ticks itself, unless this map is paused.
    engine::Ref<BattleMap> orphanOf;

    void Shoot(const SkillBullet_Params& params);
    float RotateSpeed() const { return rotateSpeed; }
    void RotateSpeed(float value);
    void Update_Biao(float dt);
    void Sleep();
    void WakeUp();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    // Does nothing while the skill drives the dart.
    void Update(float dt) override;

  private:
    engine::Rigidbody2D* body() const;
    engine::CircleCollider2D* trigger() const;
    mutable engine::Ref<engine::Rigidbody2D> body_;
    mutable engine::Ref<engine::CircleCollider2D> trigger_;
};

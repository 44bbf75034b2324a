#pragma once
// A skill's attack area for the developer's try-out: the area grows to its size over its scale
// time while counting, every check interval, the roles standing inside it; then its end action
// runs. On the try-out's strike picture it plays the "Attack" flash instead. The skills' own
// area belongs to their framework; this stand-in only lets the map tool show one.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class RoleController;

class TestSkillArea : public BaseNode {
    INKBLADE_COMPONENT(TestSkillArea)
  public:
    TestSkillArea() = default;
    // A copy starts idle and calls nothing.
    TestSkillArea(const TestSkillArea& o) : BaseNode(o) {}

    void Init(engine::Vec2 areaSize, float scaleDuration, float checkInterval,
              std::vector<engine::Ref<RoleController>> targets, std::function<void()> onScaled);
    // The strike picture's flash: it fades out over a third of a second, then goes.
    void PlayAttack();
    // Roles found inside the area at the last check.
    int32_t rolesInside() const { return inside_; }
    bool isScaling() const { return scaling_; }

  protected:
    void Update(float dt) override;

  private:
    engine::Vec2 size_;
    float duration_ = 1, interval_ = 0.1f, t_ = 0, sinceCheck_ = 0;
    std::vector<engine::Ref<RoleController>> targets_;
    std::function<void()> onScaled_;
    bool scaling_ = false, flashing_ = false;
    int32_t inside_ = 0;
};

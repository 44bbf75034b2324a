#pragma once
// A spoil: a healing item a killed enemy sometimes leaves on the ground. Once the hero's attack
// area reaches it, it flies to the hero, heals it on arrival and is gone. Its flight ticks
// itself, as every projectile flight does, so a pause of the map does not leave it hanging.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

namespace engine {
class Image;
}
class RoleController;

class SpoilController : public BaseNode {
    INKBLADE_COMPONENT(SpoilController)
  public:
    enum class Spoil_Name : int32_t { Herbs = 0, Medicine = 1 };
    // What the hero takes in.
    struct SpoilData {
        Spoil_Name spoilName = Spoil_Name::Herbs;
        int32_t cureValue = 0;
    };

    std::string imageHerbs = "spoil/herbs", imageMedicine = "spoil/medicine";
    engine::Ref<engine::Image> image;
    engine::Ref<Node> shadow;
    Spoil_Name spoilName = Spoil_Name::Herbs;
    // Seconds from the ground to the hero.
    float flyDuration = 0.4f;
    // Told once the hero has taken this spoil in, with the health it really gained.
    std::function<void(const SpoilData& data, int32_t healed)> onAbsorbed;

    SpoilController() = default;
    // A copy lies still and reports to no one: its owner binds it anew.
    SpoilController(const SpoilController& o)
        : BaseNode(o),
          imageHerbs(o.imageHerbs),
          imageMedicine(o.imageMedicine),
          image(o.image),
          spoilName(o.spoilName),
          flyDuration(o.flyDuration) {}

    static int32_t CureValue(Spoil_Name name);
    void RandomInit();
    void Init(Spoil_Name name);
    void Update_Spoil(RoleController* playerRole);
    SpoilData Data() const { return {spoilName, CureValue(spoilName)}; }
    void AddShadow(Node* shadowObj);
    void UpdateShadow();
    void DestroySpoil();
    bool isFlying() const { return bFlying_; }

  protected:
    void Update(float dt) override;

  private:
    void Arrive();

    bool bFlying_ = false;
    float flown_ = 0;
    engine::Vec2 from_;
    engine::Ref<RoleController> target_;
};

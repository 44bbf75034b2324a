#pragma once
// A non-fighting figure on the map; the merchant is the only one. It stands still with a trigger
// circle round its feet, and calls back once the hero walks into it.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/physics/trigger_listener.h"
#include "kit/tools/base_node.h"

namespace engine {
class CircleCollider2D;
}
class RoleController;

class NPCController : public BaseNode, public engine::TriggerListener {
    INKBLADE_COMPONENT(NPCController)
  public:
    enum class NPC_Name : int32_t { Merchant = 0 };

    engine::Ref<Node> shadow;
    NPC_Name npcName = NPC_Name::Merchant;
    // Runs each time the hero's collider enters the trigger.
    std::function<void()> collisionWithPlayerRoleCallback;

    NPCController() = default;
    // A copy calls nothing back: its owner binds it anew.
    NPCController(const NPCController& o) : BaseNode(o), npcName(o.npcName) {}

    void Init(NPC_Name name) { npcName = name; }
    void Init_Merchant() {}
    void AddShadow(Node* shadowObj);
    // The trigger follows the figure's size; the shadow keeps its place in the drawing order.
    void Update_NPC(RoleController* playerRole);
    void UpdateShadow();
    // The shadow and the figure go at the end of the frame (the trigger report may still be
    // walking the node's components).
    void DestroyNPC();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    bool WantsUpdate() const override { return false; }

  private:
    engine::CircleCollider2D* circle();
    engine::Ref<engine::CircleCollider2D> circle_;
};

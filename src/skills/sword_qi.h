#pragma once
// Sword energy on a node with a trigger: says in the developer log when the hero runs into it.
// Nothing creates it; it acts only where a template carries it.
#include "engine/physics/trigger_listener.h"
#include "kit/tools/base_node.h"

class SwordQI : public BaseNode, public engine::TriggerListener {
    INKBLADE_COMPONENT(SwordQI)
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    bool WantsUpdate() const override { return false; }
};

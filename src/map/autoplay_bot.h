#pragma once
// The autoplay bot: steers the hero through the map's joystick entry, as a thumb would, never
// by moving nodes. It kites: runs away from the weight of the nearby crowd, slides sideways when
// the crowd closes in on every side, and keeps clear of the map's edges. Deterministic: the
// same battle gives the same steering.
#include "engine/core/math.h"
#include "kit/widgets/base_node.h"

class MapController;

class AutoplayBot : public BaseNode {
    INKBLADE_COMPONENT(AutoplayBot)
  public:
    // How far the bot looks for enemies, and how far from an edge it starts to turn back.
    static inline float lookRadius = 700;
    static inline float edgeMargin = 420;

    // The direction the bot wants now, a unit vector or zero.
    engine::Vec2 Decide(MapController& map);

  protected:
    void Update(float dt) override;

  private:
    engine::Vec2 lastSent_;
    bool sentOnce_ = false;
};

#pragma once
// The autoplay bot: steers the hero through the map's joystick entry, as a thumb would, never
// by moving nodes. The hero is faster than every chaser, so it kites: it runs a wide loop round
// the middle of the map, where the crowd trails behind it instead of pinning it, leaves the loop
// for the widest gap when the crowd closes in, and weighs the room left before each map edge so
// that it turns along an edge, or back towards the middle, long before a corner. It turns the
// loop round when the crowd gathers ahead. Deterministic: it draws no random numbers, so the
// same battle gives the same steering. A waiting merchant draws it off the loop to the shop, a
// spoil on the ground draws it while it is hurt, and the boss, once out, is fought at the edge of
// the hero's reach. The shop's goods are chosen by the window reader of the scene, which taps
// the shop's buttons.
//
// The careless bot walks straight on, turning only at the map's edges, never shops (it steps
// round the merchant) and picks up nothing on purpose: it shows what the kiting is worth.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "kit/tools/base_node.h"
#include "map/autoplay_lookahead.h"

class MapController;

class AutoplayBot : public BaseNode {
    INKBLADE_COMPONENT(AutoplayBot)
  public:
    // How far the bot looks for enemies.
    static inline float lookRadius = 750;
    // How near an enemy may come on a heading before the heading starts to cost.
    static inline float safeDistance = 260;
    // Room before an edge below which a heading starts to cost.
    static inline float edgeMargin = 480;
    // The loop's size, as a fraction of the map's half-size on each axis.
    static inline float loopScale = 0.6f;
    // The loop turns round at most this often (seconds).
    static inline float reverseCooldown = 3;

    // How strongly the nearest enemy out of reach draws the hero in, and at what fraction of the
    // hero's attack reach it stops drawing.
    static inline float engage = 2.0f;
    static inline float engageReach = 0.8f;
    // The safe distance in an open field, as a fraction of `safeDistance`.
    static inline float fightSafeRate = 0.35f;
    // The stick eases off to `minPace` with the nearest enemy at `farPace` or farther, and is
    // pressed fully with one at `fullPace` or nearer.
    static inline float minPace = 0.55f;
    static inline float farPace = 600;
    static inline float fullPace = 340;
    // Below this share of its health the hero goes for the spoils on the ground.
    static inline float hurtShare = 0.65f;

    // The careless bot instead of the competent one.
    bool careless = false;

    // The stick the bot wants now: a direction whose length is the pace (at most 1), or zero.
    engine::Vec2 Decide(MapController& map);
    engine::Vec2 DecideCareless(MapController& map);
    // Moves the bot's clock on (the loop's turn-round cool-down).
    void Advance(float dt) { sinceReverse_ += dt; }
    // +1 anticlockwise round the middle, -1 clockwise.
    float loopSense() const { return sense_; }

  protected:
    void Update(float dt) override;

  private:
    engine::Vec2 lastSent_;
    engine::Vec2 lastWant_;
    bool sentOnce_ = false;
    float sense_ = 1;
    float sinceReverse_ = 1e9f;
    engine::Vec2 straight_{0.6f, 0.8f};
    // A decision's working lists, kept between decisions so that none allocates.
    struct Block {
        engine::Vec2 at;
        float r;
    };
    std::vector<AutoplayThreat> threats_;
    std::vector<Block> blocks_;
    std::array<float, autoplay::kHeadings> pressures_{};
};

#pragma once
// The battle map's collision layers. Every collider the battle makes stands on one, and the map's
// physics world lets meet only the pairs that the solver or a trigger's handler acts on: a dart
// hurts only the other side's roles, the merchant opens his shop only for the hero, and neither
// does anything with rocks, spoils, other darts or each other. Pairs that never meet cost the
// physics nothing past finding that their bounds overlap.
#include <cstdint>

namespace battle_layers {

constexpr int32_t kDefault = 0;  // a collider no one placed: meets every layer
constexpr int32_t kHero = 1;     // the hero's foot circle
constexpr int32_t kEnemy = 2;    // every other role's foot circle
constexpr int32_t kScenery = 3;  // rocks and trees: solid to every role
constexpr int32_t kHeroDart = 4;
constexpr int32_t kEnemyDart = 5;
constexpr int32_t kMerchant = 6;

}  // namespace battle_layers

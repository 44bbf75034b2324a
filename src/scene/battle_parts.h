#pragma once
// The pieces of the battle layer: the ground, the border, the HUD and the node templates.
#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {
class Image;
}
class MapController;

namespace battle_parts {

// A flat-coloured image child, drawn over its whole rectangle; takes no pointer events.
engine::Node* FlatImage(engine::Node* parent, const char* name, engine::Color color);
engine::Image* SpriteImage(engine::Node* parent, const char* name, const char* sprite);
// The paper ground of the map.
void Ground(engine::Node* map, engine::Vec2 mapSize);
// The eight fog pieces and the four masks.
void BorderPieces(MapController& map, engine::Node* mapNode);
// Level and experience line and bar, money with its pulse, the two countdown lines.
void Hud(MapController& map, engine::Node* layer);

engine::Node* RoleTemplate(engine::Node* templates, MapController& map);
// The hero's mark, on its own layer above the crowd.
void HeroMarkLayer(MapController& map, engine::Node* layer);
engine::Node* ShadowTemplate(engine::Node* templates);
engine::Node* AttackAreaTemplate(engine::Node* templates);
// Rocks, bamboo and pines: the looks a scenery may take, with their sizes and colliders.
engine::Node* SceneryTemplate(engine::Node* templates);
engine::Node* SceneryShadowTemplate(engine::Node* templates);
engine::Node* SpoilTemplate(engine::Node* templates);
engine::Node* SpoilShadowTemplate(engine::Node* templates);
// The merchant with his trigger circle, and his shadow.
engine::Node* NpcTemplate(engine::Node* templates);
engine::Node* NpcShadowTemplate(engine::Node* templates);

}  // namespace battle_parts

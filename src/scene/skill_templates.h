#pragma once
// The templates of the six skill modules and of what they leave on the map: the warning areas
// (an ellipse and a corridor), the three strike animations, the thunderbolt and the dart. They
// are joined to the role template, whose copies clone the modules their rows name.
namespace engine {
class Node;
}
class MapController;

void BuildSkillTemplates(engine::Node* templates, MapController& map, engine::Node* roleTemplate);

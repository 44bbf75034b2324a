#pragma once
// What the drawer does with a component, worked out once per component class: the casts it
// replaces cost more than drawing a small picture, for every component of every node.
#include "engine/core/component.h"

namespace engine {

enum class DrawRole { None, Image, Text, Trail, Mask, Group, Modifier, Cached };

DrawRole DrawRoleOf(const Component& c);

}  // namespace engine

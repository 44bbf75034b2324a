#pragma once
// The base of almost every game component: node operations on its own node or any node.
// (Grows into the full set of colour, child, clone, rectangle and ratio operations.)
#include "engine/core/component.h"
#include "engine/core/node.h"

class BaseNode : public engine::Component {
  public:
    using Node = engine::Node;
};

#pragma once
// Copies a position every frame: a node follows another one, or a camera node follows this one.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class PositionSync : public BaseNode {
    INKBLADE_COMPONENT(PositionSync)
  public:
    engine::Ref<engine::Node> targetRT;   // followed by its anchored position, when set
    engine::Ref<engine::Node> targetObj;  // else by its local position

  protected:
    void Update(float) override;
};

// The view is drawn from a node standing for the camera; this node's place becomes the camera's.
class CameraFollow : public BaseNode {
    INKBLADE_COMPONENT(CameraFollow)
  public:
    engine::Ref<engine::Node> rt;  // empty: the own node
    engine::Ref<engine::Node> followedCamera;

  protected:
    void Update(float) override;
};

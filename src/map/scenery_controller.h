#pragma once
// A scenery: a rock, a bamboo cluster or a pine standing on the map, a fixed obstacle the roles
// walk round. Square, with a circle and a box collider scaled with its size, and a wash shadow
// at its foot. The node's pivot is its foot (bottom centre), so it sorts with the roles by it.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class Image;
}  // namespace engine

// One look a scenery may take, with its size range and collider fractions.
struct ScenerySource {
    std::string sceneryImage;
    std::string shadowImage;
    // Only the x components are used: a scenery is square.
    engine::Vec2 minSize{160, 160}, maxSize{240, 240};
    float circleColliderRadiusRate_to_NodeSize = 0.3f;
    engine::Vec2 circleColliderOffsetRate_to_NodeSize{0, 0.2f};
    engine::Vec2 colliderSizeRate_to_NodeSize{0.5f, 0.2f};
    engine::Vec2 colliderOffsetRate_to_NodeSize{0, 0.1f};
    // The picture's height over its width: it is drawn that tall on the square's width, standing
    // on the foot.
    float pictureAspect = 1;

    // A square size drawn from the range.
    engine::Vec2 RandomSize() const;
};

class SceneryController : public BaseNode {
    INKBLADE_COMPONENT(SceneryController)
  public:
    engine::Ref<Node> shadow;
    std::vector<ScenerySource> scenerySources;
    ScenerySource scenerySource;
    // The picture, on a child standing on the node's foot.
    engine::Ref<engine::Image> image;

    void InitScenery();
    void AddShadow(Node* shadowObj);
    void UpdateShadow();
    void DestroyScenery();

    engine::CircleCollider2D* circleCollider() const;
    engine::BoxCollider2D* boxCollider() const;

  protected:
    bool WantsUpdate() const override { return false; }
};

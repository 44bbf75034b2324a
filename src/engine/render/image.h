#pragma once
// An image: a named sprite of the registry, or a flat shape, filling the node's rectangle.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Image : public Component {
    INKBLADE_COMPONENT(Image)
  public:
    enum class Shape { Rectangle, Ellipse };
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Color color{1, 1, 1, 1};
    std::string sprite;  // registry name; empty draws `shape` in `color`
    Shape shape = Shape::Rectangle;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // 0..1
    int fillOrigin = 0;    // horizontal: 0 left, 1 right; radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool raycastTarget = true;  // takes pointer events
    float pixelsPerUnit = 100;
    // Shared: copies of a template share the material unless they set their own.
    std::shared_ptr<Material> material;

    // The sprite's size in pixels ((0, 0) for a shape or an unknown sprite).
    Vec2 NaturalSize() const;
    void SetNativeSize();

    // The vertex hook: a derived image may edit its triangles after they are built (local space,
    // a Simple quad's vertices in the order lower-left, upper-left, upper-right, lower-right).
    virtual void ModifyMesh(Mesh& /*mesh*/) const {}
    // What a derived image's edit depends on, so a still screen can tell it changed.
    virtual uint64_t DrawKey() const { return 0; }

  protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine

#pragma once
// The image used by windows and map objects: the engine's image with colour through its material
// when it has one, and sizing by the picture's natural size.
#include "engine/core/math.h"
#include "engine/render/image.h"

class MImage : public engine::Image {
    INKBLADE_COMPONENT(MImage)
  public:
    float scaleRatio = 1;
    bool bLockHWRatio = false;

    // The material's "_Color" when the image has a material, else the image's own colour.
    void SetColor(const engine::Color& colour);
    float ScaleRatio() const { return scaleRatio; }
    // Stores the ratio; with a picture, the node takes its natural size times the ratio.
    void ScaleRatio(float ratio);
    // Height / width of the picture; 1 without one.
    float SpriteHWRatio() const;
    float SelfAdaptionWidth() const;
    void SelfAdaptionWidth(float value);
    float SelfAdaptionHeight() const;
    void SelfAdaptionHeight(float value);
    // The picture's size in canvas units (pixels scaled by the reference 100 pixels per unit).
    engine::Vec2 NaturalUnits() const;
};

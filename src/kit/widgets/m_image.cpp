/*
 * Sizes an image's node from its picture's natural size and sends colour to the material when
 * there is one. The width and height setters apply the new size, then express it as a ratio of the
 * natural size, so scaleRatio keeps up with them while a picture is set.
 */
#include "kit/widgets/m_image.h"

#include "engine/core/node.h"

void MImage::SetColor(const engine::Color& colour) {
    if (material)
        material->SetColor("_Color", colour);
    else
        color = colour;
}

engine::Vec2 MImage::NaturalUnits() const {
    engine::Vec2 px = NaturalSize();
    // A picture 200 pixels wide at 50 pixels per unit measures 400 units; a pixelsPerUnit of zero
    // or less counts as 100.
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return px * (100 / ppu);
}

void MImage::ScaleRatio(float ratio) {
    scaleRatio = ratio;
    engine::Vec2 natural = NaturalUnits();
    if (natural.x <= 0 || !node()) return;
    node()->SetSizeWithCurrentAnchors(engine::Node::Axis::Horizontal, natural.x * ratio);
    node()->SetSizeWithCurrentAnchors(engine::Node::Axis::Vertical, natural.y * ratio);
}

float MImage::SpriteHWRatio() const {
    engine::Vec2 natural = NaturalSize();
    // The fallback of 1 makes a locked side equal to the other.
    return natural.x > 0 ? natural.y / natural.x : 1;
}

float MImage::SelfAdaptionWidth() const {
    return node() ? node()->size().x : 0;
}

float MImage::SelfAdaptionHeight() const {
    return node() ? node()->size().y : 0;
}

// For a picture 200 units wide, a value of 100 stores ratio 0.5, and ScaleRatio then sets both
// sides from it.
void MImage::SelfAdaptionWidth(float value) {
    if (!node()) return;
    node()->SetSizeWithCurrentAnchors(engine::Node::Axis::Horizontal, value);
    if (bLockHWRatio)
        node()->SetSizeWithCurrentAnchors(engine::Node::Axis::Vertical, value * SpriteHWRatio());
    // Without a picture there is no natural size to relate the ratio to.
    if (float w = NaturalUnits().x; w > 0) ScaleRatio(value / w);
}

void MImage::SelfAdaptionHeight(float value) {
    if (!node()) return;
    node()->SetSizeWithCurrentAnchors(engine::Node::Axis::Vertical, value);
    if (bLockHWRatio)
        node()->SetSizeWithCurrentAnchors(engine::Node::Axis::Horizontal, value / SpriteHWRatio());
    if (float h = NaturalUnits().y; h > 0) ScaleRatio(value / h);
}

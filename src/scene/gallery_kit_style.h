#pragma once
// The kit page's palette and the few builders its parts share: boxes placed from a parent's
// lower-left corner, pictures, flat shapes, texts and captions.
#include <string>
#include <utility>

#include "engine/core/node.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace gallery_kit {

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Text;

inline constexpr Color kPaper = Color::FromBytes(0xEF, 0xE8, 0xD8);
inline constexpr Color kPaperShade = Color::FromBytes(0xE2, 0xD8, 0xC3);
inline constexpr Color kInk = Color::FromBytes(0x1F, 0x1B, 0x16);
inline constexpr Color kInkWash = Color::FromBytes(0x5A, 0x54, 0x4B);
inline constexpr Color kVermilion = Color::FromBytes(0xB3, 0x26, 0x1E);
inline constexpr Color kJade = Color::FromBytes(0x3F, 0x7F, 0x5F);
inline constexpr Color kGold = Color::FromBytes(0xA8, 0x79, 0x2A);
inline constexpr Color kIndigo = Color::FromBytes(0x2D, 0x4E, 0x7A);

inline Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

// A child whose rectangle is (x, y, w, h) from the parent's lower-left corner, pivot at its
// centre.
inline Node* Place(Node* parent, std::string name, float x, float y, float w, float h) {
    Node* n = parent->CreateChild(std::move(name));
    n->anchorMin = n->anchorMax = {0, 0};
    n->pivot = {0.5f, 0.5f};
    n->anchoredPosition = {x + w / 2, y + h / 2};
    n->sizeDelta = {w, h};
    return n;
}

// A child of size (w, h) centred `at` from the parent's centre: the frame of widgets whose
// parts are placed relative to a centre (the switch, the range bar, the joystick).
inline Node* Centred(Node* parent, std::string name, engine::Vec2 at, float w, float h) {
    Node* n = parent->CreateChild(std::move(name));
    n->anchorMin = n->anchorMax = n->pivot = {0.5f, 0.5f};
    n->anchoredPosition = at;
    n->sizeDelta = {w, h};
    return n;
}

// Fills its parent.
inline Node* Stretch(Node* parent, std::string name) {
    Node* n = parent->CreateChild(std::move(name));
    n->anchorMin = {0, 0};
    n->anchorMax = {1, 1};
    n->sizeDelta = {0, 0};
    return n;
}

inline Image* AddImage(Node* n, std::string sprite, Color color = Color::white()) {
    return n->AddComponentWith<Image>([&](Image& i) {
        i.sprite = std::move(sprite);
        i.color = color;
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
}

inline Image* AddShape(Node* n, Image::Shape shape, Color color, bool takesHits = false) {
    return n->AddComponentWith<Image>([&](Image& i) {
        i.shape = shape;
        i.color = color;
        i.raycastTarget = takesHits;
    });
}

inline Text* AddText(Node* n, std::string text, float size, Color color = kInk,
                     Text::Alignment align = Text::Alignment::Center) {
    return n->AddComponentWith<Text>([&](Text& t) {
        t.text = std::move(text);
        t.fontSize = size;
        t.color = color;
        t.alignment = align;
        t.wrap = false;
    });
}

// A title-face text: serif bold.
inline Text* AddSerif(Node* n, std::string text, float size, Color color = kInk) {
    Text* t = AddText(n, std::move(text), size, color);
    t->font = Text::Font::Serif;
    t->fontStyle = Text::Bold;
    return t;
}

inline void Caption(Node* parent, float x, float y, float w, std::string text) {
    AddText(Place(parent, "Caption", x, y, w, 34), std::move(text), 24, kInkWash);
}

}  // namespace gallery_kit

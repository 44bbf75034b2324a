/*
 * Makes the nodes and widgets that the shell's layers and windows are put together from. Stretch
 * and Centred create a child node and place it; Picture, Flat and Label then put one component on
 * a node they are given, and the button makers combine both steps. Nothing is remembered between
 * calls, and the returned pointers are there for the caller to adjust further. Pictures let
 * pointers through unless told otherwise, so each tappable thing needs a Flat that takes them or a
 * button's face.
 */
#include "scene/shell_parts.h"

#include "kit/widgets/m_button.h"
#include "kit/widgets/m_text.h"

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Vec2;

namespace shell_parts {

// Fills the parent through its anchors and follows its size. The size is then a difference from
// the parent's, so callers set negative values afterwards to get a margin.
Node* Stretch(Node* parent, std::string name) {
    Node* n = parent->CreateChild(std::move(name));
    n->anchorMin = {0, 0};
    n->anchorMax = {1, 1};
    n->sizeDelta = {0, 0};
    return n;
}

// Leaves the anchors at the node's defaults, so the centre counts from wherever those put it.
Node* Centred(Node* parent, std::string name, Vec2 centre, Vec2 size) {
    Node* n = parent->CreateChild(std::move(name));
    n->anchoredPosition = centre;
    n->sizeDelta = size;
    return n;
}

// A sliced picture may take any shape, so only an unsliced one keeps its proportions.
Image* Picture(Node* n, std::string sprite, bool sliced) {
    return n->AddComponentWith<Image>([&](Image& i) {
        i.sprite = std::move(sprite);
        i.type = sliced ? Image::Type::Sliced : Image::Type::Simple;
        i.preserveAspect = !sliced;
        i.raycastTarget = false;
    });
}

// Sets no sprite, just a colour. With a clear colour and pointers on it becomes an invisible tap
// area.
Image* Flat(Node* n, Color color, bool takesPointers) {
    return n->AddComponentWith<Image>([&](Image& i) {
        i.color = color;
        i.raycastTarget = takesPointers;
    });
}

// Alignment, wrapping and line spacing keep their defaults; callers change them on the result.
MText* Label(Node* n, std::string text, float size, Color color, bool serif, bool bold) {
    return n->AddComponentWith<MText>([&](MText& t) {
        t.text = std::move(text);
        t.fontSize = size;
        t.color = color;
        t.font = serif ? engine::Text::Font::Serif : engine::Text::Font::Sans;
        t.fontStyle = bold ? engine::Text::Bold : engine::Text::Normal;
    });
}

void PaperGround(Node* parent) {
    Node* paper = Stretch(parent, "Paper");
    // Takes the pointers nothing above takes, so a tap on bare paper reaches no layer below.
    Flat(paper, kPaper, true);
    // An unsliced picture keeps its proportions, which would leave part of the ground without
    // grain, so that is turned off here.
    Picture(Stretch(paper, "Grain"), "ui/paper")->preserveAspect = false;
}

namespace {
// Picture turns pointers off, so the face has to turn them on again for the button to be hit.
MButton* Button(Node* parent, std::string name, Vec2 centre, Vec2 size, const char* sprite) {
    Node* n = Centred(parent, std::move(name), centre, size);
    Image* face = Picture(n, sprite, true);
    face->raycastTarget = true;
    auto* button = n->AddComponent<MButton>();
    button->bUseScaleAnim = true;
    button->pressScaleRatio = 0.94f;
    return button;
}
}  // namespace

MButton* SealButton(Node* parent, std::string name, Vec2 centre, Vec2 size, const std::string& word,
                    float fontSize) {
    MButton* button = Button(parent, std::move(name), centre, size, "ui/button_seal");
    Label(Stretch(button->node(), "Label"), word, fontSize, kPaper, true, true);
    return button;
}

MButton* InkButton(Node* parent, std::string name, Vec2 centre, Vec2 size, const std::string& word,
                   float fontSize) {
    MButton* button = Button(parent, std::move(name), centre, size, "ui/button_ink");
    // The word has a node of its own so that it can be shifted without the face: on a button 100
    // high it moves up by 8.
    Node* label = Stretch(button->node(), "Label");
    label->anchoredPosition = {0, size.y * 0.08f};  // sits on the stroke, not through it
    Label(label, word, fontSize, kInk, true, true);
    return button;
}

}  // namespace shell_parts

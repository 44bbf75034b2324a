/*
 * The building blocks of the game's windows, laid on top of the shell_parts helpers. WindowNode
 * makes the hidden root of a window; Mask and Frame go under it in that order, so that the frame
 * lies over the mask, and the texts, rules and lists are placed inside the frame.
 */
#include "scene/window_parts.h"

#include "engine/render/image.h"
#include "engine/ui/scroll_view.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/m_text.h"
#include "kit/widgets/tap_guard.h"
#include "scene/shell_parts.h"

using engine::Node;
using engine::Vec2;
using namespace shell_parts;

namespace window_parts {

Node* WindowNode(Node* parent, std::string name) {
    Node* n = Stretch(parent, std::move(name));
    // Windows open over a battle the player may be steering through.
    n->AddComponent<TapGuard>();
    n->SetActive(false);
    return n;
}

MButton* Mask(Node* window, float alpha) {
    Node* mask = Stretch(window, "Mask");
    Flat(mask, WithAlpha(kInk, alpha), true);
    return mask->AddComponent<MButton>();
}

Node* Frame(Node* window, Vec2 centre, Vec2 size) {
    Node* frame = Centred(window, "Frame", centre, size);
    // Picture lets pointers through by default. The frame must take them, or a tap between its
    // widgets would land on the mask's button behind it.
    Picture(frame, "ui/window_frame", true)->raycastTarget = true;
    return frame;
}

MText* Title(Node* parent, const std::string& text, Vec2 centre, float width) {
    MText* t = Label(Centred(parent, "Title", centre, {width, 80}), text, 52, kInk, true, true);
    // 52 below the centre is 12 under the 80-high text box.
    Rule(parent, {centre.x, centre.y - 52}, width * 0.6f);
    return t;
}

MText* Text(Node* parent, std::string name, Vec2 centre, Vec2 size, float fontSize,
            engine::Text::Alignment alignment, const std::string& text) {
    MText* t =
        Label(Centred(parent, std::move(name), centre, size), text, fontSize, kInk, false, false);
    t->alignment = alignment;
    t->lineSpacing = 1.2f;
    return t;
}

Node* TopAnchored(Node* parent, std::string name, float y, Vec2 size) {
    Node* n = parent->CreateChild(std::move(name));
    // Pinned to the middle of the parent's top edge: y is 0 at the top and negative further down,
    // and a taller node grows downwards.
    n->anchorMin = n->anchorMax = {0.5f, 1};
    n->pivot = {0.5f, 1};
    n->anchoredPosition = {0, y};
    n->sizeDelta = size;
    return n;
}

Node* ScrollList(Node* parent, std::string name, Vec2 centre, Vec2 size) {
    Node* view = Centred(parent, std::move(name), centre, size);
    // The viewport takes the drags and the wheel; the wash is too faint to see.
    Flat(view, WithAlpha(kPaperShade, 0.35f), true);
    // Starts at the viewport's size; a longer list needs the content made taller before it can
    // scroll.
    Node* content = TopAnchored(view, "Content", 0, {size.x, size.y});
    auto* sv = view->AddComponent<engine::ScrollView>();
    sv->content = content;
    sv->horizontal = false;
    sv->scrollSensitivity = 90;
    return content;
}

void Rule(Node* parent, Vec2 centre, float width) {
    Flat(Centred(parent, "Rule", centre, {width, 3}), WithAlpha(kInkWash, 0.55f));
}

}  // namespace window_parts

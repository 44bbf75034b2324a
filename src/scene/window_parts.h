#pragma once
// The pieces the battle's windows are built from: the screen-wide mask, the mounted-scroll frame,
// titles and text blocks, a top-anchored scroll list and the page tabs.
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/text/text.h"

class MButton;
class MText;

namespace window_parts {

// A window's node over the whole screen, hidden until opened.
engine::Node* WindowNode(engine::Node* parent, std::string name);
// The wash behind a window that keeps taps off the battle; a button that does nothing itself.
MButton* Mask(engine::Node* window, float alpha);
// The paper panel with its rods, taking the pointers that fall on it.
engine::Node* Frame(engine::Node* window, engine::Vec2 centre, engine::Vec2 size);
MText* Title(engine::Node* parent, const std::string& text, engine::Vec2 centre, float width);
// A text block in the sans face, aligned as asked.
MText* Text(engine::Node* parent, std::string name, engine::Vec2 centre, engine::Vec2 size,
            float fontSize, engine::Text::Alignment alignment, const std::string& text = "");
// A node placed by its top edge against its parent's top centre.
engine::Node* TopAnchored(engine::Node* parent, std::string name, float y, engine::Vec2 size);
// A vertical scroll view filling `size` at `centre`; returns the content, anchored at the top,
// whose height the caller sets to what it holds.
engine::Node* ScrollList(engine::Node* parent, std::string name, engine::Vec2 centre,
                         engine::Vec2 size);
// An ink rule across a panel.
void Rule(engine::Node* parent, engine::Vec2 centre, float width);

}  // namespace window_parts

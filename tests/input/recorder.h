#pragma once
// Test nodes for pointer routing: boxes with an Image laid out in their parent's lower-left
// frame, and handler components that write "node kind" lines to one shared log.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/image.h"

namespace input_test {

using engine::PointerEventData;

struct Journal {
    std::vector<std::string> lines;
    std::map<std::string, PointerEventData> last;  // by "node kind"
    // Runs after a line is written, e.g. to destroy nodes in the middle of an event.
    std::function<void(engine::Component&, const std::string& kind)> hook;
    void Clear() {
        lines.clear();
        last.clear();
        hook = nullptr;
    }
};
inline Journal journal;

class Recording : public engine::Component {
  public:
    void Note(const char* kind, const PointerEventData& d) {
        std::string line = node()->name() + " " + kind;
        journal.lines.push_back(line);
        journal.last[line] = d;
        if (journal.hook) journal.hook(*this, kind);
    }

  protected:
    bool WantsUpdate() const override { return false; }
};

template <class Self>
struct DownPart : engine::IPointerDownHandler {
    void OnPointerDown(const PointerEventData& d) override {
        static_cast<Self*>(this)->Note("down", d);
    }
};
template <class Self>
struct UpPart : engine::IPointerUpHandler {
    void OnPointerUp(const PointerEventData& d) override {
        static_cast<Self*>(this)->Note("up", d);
    }
};
template <class Self>
struct ClickPart : engine::IPointerClickHandler {
    void OnPointerClick(const PointerEventData& d) override {
        static_cast<Self*>(this)->Note("click", d);
    }
};
template <class Self>
struct HoverPart : engine::IPointerEnterHandler, engine::IPointerExitHandler {
    void OnPointerEnter(const PointerEventData& d) override {
        static_cast<Self*>(this)->Note("enter", d);
    }
    void OnPointerExit(const PointerEventData& d) override {
        static_cast<Self*>(this)->Note("exit", d);
    }
};
template <class Self>
struct MovePart : engine::IPointerMoveHandler {
    void OnPointerMove(const PointerEventData& d) override {
        static_cast<Self*>(this)->Note("move", d);
    }
};
template <class Self>
struct DragPart : engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler {
    void OnBeginDrag(const PointerEventData& d) override {
        static_cast<Self*>(this)->Note("begin", d);
    }
    void OnDrag(const PointerEventData& d) override { static_cast<Self*>(this)->Note("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { static_cast<Self*>(this)->Note("end", d); }
};
template <class Self>
struct ScrollPart : engine::IScrollHandler {
    void OnScroll(const PointerEventData& d) override {
        static_cast<Self*>(this)->Note("scroll", d);
    }
};

// Down, up and click: what a button takes.
class Pressable : public Recording,
                  public DownPart<Pressable>,
                  public UpPart<Pressable>,
                  public ClickPart<Pressable> {
    INKBLADE_COMPONENT(Pressable)
};
class ClickOnly : public Recording, public ClickPart<ClickOnly> {
    INKBLADE_COMPONENT(ClickOnly)
};
class DownOnly : public Recording, public DownPart<DownOnly> {
    INKBLADE_COMPONENT(DownOnly)
};
class Draggable : public Recording, public DragPart<Draggable> {
    INKBLADE_COMPONENT(Draggable)
};
class Hoverable : public Recording, public HoverPart<Hoverable> {
    INKBLADE_COMPONENT(Hoverable)
};
class MoveOnly : public Recording, public MovePart<MoveOnly> {
    INKBLADE_COMPONENT(MoveOnly)
};
class Scrollable : public Recording, public ScrollPart<Scrollable> {
    INKBLADE_COMPONENT(Scrollable)
};

// A child whose rectangle is `r` in the parent's frame (origin at the parent's lower-left
// corner), with an Image that takes hits. Under the scene root that frame is the canvas.
inline engine::Node* Box(engine::Node* parent, const std::string& name, engine::Rect r) {
    engine::Node* n = parent->CreateChild(name);
    n->anchorMin = n->anchorMax = {0, 0};
    n->pivot = {0, 0};
    n->anchoredPosition = {r.x, r.y};
    n->sizeDelta = {r.width, r.height};
    n->AddComponent<engine::Image>();
    return n;
}

// A fresh scene, input state and journal per test.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { journal.Clear(); }
    void TearDown() override { journal.Clear(); }
    engine::Node* root() { return scene.root(); }
    engine::Scene scene;
};

using Lines = std::vector<std::string>;

}  // namespace input_test

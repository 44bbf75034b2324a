#pragma once
// Routes the presses, moves and releases of every pointer to the nodes under them: each pointer
// (the mouse, each finger) has its own press, drag and hover state. Handlers may destroy nodes,
// or feed more input, while an event is being delivered.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/input/pointer_event.h"

namespace engine {

class Scene;

class PointerRouter {
  public:
    // Quick clicks on the same node count up (double click) within this many scene seconds.
    static constexpr float kMultiClickSeconds = 0.4f;

    // A press that starts off the canvas (on a letterbox bar) is ignored, and so is the rest of
    // that pointer's press. A second down of a pointer already down ends the first press as a
    // lost one (see Cancel).
    void Down(Scene& scene, int32_t id, Vec2 canvasPoint);
    // The mouse moves whether pressed or not (hover); a finger only while down.
    void Move(Scene& scene, int32_t id, Vec2 canvasPoint, float dragThreshold);
    void Up(Scene& scene, int32_t id, Vec2 canvasPoint, float dragThreshold);
    void Scroll(Scene& scene, Vec2 canvasPoint, Vec2 delta);
    // The mouse left the window: what it hovered is left (a press in progress keeps going).
    void Leave(int32_t id);
    // The press's release will never come (focus lost): up and end-drag go out, no click, and
    // a finger leaves what it hovered.
    void Cancel(int32_t id);
    void CancelAll();
    void Reset() { pointers_.clear(); }

    bool IsDown(int32_t id) const;
    // The last known position of a pointer (a finger: while down).
    std::optional<Vec2> Position(int32_t id) const;

  private:
    struct Pointer {
        int32_t id = 0;
        bool known = false;  // a position has been seen
        bool pressed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 position, pressPosition, delta;
        Ref<Node> hit;
        std::vector<Ref<Node>> hovered;  // the hit and its ancestors, deepest first
        Ref<Node> pressTarget, upTarget, clickTarget, dragTarget;
        Ref<Node> lastClickTarget;
        float lastClickTime = 0;
        int32_t clickCount = 0;
    };

    Pointer& Get(int32_t id);
    void SetPosition(Pointer& p, Vec2 point);
    void Hover(Pointer& p, Node* hit);
    void EndPress(Pointer& p, Scene* scene);  // scene: null when cancelled (no click)
    PointerEventData Data(const Pointer& p) const;

    std::map<int32_t, Pointer> pointers_;  // stable references while handlers run
};

}  // namespace engine

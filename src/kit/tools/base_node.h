#pragma once
// The base of almost every game component: node operations on its own node (instance forms) or
// on any node (static forms): colour and alpha over a subtree, guarded child clearing, cloning a
// template into a container, rectangle sizing and hit tests, interpolation ratios, deep copies
// of plain data and short-hand logging.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "kit/tools/base_log.h"
#include "kit/tools/pack.h"

// Abstract on purpose: every concrete component declares INKBLADE_COMPONENT itself, so a copy of
// a template never slices a derived component down to this base.
class BaseNode : public engine::Component {
  public:
    using Node = engine::Node;

    // ---- colour and alpha
    // The colour of the own node: its image's, else its text's, else opaque white.
    engine::Color Color() const { return GetNodeColor(node()); }
    void SetColor(const engine::Color& colour) { SetNodeColor(node(), colour); }
    void SetColorRecursive(const engine::Color& colour) { SetNodeColorRecursive(node(), colour); }
    static engine::Color GetNodeColor(const Node* node);
    // Sets the image's colour and the text's colour (both when both exist).
    static void SetNodeColor(Node* node, const engine::Color& colour);
    static void SetNodeColorRecursive(Node* node, const engine::Color& colour);

    float Alpha() const { return Color().a; }
    void Alpha(float value) { SetNodeAlpha(node(), value); }
    static engine::Color SetAlphaOfColor(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
    static engine::Color32 SetAlphaOfColor(engine::Color32 color, uint8_t alpha) {
        color.a = alpha;
        return color;
    }
    static uint32_t SetAlphaOfColor(uint32_t packed, uint8_t alpha) {
        return (packed & 0x00FFFFFFu) | (uint32_t(alpha) << 24);
    }
    // Alpha clamped to [0, 1]; an absent node is logged and left alone.
    static void SetNodeAlpha(Node* obj, float alpha);
    virtual void SetAlphaRecursive(float alpha) { SetNodeAlphaRecursive(node(), alpha); }
    static void SetNodeAlphaRecursive(Node* node, float alpha);

    static engine::Color SuperposeColor(const engine::Color& color, const engine::Color& spColor) {
        return color * spColor;
    }
    static void SuperposeColor(Node* obj, const engine::Color& spColor);
    virtual void SuperposeColorRecursive(const engine::Color& spColor) {
        SuperposeNodeColorRecursive(node(), spColor);
    }
    static void SuperposeNodeColorRecursive(Node* node, const engine::Color& spColor);

    // ---- children and cloning
    // Both refuse (with a log line) a node that carries ForbidClearChildren. Immediate leaves
    // no children at once; Safely deactivates them now and destroys them at the frame's end.
    static void ClearChildrenImmediate(Node* obj);
    static void ClearChildrenSafely(Node* obj);
    // One entry per direct child of the own node: its T, or an empty handle where it has none.
    template <class T>
    std::vector<engine::Ref<T>> GetChildren() const {
        std::vector<engine::Ref<T>> out;
        if (!node()) return out;
        out.reserve(static_cast<size_t>(node()->childCount()));
        for (int i = 0; i < node()->childCount(); ++i)
            out.emplace_back(node()->GetChild(i)->GetComponent<T>());
        return out;
    }
    // A copy of the template, activated, appended to `container` keeping its world rotation,
    // at local scale 1 and local position 0. The template is not changed.
    static Node* CloneNode(const Node* templateObject, Node* container);
    // An independent copy with equal field values (see kit/tools/pack.h for what is followed).
    template <class T>
    static T CloneObject(const T& obj) {
        return kit::DeepCopy(obj);
    }
    // Present, and its node not destroyed.
    template <class T>
    static bool isComponentValid(const engine::Ref<T>& component) {
        return component && component->node() && !component->node()->IsDestroyed();
    }
    static bool isComponentValid(const engine::Component* component) {
        return component && !component->IsDestroyed() && component->node() &&
               !component->node()->IsDestroyed();
    }

    // ---- rectangles and geometry
    static void SetNodeSize(Node* obj, engine::Vec2 size);
    static void SetNodeSize_By_Rate(Node* obj, float rate);
    // The rectangle in the parent's anchored space.
    static engine::Rect GetNodeRect(const Node* obj);
    // Left and bottom edges inside, right and top edges outside.
    static bool RectContainsPoint(const engine::Rect& r, engine::Vec2 p);
    // Closed ranges over normalised rectangles: touching edges overlap.
    static bool RectOverlap(const engine::Rect& r1, const engine::Rect& r2);
    static bool isPoint_In_Ellipse(engine::Vec2 position, engine::Vec2 abOfEllipse);
    // The position relative to the node's anchored position; semi-axes are half its size.
    static bool isPoint_In_Elllipse_Node(engine::Vec2 position, const Node* obj);
    // `point` in the parent space of `rt`, inside its rectangle rotated by `rotation` degrees
    // about its pivot (boundary included). _2 is the same test without angles.
    static bool isPoint_In_Rect(engine::Vec2 point, const Node* rt, float rotation);
    static bool isPoint_In_Rect_2(engine::Vec2 point, const Node* rt, float rotation);
    static engine::Vec2 GetAnchoredPositionWithDesignatedHierarchy(const Node* obj,
                                                                   int32_t hierarchyLevel);
    engine::Vec2 GetAnchoredPositionWithDesignatedHierarchy(int32_t hierarchyLevel) const {
        return GetAnchoredPositionWithDesignatedHierarchy(node(), hierarchyLevel);
    }

    // ---- ratios and repetition
    static float Lerp(float from, float to, float value);
    static float SmoothStep(float from, float to, float value);
    static float GetIntervalRatio(float a, float b, float num);
    static float GetIntervalRatio(int32_t a, int32_t b, int32_t num) {
        return GetIntervalRatio(static_cast<float>(a), static_cast<float>(b),
                                static_cast<float>(num));
    }
    static void ExecuteActionSomeTimes(const std::function<void()>& action, int32_t times);

    // ---- logging
    static void Log(const std::string& log) { BaseLog::Log(log); }
    static void Log(const char* log) { BaseLog::Log(log); }
    template <class T>
    static void Log(const T& obj) {
        BaseLog::Log(obj);
    }
};

// A marker: the node's children may not be cleared by the BaseNode clearing operations.
class ForbidClearChildren : public BaseNode {
    INKBLADE_COMPONENT(ForbidClearChildren)
  protected:
    bool WantsUpdate() const override { return false; }
};

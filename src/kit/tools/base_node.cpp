/*
 * Static helpers for nodes: colours, children, cloning, rectangle tests and ratios. The recursive
 * colour calls go through ForSubtree, which applies the single-node version to a parent before its
 * children. The clearing calls work from a snapshot of handles, because hooks may remove nodes
 * during the walk. The point tests use the position and angle passed in and take only the shape
 * and placement from the node.
 */
#include "kit/tools/base_node.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/clone.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

// ---------------------------------------------------------------- colour and alpha

engine::Color BaseNode::GetNodeColor(const Node* node) {
    if (!node) return engine::Color::white();
    // An image takes precedence over a text when a node has both, whereas SetNodeColor writes to
    // both.
    if (auto* image = node->GetComponent<engine::Image>()) return image->color;
    if (auto* text = node->GetComponent<engine::Text>()) return text->color;
    return engine::Color::white();
}

void BaseNode::SetNodeColor(Node* node, const engine::Color& colour) {
    if (!node) return;
    if (auto* image = node->GetComponent<engine::Image>()) image->color = colour;
    if (auto* text = node->GetComponent<engine::Text>()) text->color = colour;
}

namespace {
template <class Fn>
void ForSubtree(Node* node, const Fn& fn) {
    if (!node) return;
    fn(node);
    // A handle per child: an operation that destroys part of the subtree ends that branch.
    engine::Ref<Node> guard(node);
    for (int i = 0; guard && i < node->childCount(); ++i)
        ForSubtree(node->GetChild(i), fn);
}
}  // namespace

void BaseNode::SetNodeColorRecursive(Node* node, const engine::Color& colour) {
    ForSubtree(node, [&](Node* n) { SetNodeColor(n, colour); });
}

void BaseNode::SetNodeAlpha(Node* obj, float alpha) {
    if (!obj) {
        BaseLog::Log("SetNodeAlpha 传入的节点为空！");
        return;
    }
    engine::Color c = GetNodeColor(obj);
    c.a = engine::Clamp01(alpha);
    SetNodeColor(obj, c);
}

void BaseNode::SetNodeAlphaRecursive(Node* node, float alpha) {
    // ForSubtree ignores null silently, so null is routed through SetNodeAlpha to get its log
    // line.
    if (!node) {
        SetNodeAlpha(node, alpha);
        return;
    }
    ForSubtree(node, [&](Node* n) { SetNodeAlpha(n, alpha); });
}

void BaseNode::SuperposeColor(Node* obj, const engine::Color& spColor) {
    if (!obj) return;
    // Multiplies onto the current colour, so repeated calls compound instead of setting a fixed
    // tint.
    SetNodeColor(obj, GetNodeColor(obj) * spColor);
}

void BaseNode::SuperposeNodeColorRecursive(Node* node, const engine::Color& spColor) {
    ForSubtree(node, [&](Node* n) { SuperposeColor(n, spColor); });
}

// ---------------------------------------------------------------- children and cloning

namespace {
bool ClearingForbidden(const Node* obj) {
    if (!obj->GetComponent<ForbidClearChildren>()) return false;
    BaseLog::Log("【" + obj->name() + "】添加了【ForbidClearChildren】，禁止删除子节点！");
    return true;
}

// Handles are collected before anything is destroyed, since removing children while indexing the
// live list would shift the positions. A handle tests false once its node is gone.
std::vector<engine::Ref<Node>> ChildSnapshot(const Node* obj) {
    std::vector<engine::Ref<Node>> children;
    children.reserve(static_cast<size_t>(obj->childCount()));
    for (int i = 0; i < obj->childCount(); ++i)
        children.emplace_back(obj->GetChild(i));
    return children;
}

float WorldAngleZ(const Node* n) {
    engine::Affine2 m = n->LocalToWorld();
    return std::atan2(m.b, m.a) * engine::kRad2Deg;
}
}  // namespace

void BaseNode::ClearChildrenImmediate(Node* obj) {
    if (!obj || ClearingForbidden(obj)) return;
    for (auto& child : ChildSnapshot(obj)) {
        if (!child) continue;  // a hook of an earlier child took it already
        // Deactivation can run hooks that destroy this very child, hence the second test of the
        // handle before the destroy call.
        child->SetActive(false);
        if (child) Node::DestroyImmediate(child.get());
    }
}

void BaseNode::ClearChildrenSafely(Node* obj) {
    if (!obj || ClearingForbidden(obj)) return;
    for (auto& child : ChildSnapshot(obj)) {
        if (!child) continue;
        child->SetActive(false);
        if (child) Node::Destroy(child.get());
    }
}

Node* BaseNode::CloneNode(const Node* templateObject, Node* container) {
    if (!templateObject || !container) {
        BaseLog::Log(std::string("CloneNode: ") + (templateObject ? "容器" : "模板") + "为空！");
        return nullptr;
    }
    float worldAngle = WorldAngleZ(templateObject);
    Node* copy = engine::Clone::Instantiate(*templateObject, container, false);
    if (!copy) return nullptr;
    engine::Ref<Node> guard(copy);
    // Subtracting the container's world angle lets the copy keep the template's world angle: 30
    // degrees under a container at 10 gives a local 20.
    copy->localEulerAngles.z = worldAngle - WorldAngleZ(container);
    copy->SetActive(true);
    if (!guard) return nullptr;  // an Awake destroyed its own node
    // Scale and position are written after activation, so values set by the copy's own Awake are
    // replaced, while the angle was already in place before it ran.
    copy->localScale = engine::Vec3::one();
    copy->localPosition(engine::Vec3{0, 0, 0});
    return copy;
}

// ---------------------------------------------------------------- rectangles and geometry

void BaseNode::SetNodeSize(Node* obj, Vec2 size) {
    if (!obj) return;
    obj->SetSizeWithCurrentAnchors(Node::Axis::Horizontal, size.x);
    obj->SetSizeWithCurrentAnchors(Node::Axis::Vertical, size.y);
}

void BaseNode::SetNodeSize_By_Rate(Node* obj, float rate) {
    if (!obj) return;
    SetNodeSize(obj, obj->size() * rate);
}

Rect BaseNode::GetNodeRect(const Node* obj) {
    if (!obj) return {};
    Rect local = obj->rect();
    // Shifts the local rectangle by the anchored position, without rotation or scale: a local
    // corner (-50, -20) on a node at (200, 100) becomes (150, 80).
    return {obj->anchoredPosition.x + local.x, obj->anchoredPosition.y + local.y, local.width,
            local.height};
}

bool BaseNode::RectContainsPoint(const Rect& r, Vec2 p) {
    // Low edges count as inside and high edges do not, so two rectangles side by side never both
    // claim a point on their shared edge.
    return r.x <= p.x && p.x < r.x + r.width && r.y <= p.y && p.y < r.y + r.height;
}

bool BaseNode::RectOverlap(const Rect& r1, const Rect& r2) {
    // lo and hi put the ends in order for negative sizes: x = 10 with width -4 spans 6 to 10.
    // Touching edges count as overlap.
    auto lo = [](float a, float len) { return std::fmin(a, a + len); };
    auto hi = [](float a, float len) { return std::fmax(a, a + len); };
    bool xs = lo(r1.x, r1.width) <= hi(r2.x, r2.width) && lo(r2.x, r2.width) <= hi(r1.x, r1.width);
    bool ys =
        lo(r1.y, r1.height) <= hi(r2.y, r2.height) && lo(r2.y, r2.height) <= hi(r1.y, r1.height);
    return xs && ys;
}

bool BaseNode::isPoint_In_Ellipse(Vec2 position, Vec2 abOfEllipse) {
    float a = abOfEllipse.x, b = abOfEllipse.y;
    // The position is relative to the ellipse's centre. A zero half-axis yields infinity or NaN,
    // and both fail the comparison, so the answer is false.
    return position.x * position.x / (a * a) + position.y * position.y / (b * b) <= 1.f;
}

bool BaseNode::isPoint_In_Elllipse_Node(Vec2 position, const Node* obj) {
    if (!obj) return false;
    Vec2 s = obj->size();
    return isPoint_In_Ellipse(position, {s.x / 2, s.y / 2});
}

namespace {
// The rectangle's centre in the parent's space after rotating by theta about the pivot.
Vec2 RotatedCentre(const Node* rt, float theta) {
    Rect r = rt->rect();
    float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    float cs = std::cos(theta), sn = std::sin(theta);
    // The centre's offset from the pivot is turned before the position is added: offset (50, 0) at
    // 90 degrees becomes (0, 50).
    return rt->anchoredPosition + Vec2{cs * cx - sn * cy, sn * cx + cs * cy};
}
}  // namespace

bool BaseNode::isPoint_In_Rect(Vec2 point, const Node* rt, float rotation) {
    if (!rt) return false;
    float theta = rotation * engine::kPi / 180.f;
    Rect r = rt->rect();
    Vec2 v = point - RotatedCentre(rt, theta);
    // Subtracting theta expresses the point in the rectangle's own axes, where comparing with half
    // the width and height is enough.
    float phi = std::atan2(v.y, v.x) - theta;
    float len = v.Length();
    // A hair of slack for the angle round trip, so points on the boundary stay inside.
    constexpr float kSlack = 1e-4f;
    return std::fabs(std::cos(phi) * len) <= r.width / 2 + kSlack &&
           std::fabs(std::sin(phi) * len) <= r.height / 2 + kSlack;
}

bool BaseNode::isPoint_In_Rect_2(Vec2 point, const Node* rt, float rotation) {
    if (!rt) return false;
    float theta = rotation * engine::kPi / 180.f;
    Rect r = rt->rect();
    Vec2 v = point - RotatedCentre(rt, theta);
    float cs = std::cos(theta), sn = std::sin(theta);
    constexpr float kSlack = 1e-4f;
    // The same test as isPoint_In_Rect, turning v back by theta with products instead of atan2.
    // For a 100 by 20 rectangle at 90 degrees, v = (0, 40) becomes (40, 0) and is inside.
    return std::fabs(cs * v.x + sn * v.y) <= r.width / 2 + kSlack &&
           std::fabs(cs * v.y - sn * v.x) <= r.height / 2 + kSlack;
}

Vec2 BaseNode::GetAnchoredPositionWithDesignatedHierarchy(const Node* obj, int32_t hierarchyLevel) {
    if (!obj) return {};
    Vec2 sum = obj->anchoredPosition;
    const Node* n = obj->parent();
    // hierarchyLevel is the number of ancestors to add: 0 gives the node's own position, and a
    // count beyond the root stops there.
    for (int32_t i = 0; i < hierarchyLevel && n; ++i, n = n->parent())
        sum += n->anchoredPosition;
    return sum;
}

// ---------------------------------------------------------------- ratios

float BaseNode::Lerp(float from, float to, float value) {
    // The result is the ratio of value within the range, not a blend: 15 between 10 and 20 gives
    // 0.5. Nearly equal ends act as a step, which avoids dividing by zero.
    if (engine::Approximately(from, to)) return value < from ? 0.f : 1.f;
    return engine::Clamp01((value - from) / (to - from));
}

float BaseNode::SmoothStep(float from, float to, float value) {
    if (engine::Approximately(from, to)) return value < from ? 0.f : 1.f;
    float t = engine::Clamp01((value - from) / (to - from));
    // Eases both ends of the clamped ratio: t = 0.25 gives 0.0625 * 2.5 = 0.15625.
    return t * t * (3.f - 2.f * t);
}

float BaseNode::GetIntervalRatio(float a, float b, float num) {
    // An empty interval counts as complete whatever num is, unlike Lerp, which gives 0 below the
    // start.
    if (engine::Approximately(b - a, 0.f)) return 1.f;
    return engine::Clamp01((num - a) / (b - a));
}

void BaseNode::ExecuteActionSomeTimes(const std::function<void()>& action, int32_t times) {
    if (!action) return;
    // A zero or negative count runs nothing.
    for (int32_t i = 0; i < times; ++i)
        action();
}

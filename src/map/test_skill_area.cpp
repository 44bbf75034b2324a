/*
 * Drives a node through one of two modes, both ending in the node's destruction. Init starts the
 * growth, and Update then widens the node, counts the targets inside and runs the end action;
 * PlayAttack starts the fade of the image. The modes share the clock t_, so each start sets it to
 * zero, and a flash takes precedence over a growth.
 */
#include "map/test_skill_area.h"

#include <algorithm>

#include "engine/render/image.h"
#include "kit/widgets/basis_position.h"
#include "roles/role_controller.h"

void TestSkillArea::Init(engine::Vec2 areaSize, float scaleDuration, float checkInterval,
                         std::vector<engine::Ref<RoleController>> targets,
                         std::function<void()> onScaled) {
    size_ = areaSize;
    duration_ = scaleDuration;
    interval_ = checkInterval;
    targets_ = std::move(targets);
    onScaled_ = std::move(onScaled);
    t_ = sinceCheck_ = 0;
    scaling_ = true;
    node()->sizeDelta = {0, 0};
}

void TestSkillArea::PlayAttack() {
    flashing_ = true;
    t_ = 0;
}

void TestSkillArea::Update(float dt) {
    if (flashing_) {
        t_ += dt;
        if (auto* img = node()->GetComponent<engine::Image>())
            img->color.a = std::max(0.f, 1 - t_ * 3);
        if (t_ * 3 >= 1) Node::Destroy(node());
        return;
    }
    if (!scaling_) return;
    t_ += dt;
    sinceCheck_ += dt;
    const float k = duration_ > 0 ? std::min(1.f, t_ / duration_) : 1.f;
    node()->sizeDelta = size_ * k;
    if (sinceCheck_ >= interval_) {
        // Taking the interval off instead of zeroing keeps the excess: 0.25 s against 0.1 s makes
        // one check now and leaves 0.15 s, so the next frame checks again.
        sinceCheck_ -= interval_;
        // An ellipse of the area's current size round its centre.
        const engine::Vec2 c = node()->anchoredPosition, half = node()->sizeDelta * 0.5f;
        inside_ = 0;
        for (const auto& r : targets_) {
            // A zero half size would divide by zero below.
            if (!r || !(half.x > 0) || !(half.y > 0)) continue;
            const BasisPosition* b = r->basisPosition();
            const engine::Vec2 p = (b ? b->Position() : r->position()) - c;
            if ((p.x * p.x) / (half.x * half.x) + (p.y * p.y) / (half.y * half.y) <= 1) ++inside_;
        }
    }
    if (k >= 1) {
        scaling_ = false;
        // Emptied before the call, so the action cannot run a second time.
        auto done = std::move(onScaled_);
        onScaled_ = nullptr;
        if (done) done();
        Node::Destroy(node());
    }
}

/*
 * Lunges the node towards a target and back, one leg after the other. The Play overloads store a
 * route mode and its ends; the route is worked out later, in the Play phase, because outside the
 * start-and-end mode it begins at the node's position at that moment. Attack then runs from start
 * to end and Back the reverse, each leg firing its own callback when it finishes.
 */
#include "kit/anim/attack_shake.h"

#include <algorithm>
#include <cmath>

#include "kit/anim/anim_math.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/effect_common.h"

using engine::Vec2;
using S = AttackShake::Attack_Shake_State;

void AttackShake::Play(Vec2 targetPosition) {
    routeMode = Route_Mode::TargetPosition;
    endPosition = targetPosition;
    Play();
}

void AttackShake::Play(engine::Node* target) {
    // The edge mode also aims at a node, so it is kept; the other modes switch to TargetNode.
    if (routeMode != Route_Mode::EdgeOfTargetNode) routeMode = Route_Mode::TargetNode;
    targetNode = target;
    Play();
}

void AttackShake::Play(Vec2 start, Vec2 end) {
    routeMode = Route_Mode::StartAndEndPosition;
    startPosition = start;
    endPosition = end;
    Play();
}

void AttackShake::ComputeRoute() {
    if (routeMode != Route_Mode::StartAndEndPosition) startPosition = node()->anchoredPosition;
    if (routeMode != Route_Mode::TargetNode && routeMode != Route_Mode::EdgeOfTargetNode) return;
    if (!targetNode) {
        // Nothing to strike at: a lunge on the spot, so the callbacks still come.
        Log("AttackShake: no target node on '" + node()->name() + "'");
        endPosition = startPosition;
        return;
    }
    Vec2 target = targetNode->anchoredPosition;
    if (routeMode == Route_Mode::TargetNode) {
        endPosition = target;
        return;
    }
    // Pull back towards the start so the two rectangles meet edge to edge; never past the start.
    Vec2 pull = (node()->size() + targetNode->size()) * 0.5f - Vec2{edgeOffset, edgeOffset};
    // Each axis is pulled back on its own. Widths of 100 and 60 with an `edgeOffset` of 10 give a
    // pull of 70: from 0 to 200 the lunge ends at 130, while from 0 to 50 the pull is cut to 50
    // and x stays at 0.
    auto axis = [](float from, float to, float by) {
        float d = to - from;
        float back = std::min(std::max(by, 0.f), std::fabs(d));
        return to - (d < 0 ? -back : back);
    };
    endPosition = {axis(startPosition.x, target.x, pull.x),
                   axis(startPosition.y, target.y, pull.y)};
}

float AttackShake::Leg(float dt, Vec2 from, Vec2 to, AnimParams::Elastic_Mode mode, S next,
                       std::function<void()>& atEnd) {
    return TimedPhase(
        dt, oneWayCost, next,
        [&](float p) {
            node()->anchoredPosition =
                AnimParams::ElasticTransform(from, to, p, elasticRatio, mode, false);
        },
        [&] { kit::anim::InvokeOnce(atEnd); });
}

float AttackShake::StepPhase(float dt) {
    switch (state) {
        case S::Static:
            return 0;
        case S::Play:
            ComputeRoute();
            if (bSetAsLastSibling) node()->SetAsLastSibling();
            EnterPhase(S::Attack);
            // Setup takes no time, so the whole frame is left for the attack leg.
            return dt;
        case S::Attack:
            return Leg(dt, startPosition, endPosition, AnimParams::Elastic_Mode::Start, S::Back,
                       attackCallback);
        case S::Back:
            // Without a swing the elastic curve is a straight line, so the node returns at an even
            // pace.
            return Leg(dt, endPosition, startPosition, AnimParams::Elastic_Mode::No, S::Stop,
                       backCallback);
        case S::Stop:
            state = S::Static;
            return 0;
    }
    return 0;
}

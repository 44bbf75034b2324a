#include "map/autoplay_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/physics/circle_collider_2d.h"
#include "kit/widgets/basis_position.h"
#include "map/autoplay_lookahead.h"
#include "map/map_controller.h"
#include "map/scenery_controller.h"
#include "map/spoil_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

using engine::Vec2;

namespace {

using autoplay::Headings;
using Threat = AutoplayThreat;

constexpr size_t kMostThreats = 48;

// How much of the crowd's weight lies ahead along `dir`, 0 (none) to about 1 (all of it). A wide
// kernel: an enemy 70 degrees off the heading still counts a little, as the path passes close.
float DangerAlong(Vec2 dir, const std::vector<Threat>& threats, float totalWeight) {
    float danger = 0;
    for (const Threat& t : threats) {
        const float c = Vec2::Dot(dir, t.dir) + 0.35f;
        if (c > 0) danger += t.weight * c * c;
    }
    // The half keeps a lone far enemy from outweighing the loop.
    return danger / (1.35f * 1.35f * (totalWeight + 0.5f));
}

// Distance from `p` to the nearest map edge; negative outside.
float Room(Vec2 p, Vec2 half) {
    return std::min(std::min(p.x + half.x, half.x - p.x), std::min(p.y + half.y, half.y - p.y));
}

}  // namespace

Vec2 AutoplayBot::Decide(MapController& map) {
    RoleController* hero = map.PlayerRole();
    if (!hero) return {};
    const BasisPosition* foot = hero->basisPosition();
    // The grid holds foot points; the hero is measured the same way.
    const Vec2 at = foot ? foot->Position() : hero->position();
    const Vec2 half = map.MapSize() * 0.5f;
    if (!(half.x > 0) || !(half.y > 0)) return {};

    // The crowd nearby, each enemy weighing more the closer it is; one in reach of a blow
    // weighs most.
    std::vector<Threat>& threats = threats_;
    threats.clear();
    float totalWeight = 0;
    float nearest = lookRadius;
    Vec2 nearestDir;
    map.RoleGrid().ForEachInRadius(at, lookRadius, [&](const RoleSpatialGrid::Entry& e) {
        if (e.role == hero) return;
        const Vec2 d = e.position - at;
        const float dist = d.Length();
        if (dist < 1) return;
        if (dist < nearest) {
            nearest = dist;
            nearestDir = d / dist;
        }
        float w = 1 - dist / lookRadius;
        w = w * w + (dist < 250 ? 0.5f : 0.f);
        const RoleAttribute* a = e.role->attribute();
        // One still popping up does not chase yet, but will.
        threats.push_back({e.position, d / dist, a ? a->FinalMoveSpeed() : 0.f, w});
        totalWeight += w;
    });

    // The loop: an ellipse round the middle, run in the current sense, with a pull back onto it.
    const Vec2 axes = half * loopScale;
    const Vec2 q{at.x / axes.x, at.y / axes.y};
    const float rho = q.Length();
    const Vec2 outward = Vec2{q.x / axes.x, q.y / axes.y}.Normalized();
    // The crowd ahead on the loop and little behind: run the loop the other way.
    if (rho >= 0.05f && sinceReverse_ >= reverseCooldown && totalWeight > 0.3f) {
        const Vec2 tangent = Vec2{-outward.y, outward.x} * sense_;
        if (DangerAlong(tangent, threats, totalWeight) >
            DangerAlong(-tangent, threats, totalWeight) + 0.3f) {
            sense_ = -sense_;
            sinceReverse_ = 0;
        }
    }
    Vec2 flow{sense_, 0};
    if (rho >= 0.05f) {
        const Vec2 tangent = Vec2{-outward.y, outward.x} * sense_;
        flow = (tangent + outward * std::clamp((1 - rho) * 2.5f, -1.5f, 1.5f)).Normalized();
    }
    // A merchant waiting: the loop gives way to the way there (the shop is worth a scrape).
    float pull = 0.9f - 0.5f * std::min(totalWeight, 3.f) / 3;
    const RoleAttribute* heroAttr = hero->attribute();
    const float health = heroAttr ? heroAttr->HealthPercent() : 1.f;
    const bool hurt = health < hurtShare;
    const float heroReach = heroAttr ? heroAttr->FinalAttackArea() : 0.f;
    // The boss out: the hero stands beside it, inside its own wide reach (the blow's ellipse is
    // twice as wide as it is high) and out of the boss's, unless it must heal first.
    RoleController* boss = map.course.boss.get();
    const bool fightBoss = boss && boss->node() && !map.isMerchantAppeared() && health >= 0.35f;
    if (fightBoss) {
        const BasisPosition* bf = boss->basisPosition();
        const Vec2 bossAt = bf ? bf->Position() : boss->position();
        const float side = at.x >= bossAt.x ? 1.f : -1.f;
        const Vec2 to = bossAt + Vec2{side * 0.75f * heroReach, 0} - at;
        if (to.Length() > 30) flow = to.Normalized();
        pull = 2.5f;
    } else if (map.isMerchantAppeared()) {
        const Vec2 to = map.MerchantPosition() - at;
        if (to.Length() > 1) flow = to.Normalized();
        pull = 3.f;
    } else if (hurt) {
        // A spoil near by: walk until the hero's reach takes it in (it then flies over).
        float bestSpoil = lookRadius;
        for (const auto& sp : map.spoils) {
            if (!sp || !sp->node() || sp->isFlying()) continue;
            const Vec2 to = sp->node()->anchoredPosition - at;
            const float d = to.Length();
            if (d < bestSpoil && d > 1) {
                bestSpoil = d;
                flow = to / d;
                pull = 2.2f;
            }
        }
    }
    // Each heading is played forward a couple of seconds: the hero runs it (stopped by the map's
    // edge as the map would stop it) while every enemy runs straight at where the hero is. A
    // heading costs for every enemy that comes close on the way; one into a wall costs by itself,
    // as the hero stops there and the crowd arrives.
    // The nearest few decide: in a packed crowd those behind them cannot reach the hero first.
    if (threats.size() > kMostThreats) {
        std::nth_element(
            threats.begin(), threats.begin() + kMostThreats, threats.end(),
            [&](const Threat& a, const Threat& b) {
                const float da = (a.at - at).SqrLength(), db = (b.at - at).SqrLength();
                return da < db ||
                       (da == db && (a.at.x < b.at.x || (a.at.x == b.at.x && a.at.y < b.at.y)));
            });
        threats.resize(kMostThreats);
    }
    const RoleAttribute* ha = hero->attribute();
    const float heroSpeed = ha ? ha->FinalMoveSpeed() : 0.f;
    const float heroHalf = hero->Width() / 2;
    const Vec2 lo{-half.x + heroHalf, -half.y + heroHalf}, hi{half.x - heroHalf, half.y - heroHalf};
    const float reach = ha ? ha->FinalAttackArea() : 0.f;
    // A thin crowd may come near enough to be struck; a pressing one is kept at a distance.
    const float safe = safeDistance * fightSafeRate;
    autoplay::HeadingPressures({at, heroSpeed, lo, hi, safe}, threats, pressures_);
    // Sceneries near by, as circles: a heading that walks into one costs, as the hero would stop
    // against it with the crowd behind.
    std::vector<Block>& blocks = blocks_;
    blocks.clear();
    for (const auto& s : map.sceneries) {
        const engine::CircleCollider2D* c = s ? s->circleCollider() : nullptr;
        if (!c) continue;
        const Vec2 centre = s->node()->anchoredPosition + c->offset();
        const float r = c->radius() + heroHalf + 10;
        if (Vec2::Distance(centre, at) < lookRadius) blocks.push_back({centre, r});
    }
    Vec2 best;
    float bestScore = -1e30f;
    for (size_t i = 0; i < Headings().size(); ++i) {
        const Vec2 dir = Headings()[i];
        const float pressure = pressures_[i];
        float score = pull * Vec2::Dot(dir, flow) - 0.6f * pressure;
        // Room before the edges a good way ahead: a heading into a wall or a corner costs before
        // the hero gets there.
        for (const float ahead : {250.f, 600.f}) {
            const float room = Room(at + dir * ahead, half);
            const float cramped = std::max(0.f, 1 - room / edgeMargin);
            score -= 1.2f * cramped * cramped;
        }
        for (const Block& b : blocks)
            for (const float ahead : {60.f, 140.f, 240.f})
                if (Vec2::Distance(at + dir * ahead, b.at) < b.r) {
                    score -= 2.f * (1.4f - ahead / 400);
                    break;
                }
        score += 0.2f * Vec2::Dot(dir, lastWant_);
        // A fighter, not only a runner: while the crowd is thin, the nearest enemy out of reach
        // draws the hero on until it stands at the edge of the hero's blow.
        // A hero not yet thrown to the top level is weak and loses nothing by a kill: it goes
        // for the first one.
        const float draw = heroAttr && heroAttr->Level() == 1 ? 3 * engage : engage;
        if (!fightBoss && nearest > engageReach * reach && nearest < lookRadius)
            score += draw * Vec2::Dot(dir, nearestDir);
        if (score > bestScore) {
            bestScore = score;
            best = dir;
        }
    }
    lastWant_ = best;
    // Easing off the stick while the crowd is far lets its front come up to the edge of the
    // hero's reach, as a player who means to fight would; close, it runs at full speed.
    const float pace =
        minPace + (1 - minPace) * std::clamp((farPace - nearest) / (farPace - fullPace), 0.f, 1.f);
    return best * pace;
}

Vec2 AutoplayBot::DecideCareless(MapController& map) {
    RoleController* hero = map.PlayerRole();
    if (!hero) return {};
    const Vec2 at = hero->position();
    const Vec2 half = map.MapSize() * 0.5f;
    // Straight on; an edge ahead turns the heading back off it, as a ball bounces.
    constexpr float kTurnAt = 300;
    if (at.x + straight_.x * kTurnAt > half.x || at.x + straight_.x * kTurnAt < -half.x)
        straight_.x = at.x > 0 ? -std::abs(straight_.x) : std::abs(straight_.x);
    if (at.y + straight_.y * kTurnAt > half.y || at.y + straight_.y * kTurnAt < -half.y)
        straight_.y = at.y > 0 ? -std::abs(straight_.y) : std::abs(straight_.y);
    Vec2 dir = straight_;
    // The merchant in the way: a step aside, so it never walks into the shop.
    if (map.isMerchantAppeared()) {
        const Vec2 to = map.MerchantPosition() - at;
        const float along = Vec2::Dot(to, dir);
        const Vec2 side{-dir.y, dir.x};
        const float off = Vec2::Dot(to, side);
        const float dist = to.Length();
        if (dist < 380 && along > -150 && dist > 1)
            dir = (to * (-1 / dist) + side * (off > 0 ? -1.f : 1.f)).Normalized();
        else if (along > 0 && along < 600 && std::abs(off) < 260)
            dir = (side * (off > 0 ? -1.f : 1.f) + dir * 0.5f).Normalized();
    }
    return dir;
}

void AutoplayBot::Update(float dt) {
    // The node remembers its component lookups, so asking every frame costs no search.
    MapController* map = node() ? node()->GetComponent<MapController>() : nullptr;
    if (!map) return;
    if (map->isPause() || map->isStop() || !map->isPlayerRole_Exists()) return;
    Advance(dt);
    // A thumb re-aims some thirty times a second, not every frame.
    if (sentOnce_ && map->frameCount() % 4 != 0) return;
    const Vec2 want = careless ? DecideCareless(*map) : Decide(*map);
    // A thumb sends a new direction when it moves; a collision may have stolen the hero's
    // speed, so the same direction is sent again now and then.
    if (!sentOnce_ || (want - lastSent_).SqrLength() > 1e-4f || map->frameCount() % 32 == 0) {
        map->OnJoystickCallback(want);
        lastSent_ = want;
        sentOnce_ = true;
    }
}

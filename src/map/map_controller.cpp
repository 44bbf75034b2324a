#include "map/map_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "data/save_controller.h"
#include "data/string_definition.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody_2d.h"
#include "kit/widgets/basis_position.h"
#include "map/npc_controller.h"
#include "map/scenery_controller.h"
#include "map/spoil_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

using engine::Ref;
using engine::Vec2;

// ---------------------------------------------------------------- life cycle

void MapController::Init() {
    Init_BossAndMechantCountDownParams();
    for (auto* c : {tempNodeContainer.get(), skillAttackAreaContainer.get(),
                    skillAttackAnimContainer.get(), afterimageContainer.get(),
                    attackAnimContainer.get(), textAnimContainer.get(), UIAnimContainer.get(),
                    roleContainer.get(), shadowContainer.get(), attackAreaContainer.get()})
        if (c) ClearChildrenImmediate(c);
    course.merchant = nullptr;
    course.npcs.clear();
    spoils.clear();
    spoilsDropped = spoilsPicked = 0;
    spoilsHealed = 0;
    ++structureStamp_;
    GenerateRoles_Original();
    GenerateSceneries();
    isMapViewAdaptive(SaveController::isMapViewAdaptive());
    if (!view.bMapViewAdaptive) MapViewSize(SaveController::MapViewSize());
    enableClickAvatarToCheckDetail = SaveController::enableClickAvatarCheckDetail();
    course.bGameOver = false;
    isStop(false);
    isPause(false);
    if (bindings.popTextPlaceName)
        bindings.popTextPlaceName(StringDefinition::place_name_bai_cao_xiang,
                                  StringDefinition::place_name_jiang_nan, UIAnimContainer.get());
}

void MapController::InitParams_GenerateEnemey() {
    spawner.InitParams(MapSize());
    course.InitSpecialEventParams();
    playerRole = nullptr;
    roles.clear();
    course.boss = nullptr;
    gridFrame_ = -1;
}

void MapController::GenerateRoles_Original() {
    InitParams_GenerateEnemey();
    std::shared_ptr<TextItem_Role> heroRow =
        TextAsset_Role::instance ? TextAsset_Role::instance->playerSelf : nullptr;
    if (RoleController* hero = GenerateRole(true, heroRow, 0)) {
        if (RoleAttribute* a = hero->attribute()) {
            a->onExpChange = [this] { OnExpChange(); };
            OnExpChange();
            a->onMoneyChange = [this] { OnMoneyChange(); };
            OnMoneyChange();
        }
    }
    GenerateOriginalEnemy();
}

Vec2 MapController::MapSize() const {
    return node() ? node()->size() : Vec2{};
}

float MapController::Zoom() const {
    return node() ? node()->localScale.x : 1.f;
}

void MapController::Awake() {
    drawScene_ = nullptr;  // a copy holds its original's subscription, not one of its own
    ListenForDrawing();
}

void MapController::Start() {
    BindJoystick();
    ListenToPlayerSettings();
    ListenForDrawing();  // a map made away from any scene listens once it is in one
    RefreshPositionArea();
    CheckMapPosition();
}

void MapController::isPause(bool value) {
    bPause = value;
    if (bStop) return;
    ForEachRole([value](RoleController* r) {
        r->SetSleep(value);
        r->bMapPaused = value;
    });
}

void MapController::isStop(bool value) {
    bStop = value;
    ForEachRole([value](RoleController* r) {
        r->SetSleep(value);
        r->bMapPaused = value;
    });
}

RoleController* MapController::PlayerRole() const {
    return playerRole.get();
}

bool MapController::isPlayerRole_Exists() const {
    const RoleController* hero = playerRole.get();
    if (!hero) return false;
    const RoleAttribute* a = hero->attribute();
    return a && a->Health() > 0;
}

// ---------------------------------------------------------------- the loop

void MapController::Update(float dt) {
    if (const engine::Scene* s = node()->scene()) steppedInSceneFrame_ = s->frameCount();
    if (bStop || bPause) return;
    ++frames_;
    UpdateRoles(dt);
    if (isPlayerRole_Exists()) {
        UpdateGenerateEnemy(dt);
        Update_BossAndMerchantCountdown(dt);
    }
}

namespace {
// Steps each live entry of `list` by index (an entry added during the walk waits for the next
// one) and keeps the live ones in order, through `kept` so no frame allocates.
template <class T, class Fn>
void UpdateLive(std::vector<engine::Ref<T>>& list, std::vector<engine::Ref<T>>& kept, Fn&& step) {
    kept.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        engine::Ref<T> e = list[i];
        if (!BaseNode::isComponentValid(e)) continue;
        step(*e);
        kept.push_back(std::move(e));
    }
    list.swap(kept);
}
}  // namespace

void MapController::UpdateRoles(float dt) {
    // The lists are rebuilt, never edited while walked; two spare vectors keep this free of
    // allocation from frame to frame.
    const auto alive = [](const engine::Ref<RoleController>& r) {
        const RoleAttribute* a = r ? r->attribute() : nullptr;
        return a && a->Health() >= 1;
    };
    // Most frames nobody fell: the list stays as it is.
    living_.clear();
    dead_.clear();
    if (!std::all_of(roles.begin(), roles.end(), alive)) {
        for (auto& r : roles) {
            if (!r) continue;  // destroyed elsewhere: it has left the map
            (alive(r) ? living_ : dead_).push_back(r);
        }
        roles.swap(living_);
        living_.clear();
    }
    // A kill may make roles (a spoil, a boss) or end others: dead_ is not touched by either,
    // and each entry is a handle, so one destroyed meanwhile reads absent.
    for (size_t i = 0; i < dead_.size(); ++i)
        if (dead_[i] && dead_[i].get() != playerRole.get()) KillRole(dead_[i].get());
    if (playerRole) {
        const RoleAttribute* a = playerRole->attribute();
        if (!a || a->Health() <= 0) KillRole(playerRole.get());
    }
    dead_.clear();
    if (!isPlayerRole_Exists()) return;

    // Each pass walks the roles that were on the map when it began: a role made during a pass
    // joins the next one, and one destroyed during it is skipped.
    ForEachRole([&](RoleController* r) {
        r->UpdateMove(dt);
        CheckRolePosition(r);
    });
    for (auto& s : sceneries)
        if (s) s->UpdateShadow();
    // Spoils and the merchant: the lists are rebuilt, dropping what was destroyed earlier; one
    // taken during its own turn leaves on the next frame.
    RoleController* hero = playerRole.get();
    UpdateLive(spoils, spoilsKept_, [hero](SpoilController& s) { s.Update_Spoil(hero); });
    UpdateLive(course.npcs, npcsKept_, [hero](NPCController& n) { n.Update_NPC(hero); });
    if (SortByFootPoint()) ++structureStamp_;
    UpdateMapPosition();
    // Each attacker scans the targets of a copy taken once, which no kill or birth edits.
    targets_.assign(roles.begin(), roles.end());
    ForEachRole([&](RoleController* r) { r->UpdateAttack(targets_, dt); });
    targets_.clear();
    ForEachRole([&](RoleController* r) { r->Update_Except_Move_And_Attack(dt); });
}

// ---------------------------------------------------------------- the role factory

RoleController* MapController::GenerateRole(bool bPlayer, std::shared_ptr<TextItem_Role> row,
                                            float delayDuration) {
    if (bPlayer && playerRole) {
        BaseLog::Log("玩家角色PlayerRole已存在，不可重复创建");
        return nullptr;
    }
    if (!roleTemplate || !roleContainer) {
        BaseLog::Log("GenerateRole：角色模板或角色容器未设置");
        return nullptr;
    }
    engine::Node* n = CloneNode(roleTemplate.get(), roleContainer.get());
    if (!n) return nullptr;
    n->anchoredPosition = {0, 0};
    RoleController* role = n->GetComponent<RoleController>();
    if (!role) {
        BaseLog::Log("GenerateRole：角色模板上没有RoleController");
        Node::DestroyImmediate(n);
        return nullptr;
    }
    if (bPlayer) {
        playerRole = role;
        n->name(">>>>>>>>>>player");
    } else {
        n->name(fmt::format("enemy_{0}", roles.size()));
    }
    roles.emplace_back(role);
    ++structureStamp_;
    // Tapping a role to see its details joins the role's button once the widget kit has it.
    role->InitRole(this, bPlayer, std::move(row), node()->localScale.x);
    if (roleShadowTemplate && shadowContainer)
        role->AddShadow(CloneNode(roleShadowTemplate.get(), shadowContainer.get()));
    if (attackAreaTemplate && attackAreaContainer)
        role->AddAttackArea(CloneNode(attackAreaTemplate.get(), attackAreaContainer.get()));
    role->Born_PopOut(delayDuration, nullptr);
    return role;
}

// ---------------------------------------------------------------- the spatial index

const RoleSpatialGrid& MapController::RoleGrid() {
    if (gridFrame_ == frames_ && gridStamp_ == structureStamp_) return grid_;
    gridFrame_ = frames_;
    gridStamp_ = structureStamp_;
    const Vec2 size = MapSize();
    // A margin for the birth bands, cells about a role's attack reach.
    grid_.Reset({-size.x / 2 - 400, -size.y / 2 - 400, size.x + 800, size.y + 800}, 256);
    for (auto& r : roles) {
        if (!r) continue;
        const BasisPosition* b = r->basisPosition();
        grid_.Add(b ? b->Position() : r->position(), r);
    }
    grid_.Build();
    return grid_;
}

uint64_t MapController::StateHash() const {
    // FNV-1a over the bits of every value: any difference in any role shows.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    };
    auto mixf = [&mix](float f) {
        uint32_t bits;
        static_assert(sizeof bits == sizeof f);
        std::memcpy(&bits, &f, sizeof bits);
        mix(bits);
    };
    for (auto& r : roles) {
        if (!r) continue;
        mixf(r->position().x);
        mixf(r->position().y);
        const RoleAttribute* a = r->attribute();
        mix(static_cast<uint32_t>(a ? a->Health() : -1));
    }
    mix(static_cast<uint32_t>(roles.size()));
    mix(static_cast<uint32_t>(spawner.enemyAmount_Prepared));
    mixf(spawner.howMany_commonEnemy_generated);
    mixf(spawner.generateEliteEnemy_after_howManyCommonEnemy);
    mixf(spawner.timeCount_generateEnemy_once);
    return h;
}

// The developer's map tools: lay out the border, take hand-placed roles and sceneries into the
// map, try a skill's attack area, place the merchant, and measure how fast the hero earns money.
// Nothing in play calls them; the maptools scene does.
#include <fmt/format.h>

#include "engine/render/image.h"
#include "kit/tools/base_log.h"
#include "map/map_controller.h"
#include "map/scenery_controller.h"
#include "map/test_skill_area.h"
#include "roles/role_controller.h"

void MapController::Editor_ResetMap() {
    // Roles and sceneries hang under roleContainer, so clearing it removes both along with their
    // shadows and attack areas.
    for (auto* c : {roleContainer.get(), shadowContainer.get(), attackAreaContainer.get()})
        if (c) ClearChildrenImmediate(c);
    const engine::Vec2 zoom{Zoom(), Zoom()};
    InitLowerBg(zoom);
    InitBorderMask(zoom);
    InitBorderFog();
    RosterChanged();
}

// Unlike Editor_ResetMap this leaves roleContainer alone, because the hand-placed nodes in it are
// what the two Init calls read. Shadows and attack areas are cleared, as those calls clone new
// ones and a second run would double them.
void MapController::Editor_ArrangeRolesAndSceneries() {
    for (auto* c : {shadowContainer.get(), attackAreaContainer.get()})
        if (c) ClearChildrenImmediate(c);
    const engine::Vec2 zoom{Zoom(), Zoom()};
    InitLowerBg(zoom);
    InitBorderMask(zoom);
    InitBorderFog();
    Editor_InitRoles();
    Editor_InitSceneries();
}

void MapController::Editor_InitRoles() {
    roles.clear();
    playerRole = nullptr;
    if (!roleContainer) return;
    for (RoleController* r : roleContainer->GetComponentsInChildren<RoleController>(true)) {
        if (r->isPlayer()) {
            // The first player role found becomes the hero. A later one is just logged: it still
            // joins roles and is locked onto the first like an enemy.
            if (!playerRole) {
                playerRole = r;
                BaseLog::Log("设置主控角色：" + r->node()->name());
            } else {
                BaseLog::Log("重复设置主控角色：" + r->node()->name());
            }
        }
        roles.emplace_back(r);
        if (roleShadowTemplate && shadowContainer)
            r->AddShadow(CloneNode(roleShadowTemplate.get(), shadowContainer.get()));
        if (attackAreaTemplate && attackAreaContainer)
            r->AddAttackArea(CloneNode(attackAreaTemplate.get(), attackAreaContainer.get()));
    }
    if (!playerRole) BaseLog::Log("没有设置主控角色！！！");
    // A second pass, because the hero may come after others among the children. If none was found,
    // playerRole is null and each role is given a null target.
    for (auto& r : roles)
        if (r && r.get() != playerRole.get()) r->LockedEnemy(playerRole.get());
    RosterChanged();
}

void MapController::Editor_InitSceneries() {
    sceneries.clear();
    if (!roleContainer) return;
    for (SceneryController* s : roleContainer->GetComponentsInChildren<SceneryController>(true)) {
        sceneries.emplace_back(s);
        // The node keeps its hand-set position, but InitScenery draws its style and size anew, so
        // each run can look different. The shadow comes after it since it takes over both.
        s->InitScenery();
        if (sceneryShadowTemplate && shadowContainer)
            s->AddShadow(CloneNode(sceneryShadowTemplate.get(), shadowContainer.get()));
    }
    RosterChanged();
}

void MapController::Editor_GenerateSkillAttackArea() {
    if (!skillAttackAreaTemplate || !skillAttackAreaContainer) {
        BaseLog::Log("Editor_GenerateSkillAttackArea：技能范围模板或容器未设置");
        return;
    }
    engine::Node* area = CloneNode(skillAttackAreaTemplate.get(), skillAttackAreaContainer.get());
    area->anchoredPosition = {0, 0};
    auto* grow = area->GetComponent<TestSkillArea>();
    // A template that already carries the component keeps it; otherwise one is added, so grow is
    // set either way.
    if (!grow) grow = area->AddComponent<TestSkillArea>();
    // The callback may run after the map is gone. The handle then tests false, where a bare this
    // would dangle.
    engine::Ref<MapController> self(this);
    const engine::Vec2 size{1200, 300};
    grow->Init(size, 1, 0.1f, RoleArray(), [self, size] {
        if (!self || !self->testAttackAnim || !self->skillAttackAnimContainer) return;
        engine::Node* anim =
            CloneNode(self->testAttackAnim.get(), self->skillAttackAnimContainer.get());
        // For the 1200 by 300 area the animation is 1800 by 450 and sits 75 above the centre.
        anim->sizeDelta = size * 1.5f;
        anim->anchoredPosition = {0, size.y / 4};
        if (auto* played = anim->GetComponent<TestSkillArea>()) played->PlayAttack();
    });
}

void MapController::Update_Debugging_GetMoney(float dt) {
    timeCount_debugging_getMoney += dt;
    if (timeCount_debugging_getMoney < 24) return;
    if (isPlayerRole_Exists()) {
        value_debugging_getMoney = PlayerRole()->RecordValue_GetMoney();
        BaseLog::Log(fmt::format("24秒获得金钱:{0}", value_debugging_getMoney));
        // Taken before the insertion, so samples number from 0, and the mean stored below carries
        // the same index as the sample that completed it.
        const auto sample = static_cast<int32_t>(valueList_debugging_getMoney.size());
        valueList_debugging_getMoney.emplace_back(sample, value_debugging_getMoney);
        int64_t sum = 0;
        for (const CD_Int_Long& v : valueList_debugging_getMoney)
            sum += v.longValue;
        // The mean runs over all samples so far, in whole numbers: 100 and 101 give 201 / 2 = 100.
        const int64_t mean = sum / static_cast<int64_t>(valueList_debugging_getMoney.size());
        BaseLog::Log(fmt::format("24秒获得金钱均值:{0}\r\n", mean));
        averageValueList_debugging_getMoney.emplace_back(sample, mean);
        // Subtracting rather than zeroing carries the overshoot into the next window: 24.02 leaves
        // 0.02.
        timeCount_debugging_getMoney -= 24;
    }
    BaseLog::Log(valueList_debugging_getMoney);
    BaseLog::Log(averageValueList_debugging_getMoney);
}

#pragma once
// The battle map: one large rectangle inside the battle layer that holds every object of a
// battle (roles, their shadows and attack ellipses, the effect layers), moved so that the hero
// stays at the centre of the view and scaled to a zoom level. Its tick is the battle loop: it
// advances every role, places the view, then runs the spawner and the countdowns.
//
// The map owns its parts: the spawner, the battle's course (countdowns, special event, kills and
// the end) and the view. The operations other parts of the game call stay here and forward.
//
// Positions are anchored positions in the map's own space: origin at the map's centre, x right,
// y up. The map's physics world lives on the same node, so bodies share that space.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/text_asset_role.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/tools/cd_records.h"
#include "kit/tools/group2.h"
#include "map/api/battle_map.h"
#include "map/api/role_spatial_grid.h"
#include "map/map_course.h"
#include "map/map_spawner.h"
#include "map/map_view.h"

class RoleController;
class BasisPosition;
class NPCController;
class SceneryController;
class SpoilController;
class JoystickController;

class MapController : public BattleMap {
    INKBLADE_COMPONENT(MapController)
  public:
    using Map_View_Size = MapView::Map_View_Size;
    static float ZoomOf(Map_View_Size size) { return MapView::ZoomOf(size); }

    // ---- class-wide tuning
    static inline float generateEnemy_gap = 1.0f;
    static inline float difficulty_2_role_magnify_rate = 1.2f;
    static inline float boss_come_after_seconds = 498;
    static inline float merchant_come_after_seconds = 24;
    static inline float boss_role_magnify_rate = 1.8f;
    // Whether the keyboard steers the hero; the shell's main controller sets it.
    static inline bool enableKeyBoardInput = true;

    // ---- the parts
    MapSpawner spawner;
    MapCourse course;
    MapView view;

    // ---- the map core
    // The on-screen joystick the map listens to (set by the scene).
    engine::Ref<JoystickController> joystick;
    bool enableClickAvatarToCheckDetail = false;
    engine::Ref<engine::Node> roleContainer;
    engine::Ref<engine::Node> roleTemplate;
    engine::Ref<engine::Node> shadowContainer;
    engine::Ref<engine::Node> roleShadowTemplate;
    engine::Ref<engine::Node> attackAreaContainer;
    engine::Ref<engine::Node> attackAreaTemplate;

    // ---- life cycle and state
    void Init();
    using BattleMap::isPause;
    void isPause(bool value) override;
    using BattleMap::isStop;
    void isStop(bool value) override;
    bool isPlayerRole_Exists() const override;
    RoleController* PlayerRole() const override;

    // ---- the loop and the role factory
    void UpdateRoles(float dt);
    RoleController* GenerateRole(bool bPlayer, std::shared_ptr<TextItem_Role> textItemRole,
                                 float delayDuration);
    void GenerateRoles_Original();

    // ---- the view
    int32_t MapViewSize() const { return static_cast<int32_t>(view.mapViewSize); }
    void MapViewSize(int32_t value) { view.MapViewSize(*this, value); }
    bool isMapViewAdaptive() const { return view.bMapViewAdaptive; }
    void isMapViewAdaptive(bool value) { view.isMapViewAdaptive(*this, value); }
    void SetMapScale(float rate) { view.SetMapScale(*this, rate); }
    void OnPlayerAttackAreaChange(float width) { view.OnPlayerAttackAreaChange(*this, width); }
    void RefreshPositionArea() { view.RefreshPositionArea(*this); }
    void SetMapPosition(engine::Vec2 pos) { view.SetMapPosition(*this, pos); }
    void UpdateMapPosition() { view.UpdateMapPosition(*this); }
    void CheckMapPosition() { view.CheckMapPosition(*this); }
    Group2_Point GetValidMapPositionRange(engine::Vec2 leftBottom, engine::Vec2 rightTop) const {
        return view.GetValidMapPositionRange(*this, leftBottom, rightTop);
    }
    void CheckRolePosition(RoleController* r) const { view.CheckRolePosition(*this, r); }
    engine::Vec2 MapSize() const override;
    float Zoom() const;

    // ---- steering
    void OnJoystickCallback(engine::Vec2 direction);
    // Steering by the keyboard listener (W, A, S, D), a unit vector or zero.
    void KeyBoardInputDirection(engine::Vec2 direction);
    void SetPlayerRoleMove(engine::Vec2 direction);
    // Hears every steer the three entries above hand the hero (after their checks), so a
    // recorder of the player's input needs nothing of the joystick, the keys or the bot.
    std::function<void(engine::Vec2)> steeringTap;

    // ---- the border
    void InitLowerBg(engine::Vec2 scaleRate) { view.InitLowerBg(*this, scaleRate); }
    void InitBorderMask(engine::Vec2 scaleRate) { view.InitBorderMask(*this, scaleRate); }
    void InitBorderFog() { view.InitBorderFog(*this); }

    // ---- the spawner
    void InitParams_GenerateEnemey();
    void GenerateOriginalEnemy() { spawner.GenerateOriginalEnemy(*this); }
    void UpdateGenerateEnemy(float dt) { spawner.UpdateGenerateEnemy(*this, dt); }
    void GenerateEnemy_Once() { spawner.GenerateEnemy_Once(*this); }
    bool isEnemyAmountMax() const { return spawner.isEnemyAmountMax(*this); }
    engine::Vec2 RandomGetEnemyBornPosition() const { return spawner.RandomGetEnemyBornPosition(); }
    void ReduceEnemyAmountPrepared(int32_t amount) { spawner.ReduceEnemyAmountPrepared(amount); }
    static int32_t BatchSize(int32_t d, float generateSpeedRate, bool bBossPresent) {
        return MapSpawner::BatchSize(d, generateSpeedRate, bBossPresent);
    }

    // ---- boss, merchant, special event, kills, end of game, HUD
    void Init_BossAndMechantCountDownParams() { course.Init_BossAndMechantCountDownParams(*this); }
    void Update_BossAndMerchantCountdown(float dt) {
        course.Update_BossAndMerchantCountdown(*this, dt);
    }
    void GenerateBoss() { course.GenerateBoss(*this); }
    bool AddNPC_Merchant() { return course.AddNPC_Merchant(*this); }
    bool isMerchantAppeared() const override { return course.isMerchantAppeared(); }
    engine::Vec2 MerchantPosition() const override { return course.MerchantPosition(); }
    void Update_CheckSpecialEventTrigger(float dt) {
        course.Update_CheckSpecialEventTrigger(*this, dt);
    }
    void SpecialEvent_Choice_AttractMoreEnemy() {
        course.SpecialEvent_Choice_AttractMoreEnemy(*this);
    }
    void SpecialEvent_Choice_NoChange() { course.SpecialEvent_Choice_NoChange(); }
    void KillRole(RoleController* r) { course.KillRole(*this, r); }
    void EndGame_Win() { course.EndGame_Win(*this); }
    void EndGame_Fail(RoleController* role) { course.EndGame_Fail(*this, role); }
    void OnExpChange() { course.OnExpChange(*this); }
    void OnMoneyChange() { course.OnMoneyChange(*this); }

    // ---- sceneries and spoils
    engine::Ref<engine::Node> sceneryTemplate, sceneryShadowTemplate;
    engine::Ref<engine::Node> spoilTemplate, spoilShadowTemplate;
    std::vector<engine::Ref<SceneryController>> sceneries;
    Group2_Int sceneryAmountRange{24, 32};
    // No scenery stands nearer the map's centre than this.
    static inline float sceneryClearRadius = 560;
    std::vector<engine::Ref<SpoilController>> spoils;
    // What the spoils did this battle: dropped, taken in, and the health they gave back.
    int32_t spoilsDropped = 0, spoilsPicked = 0;
    int64_t spoilsHealed = 0;
    void GenerateSceneries();
    void AddScenery();
    void TryDropSpoil(RoleController* r);
    void AddSpoil(engine::Vec2 position);

    // ---- developer map tools (the maptools scene offers them)
    engine::Ref<engine::Node> skillAttackAreaTemplate, testAttackAnim;
    float timeCount_debugging_getMoney = 0;
    int64_t value_debugging_getMoney = 0;
    std::vector<CD_Int_Long> valueList_debugging_getMoney, averageValueList_debugging_getMoney;
    void Editor_ResetMap();
    void Editor_ArrangeRolesAndSceneries();
    void Editor_InitRoles();
    void Editor_InitSceneries();
    void Editor_AddNPC_Merchant() { AddNPC_Merchant(); }
    void Editor_GenerateSkillAttackArea();
    void Update_Debugging_GetMoney(float dt);

    // Roles by position, rebuilt on first use after the move pass of each frame and again
    // whenever a role has joined or left since: range queries without scanning every role.
    const RoleSpatialGrid& RoleGrid() override;
    // A role was put somewhere by code after the grid was built: the next use rebuilds it.
    void RoleGridOutdated() override { gridFrame_ = -1; }
    // Every role's position and health and the spawner's counters, folded into one number:
    // equal seeds give equal values.
    uint64_t StateHash() const;
    int64_t frameCount() const { return frames_; }
    // The scene frame in which the map's loop last ran (paused or not): an input heard later in
    // that frame came after the battle's step.
    int64_t steppedInSceneFrame() const { return steppedInSceneFrame_; }
    // Counts joins and departures of roles (and moves in the drawing order): what is built from
    // the roster is stale once this has moved on.
    void RosterChanged() { ++structureStamp_; }

    // The player's settings in force: the joystick's dead zone and floating, the attack
    // ellipses' cues. Runs at start and whenever the settings change.
    void ApplyPlayerSettings();

  protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    void BindJoystick();
    void ListenToPlayerSettings();
    uint64_t settingsListener_ = 0;
    // Keeps the role container in drawing order by foot point, the highest first, so that what
    // stands lower on the screen is drawn over what stands higher; ties keep their order. True
    // when the order changed.
    bool SortByFootPoint();
    // Keeps each shadow and ellipse at its role's place in the drawing order, in one pass over
    // the role container when its roles or their order changed (not one search per role per
    // frame).
    void SyncAttachmentOrder();
    // The shadows and ellipses placed and ordered: nothing but the picture reads them, so this
    // runs when the scene is about to be drawn (a headless run without pictures never lays them
    // out).
    void ListenForDrawing();
    void LayOutForDrawing();
    engine::Scene* drawScene_ = nullptr;
    uint64_t drawListener_ = 0;

    std::vector<engine::Ref<RoleController>> living_, dead_, targets_;
    // Spares for rebuilding the spoil and merchant lists each frame without allocating.
    std::vector<engine::Ref<SpoilController>> spoilsKept_;
    std::vector<engine::Ref<NPCController>> npcsKept_;
    struct Depth {
        float y;
        engine::Node* node;
        engine::Ref<engine::Node> alive;   // the entry is rebuilt once this reads absent
        engine::Ref<BasisPosition> basis;  // looked up once per entry, not every frame
        engine::Ref<RoleController> role;  // likewise (absent for non-role children)
        // What `basis` read at the node's components version `components`: while the node's
        // components are unchanged, the pointer is read without touching the handle.
        uint32_t components = 0;
        BasisPosition* basisAt = nullptr;
        void Confirm();
    };
    // Puts `firsts` (children of `container`, in this order) at its front, the rest after.
    void MoveToFront(engine::Node* container, const std::vector<engine::Node*>& firsts);
    std::vector<engine::Node*> shadows_, areas_;  // scratch for the attachment reorder
    std::vector<engine::Node*> frontSet_;         // likewise
    std::vector<Depth> depth_, depthSpare_;  // the spare keeps the last entries while rebuilding
    std::vector<engine::Node*> order_;       // scratch for the reorder
    RoleSpatialGrid grid_;
    int64_t gridFrame_ = -1;
    uint32_t gridStamp_ = 0;
    int64_t frames_ = 0;
    int64_t steppedInSceneFrame_ = -1;
    uint32_t structureStamp_ = 0, syncedStamp_ = ~0u;
};

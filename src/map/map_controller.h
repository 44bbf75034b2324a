#pragma once
// The battle map: one large rectangle inside the battle layer that holds every object of a
// battle (roles, their shadows and attack ellipses, the effect layers), moved so that the hero
// stays at the centre of the view and scaled to a zoom level. Its tick is the battle loop: it
// advances every role, places the view, then runs the spawner and the countdowns.
//
// Positions are anchored positions in the map's own space: origin at the map's centre, x right,
// y up. The map's physics world lives on the same node, so bodies share that space.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/text_asset_role.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/group2.h"
#include "kit/widgets/base_node.h"
#include "map/role_spatial_grid.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class RoleController;
class BasisPosition;
class JoystickController;
class HudPulse;

class MapController : public BaseNode {
    INKBLADE_COMPONENT(MapController)
  public:
    static inline engine::Ref<MapController> instance;

    enum class Map_View_Size : int32_t { Middle = 0, SuperSmall = 1, Small = 2, Large = 3 };
    static float ZoomOf(Map_View_Size size);

    // ---- class-wide tuning
    static inline float generateEnemy_gap = 1.0f;
    static inline float difficulty_2_role_magnify_rate = 1.2f;
    static inline float boss_come_after_seconds = 498;
    static inline float merchant_come_after_seconds = 24;
    static inline float boss_role_magnify_rate = 1.8f;

    // ---- the map core
    bool bPause = false;
    bool bStop = false;
    engine::Vec2 canvasSize{1080, 1920};
    engine::Ref<engine::Node> lowerBg;
    float borderOffset_left = 540, borderOffset_top = 960, borderOffset_right = 540,
          borderOffset_bottom = 960;
    std::array<engine::Ref<engine::Image>, 8> boards;
    float boardWidth_all = 360;
    float boardWidth_inMap = 60;
    std::array<engine::Ref<engine::Image>, 4> masks;
    uint32_t boardColor = 0xff9b9b9bu;
    engine::Vec2 mapPosRange_x, mapPosRange_y;
    bool bCameraFollowPlayer = true;
    // The on-screen joystick the map listens to (set by the scene).
    engine::Ref<JoystickController> joystick;
    engine::Ref<engine::Node> tempNodeContainer, skillAttackAnimContainer, afterimageContainer,
        attackAnimContainer, textAnimContainer, UIAnimContainer;
    Map_View_Size mapViewSize = Map_View_Size::Middle;
    bool bMapViewAdaptive = false;
    bool enableClickAvatarToCheckDetail = false;
    engine::Ref<engine::Node> roleContainer;
    engine::Ref<engine::Node> roleTemplate;
    engine::Ref<engine::Node> shadowContainer;
    engine::Ref<engine::Node> roleShadowTemplate;
    engine::Ref<engine::Node> attackAreaContainer;
    engine::Ref<engine::Node> attackAreaTemplate;
    engine::Ref<engine::Node> skillAttackAreaContainer;
    std::vector<engine::Ref<RoleController>> roles;
    engine::Ref<RoleController> playerRole;

    // ---- the spawner
    Group2_Int enemyAmountRange{100, 120};
    int32_t enemyAmountLimit = 108;
    float timeCount_generateEnemy_once = 0;
    float generateSpeed_rate = 1;
    float generateEliteEnemy_after_howManyCommonEnemy = 12;
    float howMany_commonEnemy_generated = 0;
    int32_t enemyAmount_Prepared = 0;
    std::vector<Group2_Point> enemyBornAreas;

    // ---- boss, merchant, special event, end of game and the HUD
    engine::Ref<RoleController> boss;
    engine::Ref<engine::Text> bossComeCountdownLabel, merchantComeCountdownLabel;
    float timeCount_bossComeCountdown = 0, timeCount_merchantComeCountdown = 0;
    float time_no_enough_enemy_to_trigger_special_event = 30;
    float less_than_how_many_enemy_to_trigger_special_event = 36;
    float timeCount_for_specialEvent = 0;
    bool bGameOver = false;
    engine::Ref<engine::Text> expLabel;
    engine::Ref<engine::Image> expBar;
    engine::Ref<engine::Text> moneyLabel;
    engine::Ref<HudPulse> moneyPulse;
    int32_t currentMoney = 0;
    // The merchant while it is on the map (any component on its node).
    engine::Ref<BaseNode> merchant;

    // ---- life cycle and state
    void Init();
    bool isPause() const { return bPause; }
    void isPause(bool value);
    bool isStop() const { return bStop; }
    void isStop(bool value);
    bool isPlayerRole_Exists() const;
    RoleController* PlayerRole() const;
    std::vector<engine::Ref<RoleController>> RoleArray() const { return roles; }

    // ---- the loop and the role factory
    void UpdateRoles(float dt);
    RoleController* GenerateRole(bool bPlayer, std::shared_ptr<TextItem_Role> textItemRole,
                                 float delayDuration);
    void GenerateRoles_Original();

    // ---- the view
    int32_t MapViewSize() const { return static_cast<int32_t>(mapViewSize); }
    void MapViewSize(int32_t value);
    bool isMapViewAdaptive() const { return bMapViewAdaptive; }
    void isMapViewAdaptive(bool value);
    void SetMapScale(float rate);
    void OnPlayerAttackAreaChange(float width);
    void RefreshPositionArea();
    void SetMapPosition(engine::Vec2 pos);
    void UpdateMapPosition();
    void CheckMapPosition();
    Group2_Point GetValidMapPositionRange(engine::Vec2 leftBottom, engine::Vec2 rightTop) const;
    void CheckRolePosition(RoleController* r);
    engine::Vec2 MapSize() const;
    float Zoom() const;

    // ---- steering
    void OnJoystickCallback(engine::Vec2 direction);
    // Steering by the keyboard listener (W, A, S, D), a unit vector or zero.
    void KeyBoardInputDirection(engine::Vec2 direction);
    void SetPlayerRoleMove(engine::Vec2 direction);
    // Whether the keyboard steers the hero; the shell's main controller sets it.
    static inline bool enableKeyBoardInput = true;

    // ---- the border
    void InitLowerBg(engine::Vec2 scaleRate);
    void InitBorderMask(engine::Vec2 scaleRate);
    void InitBorderFog();

    // ---- the spawner
    void InitParams_GenerateEnemey();
    void GenerateOriginalEnemy();
    void UpdateGenerateEnemy(float dt);
    void GenerateEnemy_Once();
    bool isEnemyAmountMax() const;
    engine::Vec2 RandomGetEnemyBornPosition() const;
    void ReduceEnemyAmountPrepared(int32_t amount);
    // The batch size for a draw d: round half to even twice, at least 1.
    static int32_t BatchSize(int32_t d, float generateSpeedRate, bool bBossPresent);

    // ---- boss, merchant, special event, kills, end of game, HUD
    void Init_BossAndMechantCountDownParams();
    void Update_BossAndMerchantCountdown(float dt);
    void GenerateBoss();
    bool AddNPC_Merchant();
    bool isMerchantAppeared() const;
    engine::Vec2 MerchantPosition() const;
    void Update_CheckSpecialEventTrigger(float dt);
    void SpecialEvent_Choice_AttractMoreEnemy();
    void SpecialEvent_Choice_NoChange();
    void KillRole(RoleController* r);
    void EndGame_Win();
    void EndGame_Fail(RoleController* role);
    void OnExpChange();
    void OnMoneyChange();

    // ---- spoils and sceneries (their own objects come later; these keep their places)
    void GenerateSceneries();
    void TryDropSpoil(RoleController* r);

    // Roles by position, rebuilt at most once per frame on first use after the move pass:
    // range queries without scanning every role.
    const RoleSpatialGrid& RoleGrid();
    // A role was put somewhere by code after the grid was built: the next use rebuilds it.
    void RoleGridOutdated() { gridFrame_ = -1; }
    // Every role's position and health and the spawner's counters, folded into one number:
    // equal seeds give equal values.
    uint64_t StateHash() const;
    int64_t frameCount() const { return frames_; }

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void BindJoystick();
    void SpawnEnemy(TextAsset_Role::Enemy_Rare rare, float delay, engine::Vec2 at);
    // Keeps the role container in drawing order by foot point, the highest first, so that what
    // stands lower on the screen is drawn over what stands higher; ties keep their order. True
    // when the order changed.
    bool SortByFootPoint();
    // Keeps each shadow and ellipse at its role's place in the drawing order, in one pass over
    // the role container when its roles or their order changed (not one search per role per
    // frame).
    void SyncAttachmentOrder();
    void SetCountdownLabel(engine::Text* label, const std::string& head, const char* colorTag,
                           float seconds, int64_t& shownKey);

    std::vector<engine::Ref<RoleController>> living_, dead_;
    struct Depth {
        float y;
        engine::Node* node;
        engine::Ref<engine::Node> alive;   // the entry is rebuilt once this reads absent
        engine::Ref<BasisPosition> basis;  // looked up once per entry, not every frame
        engine::Ref<RoleController> role;  // likewise (absent for non-role children)
    };
    // Puts `firsts` (children of `container`, in this order) at its front, the rest after.
    void MoveToFront(engine::Node* container, const std::vector<engine::Node*>& firsts);
    std::vector<engine::Node*> shadows_, areas_;  // scratch for the attachment reorder
    std::vector<engine::Node*> sortedFront_;      // likewise
    std::vector<Depth> depth_;
    std::vector<engine::Node*> order_;  // scratch for the reorder
    RoleSpatialGrid grid_;
    int64_t gridFrame_ = -1;
    int64_t frames_ = 0;
    uint32_t structureStamp_ = 0, syncedStamp_ = ~0u;
    int64_t bossLabelKey_ = -1, merchantLabelKey_ = -1;
};

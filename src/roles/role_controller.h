#pragma once
// One combatant on the battle map (the hero, an enemy, an elite or the boss): the hub of a role
// node. It owns the role's life cycle, movement and motion states, the chase of its target with
// the stuck test and sidestep, the skill slots, the capability rules, the attachments that
// follow it (shadow, attack ellipse, health bar, portrait, merchant arrow) and its battle record.
// The map drives it in three passes each frame; it does nothing on its own tick.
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
#include "roles/sibling_ptr.h"

namespace engine {
class Image;
class Rigidbody2D;
class CircleCollider2D;
}  // namespace engine
class BattleMap;
struct BattleBindings;
class RoleAttribute;
class RoleAttack;
class RoleUnderAttack;
class RoleBuff;
class RoleAnimation;
class BasisPosition;
class RoleSkill;
class ScaleElastic;
struct RoleParams_Attack;

class RoleController : public BaseNode {
    INKBLADE_COMPONENT(RoleController)
  public:
    // Enemies get this damping so that one standing in range (which gets no new velocity)
    // comes to rest instead of sliding on; the hero gets none, since it keeps the velocity of its
    // last steering call.
    static inline float enemyLinearDamping = 6;

    // ---- fields, in the order the role template sets them
    bool bPlayer = false;
    bool bMapPaused = false;
    bool bBoss = false;
    engine::Ref<engine::Node> shadow;
    engine::Ref<engine::Node> attackAreaCircle;
    float worldScaleRate = 0;
    engine::Ref<RoleController> lockedEnemy;
    engine::Ref<engine::Image> avatar;
    // The portrait with the paper rim under it, standing on the role's feet; the hero's, an
    // elite's and the boss's stand taller (eliteTokenScale), so the eye finds them in a crowd.
    engine::Ref<engine::Node> token;
    static inline float eliteTokenScale = 1.3f;
    uint32_t originalAvatarColor = 0xFFFFFFFFu;
    std::vector<engine::Ref<engine::Node>> body_phantoms;
    engine::Ref<engine::Node> healthBarBg;
    engine::Ref<engine::Node> healthBar;
    engine::Color playerHealthBarColor;
    engine::Color enemyHealthBarColor;
    engine::Color playerAttackAreaColor;
    engine::Color enemyAttackAreaColor;
    engine::Ref<engine::Image> frameOutter;
    engine::Ref<BattleMap> map;
    engine::Vec2 moveDirection;
    std::shared_ptr<TextItem_Role> textItemRole;
    int32_t frameCount_positionChange = 0;
    int32_t frameCount_stuck = 0;
    engine::Vec2 moveDirectionOffset{1, 1};
    engine::Vec2 position_30FrameAgo;
    engine::Ref<engine::Node> afterimageContainer;
    engine::Ref<engine::Node> arrowToMerchant;
    bool bInState_bornPopOut = false;
    bool bInState_inMap = false;
    bool bInState_totallyInMap_And_limitInMap = false;
    bool bInState_chargeUp = false;
    bool bInState_sprint = false;
    engine::Vec2 sprintSpeed;
    float sprintDuration = 0;
    bool bInState_disappear = false;
    float timeCount_recovery = 0;
    engine::Ref<engine::Node> skillModContainer;
    engine::Ref<engine::Node> skillTemplate_feiLongJian, skillTemplate_huJianXing,
        skillTemplate_ZhuiYing, skillTemplate_SanHunBiao, skillTemplate_HengShanYue,
        skillTemplate_ZongTianLei;
    std::vector<engine::Ref<RoleSkill>> skills;
    engine::Vec2 editor_offsetPosition_for_skill{600, 1200};

    // The battle record.
    std::vector<CD_String_Int> record_killedEnemy_name_and_amount_list;
    std::string record_killedBoss_name;
    int64_t record_totalDamage = 0;
    int64_t record_poisonDamage = 0;
    int64_t record_bleedDamage = 0;
    int64_t record_criticalTimes = 0;
    int64_t record_getMoneyAmount = 0;
    int64_t record_dodgeTimes = 0;
    int64_t record_sufferDamage = 0;
    // Who dealt the latest damage and how, kept for the hero alone: what felled a lost battle.
    // An empty name is a dart whose thrower has gone, or poison or bleeding from one.
    enum class Hurt_Kind : int32_t { Strike = 0, Poison = 1, Bleed = 2 };
    std::string record_lastHurtBy;
    Hurt_Kind record_lastHurtKind = Hurt_Kind::Strike;

    // ---- sibling components, found on first use
    engine::Node* rt() const { return node(); }
    BasisPosition* basisPosition() const;
    RoleAttribute* attribute() const;
    RoleAttack* attack() const;
    RoleUnderAttack* underAttack() const;
    RoleBuff* buff() const;
    RoleAnimation* roleAnimation() const;
    // The bindings of the role's battle (none for a role off any map).
    const BattleBindings* bindings() const;
    engine::Rigidbody2D* body() const;
    engine::CircleCollider2D* circleCollider() const;
    ScaleElastic* scaleEffect() const;

    // ---- properties
    bool isPlayer() const { return bPlayer; }
    RoleController* LockedEnemy() const { return lockedEnemy.get(); }
    void LockedEnemy(RoleController* target);
    void WorldScaleRate(float value) { worldScaleRate = value; }
    bool hasTotallyEnterIntoMap_And_LimitInMap() const {
        return bInState_totallyInMap_And_limitInMap;
    }
    float Width() const;
    float Height() const;
    engine::Vec2 position() const;
    void position(engine::Vec2 p);
    bool bInState_beatOff() const;

    // ---- life cycle and movement
    void InitRole(BattleMap* map, bool bPlayer, std::shared_ptr<TextItem_Role> enemy,
                  float worldScaleRate);
    void Born_PopOut(float delayDuration, std::function<void()> callback);
    void Move(engine::Vec2 direction);
    void SetRoleVelocity(engine::Vec2 vel);
    void UpdateMove(float dt);
    void UpdateAttack(const std::vector<engine::Ref<RoleController>>& roles, float dt);
    void Update_Except_Move_And_Attack(float dt);
    void SetSleep(bool bSleep);
    void Enter_InTo_Map(float minx, float miny, float maxx, float maxy);
    void UnderAttack(const RoleParams_Attack& attackParams, RoleController* attacker);
    void UpdateRecovery(float dt);
    void DestroyRole();
    bool isTargetInMyAttackArea(const BasisPosition* target) const;
    // The attack ellipse round the feet, worked out once for a scan of many targets; reaches
    // nobody when the role has no attributes or foot point.
    struct AttackReach {
        engine::Vec2 feet;
        float A = 0;
        bool Holds(const BasisPosition* target) const;
    };
    AttackReach Reach() const;

    // ---- motion states (skills)
    void ToState_ChargeUp();
    void ExitState_ChargeUp();
    void ToState_Sprint(engine::Vec2 targetPos, float duration);
    void ToState_Disapper();
    void ExitState_Disapper();

    // ---- capabilities
    bool Can_Move() const;
    bool Can_Attack() const;
    bool Can_UseSkill() const { return Can_Attack(); }
    bool Can_Be_BeatOff() const { return Can_Attack(); }
    bool Can_Be_Attacked() const;

    // ---- skill slots (the modules arrive with the skills; until then the slots stay empty)
    void AddSkillMod(const std::string& skillName);
    void Refresh_SkillMod();
    bool TryUseSkill();
    void UpdateSkills(float dt);
    void SleepSkills();
    void WakeUpSkills();
    void ClearSkillRemains();
    void PopText_SkillName(const std::string& sn);
    // Whom the skills aim at: the locked enemy, or for the hero (who locks none) the nearest
    // opponent that can be struck. Nothing when there is none.
    RoleController* SkillTarget() const;

    // ---- attachments
    void AddShadow(engine::Node* shadowObj);
    // The sibling order is kept by the map's loop in one pass (see MapController); a call from
    // elsewhere may ask for it here.
    void RefreshShadowSizeAndPos(bool syncSiblingIndex = true);
    void ShowShadow(bool bShow);
    void AddAttackArea(engine::Node* attackArea);
    void RefreshAttackAreaCircleSizeAndPos(bool syncSiblingIndex = true);
    void ShowAttackArea(bool bShow);
    void RefreshAttackAreaCircleColor();
    // The shadow and the ellipse brought to where the role stands, if its last move pass left
    // them following it (not while it charges up, sprints or is knocked back). Only the eye reads
    // them, so the map runs this when a frame is about to be drawn, not every frame.
    void LayOutAttachments();
    void Refresh_UI();
    void RefreshBodySizeAndPos();
    void RefreshHealthBarColor();
    // Whether the bar shows (see the .cpp for who shows one).
    void RefreshHealthBarShown();
    void RefreshColliderSize();
    void RefreshPlayerAvatar();
    void OnHealthChange();
    void UpdateArrowToMerchant();

    // ---- battle record
    void Init_Reocrd();
    void Record_KilledEnemey(const std::string& name);
    void Record_KilledBoss(const std::string& name);
    void Record_CauseDamage(int32_t value) { record_totalDamage += value; }
    void Record_CauseDamage_Poison(int32_t value) { record_poisonDamage += value; }
    void Record_CauseDamage_Bleed(int32_t value) { record_bleedDamage += value; }
    void Record_GetMoney(int32_t value) { record_getMoneyAmount += value; }
    void Record_SufferDamage(int32_t value) { record_sufferDamage += value; }
    void Record_Critical() { ++record_criticalTimes; }
    void Record_Dodge() { ++record_dodgeTimes; }
    void Record_HurtBy(const RoleController* by, Hurt_Kind kind);
    int64_t RecordValue_GetMoney() const { return record_getMoneyAmount; }
    std::string GetBattleRecord() const;

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

  private:
    void BindHealthHook();
    void RefreshAttachments();
    // The shadow and the ellipse laid out for a role `w` wide standing at `p`.
    void LayOutShadow(float w, engine::Vec2 p);
    void LayOutAttackArea(float w, engine::Vec2 p);
    // How a skill slot is aimed: by the skill's own rule, or at the skill target's feet.
    enum class SkillAim : uint8_t { None, OwnRule, AtTarget };
    static SkillAim AimOf(const std::string& skillName);
    std::vector<SkillAim> skillAims_;  // one per entry of `skills`, made on first use

    SiblingPtr<BasisPosition> basisPosition_;
    SiblingPtr<RoleAttribute> attribute_;
    SiblingPtr<RoleAttack> attack_;
    SiblingPtr<RoleUnderAttack> underAttack_;
    SiblingPtr<RoleBuff> buff_;
    SiblingPtr<RoleAnimation> roleAnimation_;
    SiblingPtr<engine::Rigidbody2D> body_;
    SiblingPtr<engine::CircleCollider2D> collider_;
    SiblingPtr<ScaleElastic> scaleEffect_;
    engine::Ref<engine::Node> rt_shadow;
    engine::Ref<engine::Node> rt_attackArea;
    // What an attachment was last laid out from, bit for bit: a role that has not moved, grown
    // or changed its reach leaves its shadow and ellipse untouched. A copy starts unset.
    struct LayoutKey {
        uint32_t width = 0, x = 0, y = 0, reach = 0;
        bool set = false;
        LayoutKey() = default;
        LayoutKey(const LayoutKey&) {}
        LayoutKey& operator=(const LayoutKey&) {
            set = false;
            return *this;
        }
        bool Matches(float w, engine::Vec2 p, float a) const;
        // After a layout: kept for an attachment of point anchors only, since a size stretched
        // from its parent may change without the role.
        void Keep(float w, engine::Vec2 p, float a, const engine::Node& attachment);
    };
    LayoutKey shadowKey_, attackAreaKey_;
    bool attachmentsFollow_ = false;  // set by each move pass, read by LayOutAttachments
};

// The bindings of a role's battle, or none (no role, or a role off any map).
inline const BattleBindings* BindingsOf(const RoleController* rc) {
    return rc ? rc->bindings() : nullptr;
}

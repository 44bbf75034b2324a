#pragma once
// The one maker of the game's floating texts: numbers and labels over roles, money gains with a
// coin, buff labels, the place-name and boss-name banners and the result text. Each is a copy of
// a text template placed in the caller's container and animated by an effect that removes it.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/anim/pop_out_then_move_up_fade_out.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/m_text.h"

class GameAnimationController : public BaseNode {
    INKBLADE_COMPONENT(GameAnimationController)
  public:
    static inline engine::Ref<GameAnimationController> instance;

    // Banner timing: a short wait, then it pops out and stays a while before rising away.
    static inline float placeName_delay = 0.1f;
    static inline float placeName_stay = 1.36f;
    static inline engine::Vec2 placeName_position{0, 240};
    static inline engine::Vec2 result_position{0, 160};

    engine::Ref<PopOutThenMoveUpFadeOut> popTextAnim;
    engine::Ref<PopOutThenMoveUpFadeOut> popTextAnim_withMoneyIcon;
    engine::Ref<Node> buffTextAnim;
    engine::Ref<Node> resultTextAnim;

    // A pop-up label's size: the size it was placed at (the template's, already grown by the
    // player's text size, a few discrete steps, so the cached digits come in a few sizes) times
    // the caller's rate (a critical hit's larger figure).
    float PopFontSize(float placedSize, float rate) const;

    MText* PlayAnim_PopText(const std::string& text, const engine::Color& color,
                            engine::Vec2 position, Node* container);
    // The same at `sizeRate` times the template's size.
    MText* PlayAnim_PopText(const std::string& text, const engine::Color& color,
                            engine::Vec2 position, Node* container, float sizeRate);
    PopOutThenMoveUpFadeOut* GeneratePopText(const std::string& text, const engine::Color& color,
                                             engine::Vec2 position, Node* container);
    void PopText_PlaceName(const std::string& mainName, const std::string& subName,
                           Node* container);
    void PopText_BossName(const std::string& mainName, const std::string& subName, Node* container);
    Node* PlayAnim_PopText_With_MoneyIcon(const std::string& text, engine::Vec2 position,
                                          Node* container);
    Node* PlayAnim_BuffTextAnim(const std::string& text, const engine::Color& color,
                                engine::Vec2 position, Node* container, float destroyAfterTime);
    Node* PlayAnim_ResultTextAnim(const std::string& text, const engine::Color& color,
                                  engine::Vec2 position, Node* container,
                                  std::function<void()> callback);
    Node* PlayAnim_ResultTextAnim_Win(Node* container, std::function<void()> callback);
    Node* PlayAnim_ResultTextAnim_Fail(Node* container, std::function<void()> callback);

    static std::string PlaceNameText(const std::string& mainName, const std::string& subName);
    // The badge a buff label sits on (its node's own image), by the buff's word ("毒" the poison
    // badge); empty for a word without one, which keeps the template's plain badge.
    static const char* BuffIconSprite(const std::string& text);

  protected:
    void OnDestroy() override {
        if (instance.get() == this) instance = nullptr;
    }
    bool WantsUpdate() const override { return false; }

  private:
    // A copy of the template at the position, or nullptr (logged) when either is missing.
    Node* Place(const Node* templateNode, engine::Vec2 position, Node* container, const char* what);
    void Banner(const std::string& mainName, const std::string& subName, const engine::Color& color,
                Node* container);
};

#pragma once
// What one battle calls in the windows, the pop-up service and the audio, which are built
// elsewhere: each is a single binding ("assigning replaces") that the authored scene connects
// when it builds the battle layer. The map owns them, so two battles in one process never share
// a binding. An unset binding does nothing, so a bare map runs in tests without those parts.
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Node;
}
class BattleMap;
class RoleController;

struct BattleBindings {
    // ---- window controller
    // A short message over the battle ("等级已降至35").
    std::function<void(const std::string& text)> popMessage;
    // The lesson shown the first time the hero falls below level 1.
    std::function<void(BattleMap* map, RoleController* role)> openLevelReduceTeachingWindow;
    // The detail window of a tapped role (the hero flag shows the hero's full window).
    std::function<void(BattleMap* map, RoleController* role, bool bPlayer)> openRoleWindow;
    // The end-of-battle window, after the result text.
    std::function<void(BattleMap* map, RoleController* hero, bool bWin)> openGameResultWindow;
    // The special event's question (more enemies or not); the window pauses the map.
    std::function<void(BattleMap* map)> openSpecialEventWindow;
    // The shop, opened by touching the merchant (the map is paused first); it un-pauses the map
    // when it closes, then runs `closeCallback` if there is one.
    std::function<void(BattleMap* map, std::function<void()> closeCallback)> openShopWindow;
    // Closes the shop if it is open (the autoplay bot leaves the shop through it).
    std::function<void()> closeShopWindow;

    // ---- pop-up service over the map
    std::function<void(const std::string& mainName, const std::string& subName,
                       engine::Node* container)>
        popTextPlaceName;
    std::function<void(const std::string& text, engine::Color color, engine::Vec2 position,
                       engine::Node* container, float sizeRate)>
        popText;
    std::function<void(const std::string& text, engine::Vec2 position, engine::Node* container)>
        popTextWithMoneyIcon;
    // A buff icon ("毒") in `container` that removes itself after `duration` seconds.
    std::function<engine::Node*(const std::string& text, engine::Color color, engine::Vec2 position,
                                engine::Node* container, float duration)>
        popBuffText;
    // The boss's banner: "强敌现身" over its name.
    std::function<void(const std::string& mainText, const std::string& name,
                       engine::Node* container)>
        popTextBossName;
    // The win or lose result text; `done` runs when it has finished.
    std::function<void(bool bWin, engine::Node* container, std::function<void()> done)>
        playResultTextAnim;

    // ---- audio
    std::function<void()> playEffectCure;
    std::function<void()> playEffectCritical;
    std::function<void()> playEffectHit;
    std::function<void()> playEffectSanHunBiao;   // the darts leave the hand
    std::function<void()> playEffectZongTianLei;  // the thunderbolt strikes

    // Every binding with its name, the one list of them: fn(name, binding). A binding added
    // above must be added here too (the scene's test checks that each one is connected, and
    // that this list covers the whole struct).
    template <class Self, class Fn>
    static void ForEach(Self& self, Fn&& fn) {
        fn("popMessage", self.popMessage);
        fn("openLevelReduceTeachingWindow", self.openLevelReduceTeachingWindow);
        fn("openRoleWindow", self.openRoleWindow);
        fn("openGameResultWindow", self.openGameResultWindow);
        fn("openSpecialEventWindow", self.openSpecialEventWindow);
        fn("openShopWindow", self.openShopWindow);
        fn("closeShopWindow", self.closeShopWindow);
        fn("popTextPlaceName", self.popTextPlaceName);
        fn("popText", self.popText);
        fn("popTextWithMoneyIcon", self.popTextWithMoneyIcon);
        fn("popBuffText", self.popBuffText);
        fn("popTextBossName", self.popTextBossName);
        fn("playResultTextAnim", self.playResultTextAnim);
        fn("playEffectCure", self.playEffectCure);
        fn("playEffectCritical", self.playEffectCritical);
        fn("playEffectHit", self.playEffectHit);
        fn("playEffectSanHunBiao", self.playEffectSanHunBiao);
        fn("playEffectZongTianLei", self.playEffectZongTianLei);
    }
};

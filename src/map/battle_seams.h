#pragma once
// What the battle calls in the windows, the pop-up service and the audio, which are built
// elsewhere: each is a single binding that the owning subsystem sets when it starts. An unset
// binding does nothing, so the battle runs headless and in tests without those subsystems.
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Node;
}
class MapController;
class RoleController;

struct BattleSeams {
    // ---- window controller
    // A short message over the battle ("等级已降至35").
    static inline std::function<void(const std::string& text)> popMessage;
    // The lesson shown the first time the hero falls below level 1.
    static inline std::function<void(MapController* map, RoleController* role)>
        openLevelReduceTeachingWindow;
    // The detail window of a tapped role (the hero flag shows the hero's full window).
    static inline std::function<void(MapController* map, RoleController* role, bool bPlayer)>
        openRoleWindow;
    // The end-of-battle window, after the result text.
    static inline std::function<void(MapController* map, RoleController* hero, bool bWin)>
        openGameResultWindow;

    // The special event's question (more enemies or not); the window pauses the map.
    static inline std::function<void(MapController* map)> openSpecialEventWindow;

    // ---- pop-up service over the map
    static inline std::function<void(const std::string& mainName, const std::string& subName,
                                     engine::Node* container)>
        popTextPlaceName;
    static inline std::function<void(const std::string& text, engine::Color color,
                                     engine::Vec2 position, engine::Node* container,
                                     float sizeRate)>
        popText;
    static inline std::function<void(const std::string& text, engine::Vec2 position,
                                     engine::Node* container)>
        popTextWithMoneyIcon;
    // A buff icon ("毒") in `container` that removes itself after `duration` seconds.
    static inline std::function<engine::Node*(const std::string& text, engine::Color color,
                                              engine::Vec2 position, engine::Node* container,
                                              float duration)>
        popBuffText;
    // The win or lose result text; `done` runs when it has finished.
    static inline std::function<void(bool bWin, engine::Node* container,
                                     std::function<void()> done)>
        playResultTextAnim;

    // ---- audio
    static inline std::function<void()> playEffectCure;
    static inline std::function<void()> playEffectCritical;

    // Forgets every binding (tests).
    static void Reset() {
        popMessage = nullptr;
        openLevelReduceTeachingWindow = nullptr;
        openRoleWindow = nullptr;
        openGameResultWindow = nullptr;
        openSpecialEventWindow = nullptr;
        popTextPlaceName = nullptr;
        popText = nullptr;
        popTextWithMoneyIcon = nullptr;
        playResultTextAnim = nullptr;
        popBuffText = nullptr;
        playEffectCure = nullptr;
        playEffectCritical = nullptr;
    }
};

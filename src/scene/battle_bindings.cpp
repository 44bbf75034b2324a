// The battle's banners, floating texts, buff icons, messages and sounds go through the shell's
// pop-up service, window controller and audio. The map only knows its seams; the authored scene
// joins them. Each service is looked up when it is due, so a battle built without the shell
// (tests, benchmarks) simply shows and plays nothing.
#include "map/battle_seams.h"
#include "scene/battle_scene.h"
#include "shell/audio_controller.h"
#include "shell/game_animation_controller.h"
#include "windows/window_controller.h"

void BindBattlePopUps() {
    // A binding the shell made itself stays.
    using S = BattleSeams;
    if (!S::popTextPlaceName)
        S::popTextPlaceName = [](const std::string& mainName, const std::string& subName,
                                 engine::Node* container) {
            if (GameAnimationController* pops = GameAnimationController::instance.get())
                pops->PopText_PlaceName(mainName, subName, container);
        };
    if (!S::popText)
        S::popText = [](const std::string& text, engine::Color color, engine::Vec2 position,
                        engine::Node* container, float sizeRate) {
            GameAnimationController* pops = GameAnimationController::instance.get();
            if (!pops) return;
            // The size multiplies the size the text was made with.
            if (MText* label = pops->PlayAnim_PopText(text, color, position, container))
                label->fontSize *= sizeRate;
        };
    if (!S::popTextWithMoneyIcon)
        S::popTextWithMoneyIcon = [](const std::string& text, engine::Vec2 position,
                                     engine::Node* container) {
            if (GameAnimationController* pops = GameAnimationController::instance.get())
                pops->PlayAnim_PopText_With_MoneyIcon(text, position, container);
        };
    if (!S::popBuffText)
        S::popBuffText = [](const std::string& text, engine::Color color, engine::Vec2 position,
                            engine::Node* container, float duration) -> engine::Node* {
            GameAnimationController* pops = GameAnimationController::instance.get();
            return pops ? pops->PlayAnim_BuffTextAnim(text, color, position, container, duration)
                        : nullptr;
        };
    if (!S::popMessage)
        S::popMessage = [](const std::string& text) {
            if (WindowController* windows = WindowController::instance.get())
                windows->PopMessage(text);
        };
    if (!S::playEffectCure)
        S::playEffectCure = [] {
            if (AudioController* audio = AudioController::instance.get()) audio->PlayEffect_Cure();
        };
    if (!S::playEffectCritical)
        S::playEffectCritical = [] {
            if (AudioController* audio = AudioController::instance.get())
                audio->PlayEffect_Critical();
        };
}

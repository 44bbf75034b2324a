// The battle's bindings, connected to what the shell and the windows offer. Each service is
// looked up when a binding is called, so a battle built without the shell (tests, benchmarks)
// simply shows and plays nothing.
#include "engine/text/text.h"
#include "map/map_controller.h"
#include "scene/battle_scene.h"
#include "shell/audio_controller.h"
#include "shell/game_animation_controller.h"
#include "kit/widgets/m_button.h"
#include "windows/shop_window.h"
#include "windows/window_controller.h"

namespace {
GameAnimationController* Pops() {
    return GameAnimationController::instance.get();
}
WindowController* Windows() {
    return WindowController::instance.get();
}
AudioController* Audio() {
    return AudioController::instance.get();
}
// The map behind the roles' view of it (the only kind there is).
MapController* Map(BattleMap* map) {
    // Null comes back for a null map or for one that is not a MapController, and is passed on to
    // the windows as it is.
    return dynamic_cast<MapController*>(map);
}
}  // namespace

// Assigns each binding a lambda, replacing whatever it held. None of them captures `map`: where a
// map is needed it arrives as an argument, so the bindings hold no pointer back to their owner.
// They may be connected before the controllers exist, because the lookup happens on each call.
void ConnectBattleBindings(MapController& map) {
    BattleBindings& b = map.bindings;

    b.popMessage = [](const std::string& text) {
        if (WindowController* w = Windows()) w->PopMessage(text);
    };
    b.openLevelReduceTeachingWindow = [](BattleMap* m, RoleController* role) {
        if (WindowController* w = Windows()) w->OpenLevelReduce_TeachingWindow(Map(m), role);
    };
    // The binding and the window take their arguments in different orders: `bPlayer` comes last
    // here and first there.
    b.openRoleWindow = [](BattleMap* m, RoleController* role, bool bPlayer) {
        if (WindowController* w = Windows()) w->OpenRoleWindow(bPlayer, Map(m), role);
    };
    b.openGameResultWindow = [](BattleMap* m, RoleController* hero, bool bWin) {
        if (WindowController* w = Windows()) w->OpenGameResultWindow(Map(m), hero, bWin);
    };
    b.openSpecialEventWindow = [](BattleMap* m) {
        if (WindowController* w = Windows()) w->OpenSpecialEventWindow(Map(m));
    };
    // Whatever happens, `closeCallback` must be either handed to the window or run here, since the
    // caller has paused the battle and relies on it to go on.
    b.openShopWindow = [](BattleMap* m, std::function<void()> closeCallback) {
        WindowController* w = Windows();
        // Kept in a Ref inside the closure, because the shop closes long after this call has
        // returned.
        engine::Ref<MapController> paused(Map(m));
        // The map was paused for the shop: whenever it closes, the battle goes on.
        auto closed = [paused, cb = std::move(closeCallback)] {
            // The pause is lifted before the callback runs, so the callback finds the battle going
            // again and may pause it anew. Either may be missing: the Ref can be empty and the
            // callback unset.
            if (paused) paused->isPause(false);
            if (cb) cb();
        };
        // Without a window controller the shop counts as closed at once. The callback then runs
        // before this binding returns, so the caller must be ready for that.
        if (w)
            w->OpenShopWindow(paused.get(), std::move(closed));
        else
            closed();
    };
    // Through the shop's own close button, as a tap would, so a recording hears it.
    b.closeShopWindow = [] {
        WindowController* w = Windows();
        if (!w) return;
        // The click needs an open shop with a close button; the null tests come first because each
        // part depends on the one before.
        if (ShopWindow* shop = w->shopWindow.get(); shop && shop->isOpen() && shop->closeButton)
            shop->closeButton->Click();
        // Called after the click as well, and it is the only step taken when the shop has no close
        // button or is not open.
        w->CloseShopWindow();
    };

    b.popTextPlaceName = [](const std::string& mainName, const std::string& subName,
                            engine::Node* container) {
        if (GameAnimationController* p = Pops()) p->PopText_PlaceName(mainName, subName, container);
    };
    b.popTextBossName = [](const std::string& mainText, const std::string& name,
                           engine::Node* container) {
        if (GameAnimationController* p = Pops()) p->PopText_BossName(mainText, name, container);
    };
    b.popText = [](const std::string& text, engine::Color color, engine::Vec2 position,
                   engine::Node* container, float sizeRate) {
        if (GameAnimationController* p = Pops())
            p->PlayAnim_PopText(text, color, position, container, sizeRate);
    };
    b.popTextWithMoneyIcon = [](const std::string& text, engine::Vec2 position,
                                engine::Node* container) {
        if (GameAnimationController* p = Pops())
            p->PlayAnim_PopText_With_MoneyIcon(text, position, container);
    };
    b.popBuffText = [](const std::string& text, engine::Color color, engine::Vec2 position,
                       engine::Node* container, float duration) -> engine::Node* {
        GameAnimationController* p = Pops();
        // The one binding here that returns something: the node of the running text, or null when
        // there is no pop-up service, which the caller has to allow for.
        return p ? p->PlayAnim_BuffTextAnim(text, color, position, container, duration) : nullptr;
    };
    b.playResultTextAnim = [](bool bWin, engine::Node* container, std::function<void()> done) {
        GameAnimationController* p = Pops();
        // Without the pop-up service the window still opens.
        if (!p) {
            // `done` runs inside this call here, whereas with the service it is handed to the
            // animation. The caller should finish its own preparations before it plays the result
            // text.
            if (done) done();
            return;
        }
        // `done` is moved in both branches, which is sound as only one of them runs; it must not
        // be used after this point.
        if (bWin)
            p->PlayAnim_ResultTextAnim_Win(container, std::move(done));
        else
            p->PlayAnim_ResultTextAnim_Fail(container, std::move(done));
    };

    // The sound bindings have nothing to report, so a missing audio controller just means silence
    // and the battle does not notice.
    b.playEffectCure = [] {
        if (AudioController* a = Audio()) a->PlayEffect_Cure();
    };
    b.playEffectCritical = [] {
        if (AudioController* a = Audio()) a->PlayEffect_Critical();
    };
    b.playEffectHit = [] {
        if (AudioController* a = Audio()) a->PlayEffect_Hit();
    };
    b.playEffectSanHunBiao = [] {
        if (AudioController* a = Audio()) a->PlayEffect_SanHunBiao();
    };
    b.playEffectZongTianLei = [] {
        if (AudioController* a = Audio()) a->PlayEffect_ZongTianLei();
    };
}

// The two autoplay bots in the whole game as it is built: the competent one walks to the
// merchant and buys by tapping the shop's buttons; the careless one never opens the shop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/game_tables.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "kit/widgets/base_button.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"
#include "scene/shell_scene.h"
#include "shell/game_layer.h"
#include "windows/shop_window.h"
#include "windows/window_controller.h"

namespace {

// Plays whole seeded battles in the full shell scene, stepped at 60 frames a second, and watches
// the shop from outside. ShellBattle sets up the engine, loads the tables, starts a battle with
// the chosen bot and undoes the global parts afterwards. The tests then tick the scene frame by
// frame and judge the bot by the shop window's state, the hero's equipment and the taps counted.
constexpr float kDt = 1.f / 60.f;

struct ShellBattle {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    MapController* map = nullptr;

    ShellBattle(uint64_t seed, bool careless) {
        engine::Log::SetStderrEnabled(false);
        engine::Prefs::Reset();
        engine::Input::Reset();
        engine::audio::Init(true);
        scene->random().InitState(seed);
        engine::Node* root = CreateShellRoot(*scene);
        std::vector<std::string> faults;
        EXPECT_TRUE(LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, root));
        ShellOptions o;
        o.startScene = "battle";
        o.autoplay = true;
        o.careless = careless;
        o.keyboard = false;
        BuildShellScene(root, o);
        // The map is looked up after one frame has run; the tests assert that it was found before
        // they use it.
        scene->Tick(kDt);
        map = scene->root()->GetComponentInChildren<MapController>(true);
    }
    ~ShellBattle() {
        // The scene goes first, while the audio is still up. Left to the member's own destructor,
        // it would be torn down only after Shutdown.
        scene.reset();
        engine::audio::Shutdown();
        engine::Log::SetStderrEnabled(true);
    }
    ShopWindow* Shop() const {
        WindowController* w = WindowController::instance.get();
        return w ? w->shopWindow.get() : nullptr;
    }
    // Adds up amounts, not entries, so a stack of 2 and a single piece count as 3; with no hero
    // the result is 0.
    int32_t PiecesOwned() const {
        const RoleController* hero = map ? map->PlayerRole() : nullptr;
        int32_t n = 0;
        if (hero && hero->attribute())
            for (const auto& e : hero->attribute()->list_equipData_with_amount)
                n += e.amount;
        return n;
    }
};

TEST(AutoplayBots, TheCompetentBotBuysByTappingTheShopsButtons) {
    ShellBattle b(7, false);
    ASSERT_TRUE(b.map);
    // Every tap on a button of the game goes through its click, which plays the shared sound.
    int taps = 0;
    // The hook is shared by the buttons and captures a local by reference, so it is cleared after
    // the loop, before `taps` goes out of scope.
    BaseButton::rootPlayClickButtonEffect = [&taps] { ++taps; };
    int openings = 0;
    bool wasOpen = false, sawSale = false;
    for (int f = 0; f < 150 * 60 && b.map->isPlayerRole_Exists(); ++f) {
        b.scene->Tick(kDt);
        ShopWindow* shop = b.Shop();
        ASSERT_TRUE(shop);
        const bool open = shop->isOpen();
        // Counts only the change from closed to open, so a shop that stays open for many frames is
        // one opening.
        if (open && !wasOpen) ++openings;
        // The merchant's thanks come from the buy button's own handler.
        if (open && shop->talkLabel &&
            shop->talkLabel->text.find("收到阁下银钱") != std::string::npos)
            sawSale = true;
        wasOpen = open;
        // Ends the run once the shop has been opened and closed again with something bought;
        // otherwise it goes on for up to 9000 frames, or 150 seconds, or until the hero is gone.
        if (openings > 0 && !open && b.PiecesOwned() > 0) break;
    }
    BaseButton::rootPlayClickButtonEffect = nullptr;
    ASSERT_GE(openings, 1) << "the bot walks to the merchant; battle time "
                           << b.map->course.battleTime << ", result "
                           << b.map->course.ResultLine() << ", merchants "
                           << b.map->course.merchantVisits;
    const int32_t bought = b.PiecesOwned();
    EXPECT_GE(bought, 1);
    EXPECT_TRUE(sawSale);
    // One tap for each piece and one to close each opening, at least.
    EXPECT_GE(taps, bought + openings);
    EXPECT_FALSE(b.Shop()->isOpen()) << "the bot closes the shop and the battle goes on";
    EXPECT_FALSE(b.map->isPause());
}

TEST(AutoplayBots, TheCarelessBotNeverOpensTheShop) {
    ShellBattle b(7, true);
    ASSERT_TRUE(b.map);
    bool merchantCame = false;
    for (int f = 0; f < 75 * 60 && b.map->isPlayerRole_Exists(); ++f) {
        b.scene->Tick(kDt);
        merchantCame = merchantCame || b.map->isMerchantAppeared();
        ASSERT_FALSE(b.Shop()->isOpen()) << "frame " << f;
    }
    // Without this the test would also pass in a battle where the merchant never appeared and
    // there was no shop to avoid.
    EXPECT_TRUE(merchantCame) << "the merchant came and was walked round";
    EXPECT_EQ(b.PiecesOwned(), 0);
}

}  // namespace

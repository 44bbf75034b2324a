// A hundred battles in one process: each restart rebuilds the battle through the layer
// controller (title, then battle again), and what the battle leaves behind must not grow. Under
// the asan preset LeakSanitizer checks the rest at exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/game_tables.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "scene/shell_scene.h"
#include "shell/layer_controller.h"
#include "support/temp_dir.h"

namespace {

constexpr float kDt = 1.f / 120.f;

TEST(BattleRestarts, AHundredRestartsLeaveNoMoreBehindThanTheFirstFew) {
    const test_support::TempDir temp;
    engine::Log::SetStderrEnabled(false);
    engine::Prefs::Open((temp / "prefs").string());
    engine::audio::Init(true);
    {
        auto scene = std::make_unique<engine::Scene>();
        // The battle's own random source: seeded before the scene exists, the seed went to a
        // scene of its own and every run drew a different crowd.
        scene->random().InitState(11);
        engine::Node* root = CreateShellRoot(*scene);
        std::vector<std::string> faults;
        ASSERT_TRUE(LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, root));
        ShellOptions options;
        options.startScene = "battle";
        options.autoplay = true;
        BuildShellScene(root, options);
        scene->Tick(kDt);
        LayerController* layers = LayerController::instance.get();
        ASSERT_TRUE(layers);

        // Each battle runs two seconds (enemies come, the hero strikes) and is left for the
        // title; the node count at the title is what a battle leaves behind.
        auto battleThenTitle = [&] {
            layers->ToGameLayer();
            for (int f = 0; f < 240; ++f)
                scene->Tick(kDt);
            layers->ToOriginalLayer();
            for (int f = 0; f < 3; ++f)
                scene->Tick(kDt);
            return engine::Node::LiveCount();
        };
        // A battle left at a different moment leaves a different crowd, so the most of the
        // first twenty is compared with the most of the last twenty: a node kept per restart
        // would add 80 between them.
        int64_t first = 0, last = 0;
        for (int i = 0; i < 100; ++i) {
            const int64_t left = battleThenTitle();
            if (i < 20) first = std::max(first, left);
            if (i >= 80) last = std::max(last, left);
        }
        EXPECT_LE(last, first + 40) << "the last battles left more behind than the first";
    }
    engine::audio::Shutdown();
    engine::Prefs::Reset();
    engine::Log::SetStderrEnabled(true);
}

}  // namespace

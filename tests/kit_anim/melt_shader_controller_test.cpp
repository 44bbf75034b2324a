// The melt switch: each image melts on a copy of its own of the material, started at the scene's
// clock, and goes back to the default drawing when cancelled.
#include <gtest/gtest.h>

#include <memory>

#include "../kit_tools/log_capture.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "engine/render/melt_effect.h"
#include "kit/anim/melt_shader_controller.h"

using engine::Node;

namespace {

// Holds a scene whose clock moves only when a test ticks it, a log to search and one material
// shared as the asset.
class MeltTest : public ::testing::Test {
  protected:
    Node* Ghost() {
        Node* n = scene.root()->CreateChild("Ghost");
        n->AddComponent<engine::Image>()->sprite = "avatar/贼";
        return n;
    }
    engine::Scene scene;
    LogCapture log;
    std::shared_ptr<engine::Material> asset = [] {
        auto m = std::make_shared<engine::Material>("melt");
        // The controller is not told about this value, so finding it on an image's material shows
        // that the asset was copied and not built anew.
        m->SetFloat("_EdgeSoft", 0.3f);
        return m;
    }();
};

TEST_F(MeltTest, StartsWhenCreatedOnACopyOfItsOwn) {
    // Half a second passes first, so that a start time left at 0 would not match the scene's
    // clock.
    for (int i = 0; i < 30; ++i)
        scene.Tick(1.f / 60);
    const float now = scene.time();
    MeltShaderController* melts[2];
    // The settings go in through the callback because the melt starts during creation; the
    // materials below are read without another tick.
    for (auto*& m : melts)
        m = Ghost()->AddComponentWith<MeltShaderController>([&](MeltShaderController& c) {
            c.bPlayAwake = true;
            c.meltEffectAsset = asset;
            c.meltSpeed = 2;
        });
    const engine::Material* mats[2];
    for (int i = 0; i < 2; ++i) {
        const auto& mat = melts[i]->node()->GetComponent<engine::Image>()->material;
        ASSERT_TRUE(mat);
        mats[i] = mat.get();
        EXPECT_TRUE(engine::MeltEffect::Active(*mat));
        EXPECT_EQ(mat->GetFloat("_MeltSpeed"), 2.f);
        EXPECT_EQ(mat->GetFloat("_StartTime"), now);
        EXPECT_EQ(mat->GetFloat("_EdgeSoft"), 0.3f) << "the asset's own settings come along";
        // Half gone a quarter of a second later, all gone after half a second.
        EXPECT_NEAR(engine::MeltEffect::Progress(*mat, now + 0.25f), 0.5f, 1e-5f);
    }
    // Two controllers given the same asset must not share a copy, or cancelling or restarting one
    // would affect the other.
    EXPECT_NE(mats[0], mats[1]);
    EXPECT_NE(mats[0], asset.get());
    EXPECT_FALSE(asset->HasProperty("_UseMelt")) << "the shared asset is left alone";

    melts[0]->CancelMelting();
    EXPECT_FALSE(melts[0]->node()->GetComponent<engine::Image>()->material);
}

TEST_F(MeltTest, WaitsWhenNotToPlayAwakeAndMakesDoWithoutAnAsset) {
    auto* melt = Ghost()->AddComponent<MeltShaderController>();
    auto* image = melt->node()->GetComponent<engine::Image>();
    EXPECT_FALSE(image->material);
    // Without an asset a material is still made, with the melt active and the default speed of 1.
    melt->StartMelting();
    ASSERT_TRUE(image->material);
    EXPECT_TRUE(engine::MeltEffect::Active(*image->material));
    EXPECT_EQ(image->material->GetFloat("_MeltSpeed"), 1.f);
}

TEST_F(MeltTest, ANodeWithoutAnImageIsLogged) {
    // There is no image to melt here, so the start must get by without one, and the logged message
    // has to name the node.
    scene.root()->CreateChild("Bare")->AddComponentWith<MeltShaderController>(
        [](MeltShaderController& c) { c.bPlayAwake = true; });
    EXPECT_TRUE(log.Contains("Bare"));
}

}  // namespace

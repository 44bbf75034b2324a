// The fingerprint a still window is judged by: every change a player could see changes it, and
// what changes with the clock alone is said so.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/scene.h"
#include "engine/render/canvas_group.h"
#include "engine/render/draw_signature.h"
#include "engine/render/image.h"
#include "engine/render/trail.h"
#include "engine/text/text.h"

namespace {

using engine::Node;

// A fresh small tree for each case: a visible image box, a label, and an inactive node that also
// carries an image. A test changes one member through these pointers and compares hashes taken
// before and after.
struct Fixture {
    engine::Scene scene;
    Node* box;
    engine::Image* image;
    engine::Text* text;
    Node* hidden;
    Fixture() {
        box = scene.root()->CreateChild("box");
        image = box->AddComponent<engine::Image>();
        text = scene.root()->CreateChild("label")->AddComponent<engine::Text>();
        text->text = "银两 12";
        hidden = scene.root()->CreateChild("hidden");
        hidden->SetActive(false);
        // The image gives the inactive node something to draw, so activating it in "a node shown"
        // changes the picture and not just a flag.
        hidden->AddComponent<engine::Image>();
    }
    // Hashes from the root at the scene's own time. No case advances that time, so a different
    // hash can only come from a change to the tree.
    uint64_t Hash() { return engine::SignatureOf(*scene.root(), scene.time()).hash; }
};

// Each row makes one change, and `seen` says whether the hash has to move. A new kind of drawn
// property needs a row here.
TEST(DrawSignature, EverySeenChangeChangesItAndNothingElseDoes) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> change;
        bool seen;
    };
    const Case cases[] = {
        {"nothing", [](Fixture&) {}, false},
        {"a move", [](Fixture& f) { f.box->anchoredPosition.x += 0.5f; }, true},
        {"a turn", [](Fixture& f) { f.box->localEulerAngles.z = 3; }, true},
        {"a size", [](Fixture& f) { f.box->sizeDelta.y = 7; }, true},
        {"a tint", [](Fixture& f) { f.image->color.a = 0.5f; }, true},
        {"a picture", [](Fixture& f) { f.image->sprite = "ui/shadow"; }, true},
        {"a fill", [](Fixture& f) { f.image->fillAmount = 0.25f; }, true},
        {"a word", [](Fixture& f) { f.text->text = "银两 13"; }, true},
        {"a text colour", [](Fixture& f) { f.text->color.r = 0.9f; }, true},
        {"a node shown", [](Fixture& f) { f.hidden->SetActive(true); }, true},
        {"a node hidden", [](Fixture& f) { f.box->SetActive(false); }, true},
        {"an image switched off", [](Fixture& f) { f.image->enabled(false); }, true},
        {"a group faded",
         [](Fixture& f) { f.box->AddComponent<engine::CanvasGroup>()->alpha = 0.3f; }, true},
        {"a hidden node moved", [](Fixture& f) { f.hidden->anchoredPosition.x = 40; }, false},
        {"the order of siblings",
         [](Fixture& f) { f.box->SetSiblingIndex(f.scene.root()->childCount() - 1); }, true},
    };
    for (const Case& c : cases) {
        // Built anew for each row, so an earlier change cannot leak into this one.
        Fixture f;
        const uint64_t before = f.Hash();
        // An unstable hash would make every `seen` row pass by itself, so the unchanged tree is
        // hashed twice first.
        EXPECT_EQ(f.Hash(), before) << c.what << ": the same tree, the same fingerprint";
        c.change(f);
        // Checks both directions: "nothing" and "a hidden node moved" must leave the hash equal,
        // the other rows must alter it.
        EXPECT_EQ(f.Hash() != before, c.seen) << c.what;
    }
}

TEST(DrawSignature, ATrailStillFadingChangesWithTheClock) {
    Fixture f;
    // All three calls pass time 0, so the flag can differ only through the trail's state.
    EXPECT_FALSE(engine::SignatureOf(*f.scene.root(), 0).changesWithTime);
    auto* trail = f.box->AddComponent<engine::Trail>();
    trail->Sample(0);
    EXPECT_TRUE(engine::SignatureOf(*f.scene.root(), 0).changesWithTime);
    // The component stays attached after this, so the flag has to follow the trail's samples and
    // not its mere presence.
    trail->Clear();
    EXPECT_FALSE(engine::SignatureOf(*f.scene.root(), 0).changesWithTime);
}

}  // namespace

/*
 * Checks that BoxTriggerAdaption fits a node's box collider to its rectangle, and that it logs the
 * node's name when there is no collider.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "kit/widgets/box_trigger_adaption.h"
#include "widget_fixture.h"

namespace {

using engine::Vec2;
using namespace widget_test;

using BoxTriggerAdaptionTest = WidgetTest;

TEST_F(BoxTriggerAdaptionTest, BoxCoversTheRectangleWhateverThePivot) {
    struct Case {
        // The expected offset is (0.5 - pivot) times the size: pivot (1, 0.5) on 200 by 100 gives
        // (-100, 0).
        Vec2 pivot, offset;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0, 0}},
        {{0, 0}, {100, 50}},
        {{1, 0.5f}, {-100, 0}},
        {{0.5f, 0}, {0, 50}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "pivot " << k.pivot.x << ", " << k.pivot.y);
        engine::Node* n = root()->CreateChild("trigger");
        n->sizeDelta = {200, 100};
        n->pivot = k.pivot;
        auto* box = n->AddComponent<engine::BoxCollider2D>();
        box->isTrigger(true);
        // Added last, because size, pivot and collider must be in place: the checks follow without
        // a frame in between.
        n->AddComponent<BoxTriggerAdaption>();
        EXPECT_EQ(box->size(), Vec2(200, 100));
        EXPECT_EQ(box->offset(), k.offset);
        engine::Node::DestroyImmediate(n);
    }
}

TEST_F(BoxTriggerAdaptionTest, WithoutABoxItSaysSo) {
    engine::Node* n = root()->CreateChild("bare");
    n->AddComponent<BoxTriggerAdaption>();
    EXPECT_TRUE(log.Contains("【bare】"));
}

}  // namespace

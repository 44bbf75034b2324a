// A button is named in a recording by its path; the path must lead back to the same node when
// siblings share a name or a name holds the path's own marks.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "replay/node_path.h"

namespace {

TEST(NodePath, LeadsBackToTheSameNode) {
    engine::Scene scene;
    engine::Node* root = scene.root();
    engine::Node* list = root->CreateChild("List");
    list->CreateChild("Cell");
    engine::Node* second = list->CreateChild("Cell");
    list->CreateChild("Other");
    engine::Node* third = list->CreateChild("Cell");
    engine::Node* hashed = list->CreateChild("Cell#1");  // could pass for the second "Cell"
    engine::Node* spaced = third->CreateChild("Buy Button");

    EXPECT_EQ(replay::NodePath(*second), "List/Cell#1");
    EXPECT_EQ(replay::NodePath(*hashed), "List/Cell#1#0");
    for (engine::Node* n : {list, second, third, hashed, spaced}) {
        SCOPED_TRACE(n->name());
        EXPECT_EQ(replay::FindByPath(*root, replay::NodePath(*n)), n);
    }
    EXPECT_EQ(replay::FindByPath(*root, "List/Cell#3"), nullptr);
    EXPECT_EQ(replay::FindByPath(*root, "List/Gone"), nullptr);
}

}  // namespace

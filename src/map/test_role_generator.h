#pragma once
// The developer's test crowd: a hero in the middle, a number of ordinary enemies and sceneries
// at random points of its own node's rectangle, then the map takes them in as hand-placed.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/tools/group2.h"

class TextAsset_Role;

class TestRoleGenerator : public BaseNode {
    INKBLADE_COMPONENT(TestRoleGenerator)
  public:
    engine::Ref<Node> roleContainer, roleTemplate, sceneryTemplate;
    int32_t enemyAmount = 10;
    std::vector<engine::Ref<Node>> roles, sceneries;
    Group2_Int sceneryAmountRange{24, 36};
    // The role table; the shared one when unset.
    const TextAsset_Role* textAssetRole = nullptr;

    void EditorGenerate();

  protected:
    bool WantsUpdate() const override { return false; }
};

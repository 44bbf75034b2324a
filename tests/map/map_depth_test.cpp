// Drawing order on the map: a role standing lower on the screen is drawn over one standing
// higher, whenever they were made, and its shadow and ellipse keep the same order.
#include <vector>

#include "map_fixture.h"

namespace {

using engine::Vec2;

class MapDepth : public MapFixture {
  protected:
    std::vector<engine::Node*> Order(engine::Node* container) {
        std::vector<engine::Node*> out;
        for (int i = 0; i < container->childCount(); ++i)
            out.push_back(container->GetChild(i));
        return out;
    }
};

TEST_F(MapDepth, RolesAndTheirAttachmentsAreDrawnByFootPoint) {
    // The hero first, as in a battle: made first, it would otherwise lie under every enemy.
    RoleController* hero = Place(true, {0, 0});
    RoleController* behind = Place(false, {300, 200});
    RoleController* front = Place(false, {-300, -200});
    for (auto* r : {hero, behind, front})
        r->body()->isKinematic(true);  // stand still: only the order is under test
    Step();
    using Roles = std::vector<RoleController*>;
    auto expect = [&](const Roles& roles, const char* when) {
        std::vector<engine::Node*> nodes, shadows, areas;
        for (auto* r : roles) {
            nodes.push_back(r->node());
            shadows.push_back(r->shadow.get());
            areas.push_back(r->attackAreaCircle.get());
        }
        EXPECT_EQ(Order(map->roleContainer.get()), nodes) << when;
        EXPECT_EQ(Order(map->shadowContainer.get()), shadows) << when;
        EXPECT_EQ(Order(map->attackAreaContainer.get()), areas) << when;
    };
    expect({behind, hero, front}, "first frame");
    // The front one walks round behind everyone.
    front->position({0, 400});
    Step();
    expect({front, behind, hero}, "after it moved");
}

}  // namespace

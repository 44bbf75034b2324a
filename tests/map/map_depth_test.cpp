// Drawing order on the map: a role standing lower on the screen is drawn over one standing
// higher, whenever they were made, and its shadow and ellipse keep the same order.
#include <algorithm>
#include <random>
#include <vector>

#include "kit/widgets/basis_position.h"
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
    Draw();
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
    Draw();
    expect({front, behind, hero}, "after it moved");
}

// The order is kept from frame to frame by moving only what fell out of place, over entries
// kept across joins and departures. Whatever moved, came or went, it must be what a full sort
// of the container by foot point finds, with every role's shadow and ellipse at its place.
TEST_F(MapDepth, TheKeptOrderIsAFullSortAfterMovesJoinsAndDepartures) {
    Place(true, {0, 0});
    std::mt19937 rng(77);
    auto coord = [&] { return static_cast<float>(static_cast<int>(rng() % 1600) - 800); };
    std::vector<engine::Ref<RoleController>> enemies;
    for (int i = 0; i < 30; ++i)
        enemies.emplace_back(Place(false, {coord(), coord()}));
    // Shadows that are no role's (sceneries, spoils) share the container, all after the roles'
    // ones and in their own order.
    std::vector<engine::Node*> others;
    for (int i = 0; i < 12; ++i)
        others.push_back(map->shadowContainer->CreateChild("stone"));
    for (int frame = 0; frame < 120; ++frame) {
        for (auto& e : enemies)
            if (e && rng() % 6 == 0) e->position({coord(), coord()});
        if (rng() % 3 == 0) enemies.emplace_back(Place(false, {coord(), coord()}));
        if (rng() % 3 == 0 && !enemies.empty()) {
            auto& gone = enemies[rng() % enemies.size()];
            if (gone) map->KillRole(gone.get());
        }
        Step();
        Draw();
        engine::Node* c = map->roleContainer.get();
        std::vector<engine::Node*> order = Order(c), sorted = order;
        auto footY = [](engine::Node* n) {
            const auto* b = n->GetComponent<BasisPosition>();
            return b ? b->Position().y : n->anchoredPosition.y;
        };
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](engine::Node* a, engine::Node* b) { return footY(a) > footY(b); });
        ASSERT_EQ(order, sorted) << "frame " << frame;
        std::vector<engine::Node*> shadows, areas;
        for (engine::Node* n : order)
            if (const auto* r = n->GetComponent<RoleController>()) {
                if (r->shadow) shadows.push_back(r->shadow.get());
                if (r->attackAreaCircle) areas.push_back(r->attackAreaCircle.get());
            }
        auto front = [](std::vector<engine::Node*> all, size_t count) {
            all.resize(std::min(all.size(), count));
            return all;
        };
        std::vector<engine::Node*> drawn = Order(map->shadowContainer.get());
        ASSERT_EQ(front(drawn, shadows.size()), shadows) << "frame " << frame;
        std::vector<engine::Node*> rest;  // the stones, and what the kills dropped
        for (size_t i = shadows.size(); i < drawn.size(); ++i)
            if (std::find(others.begin(), others.end(), drawn[i]) != others.end())
                rest.push_back(drawn[i]);
        ASSERT_EQ(rest, others) << "frame " << frame;
        ASSERT_EQ(front(Order(map->attackAreaContainer.get()), areas.size()), areas)
            << "frame " << frame;
    }
}

// Attachments found at their places are taken as the container's own without a look at them;
// one taken elsewhere must still drop out of the order, wherever it stood, while the rest follow
// their roles.
TEST_F(MapDepth, AnAttachmentTakenElsewhereLeavesTheOrder) {
    RoleController* hero = Place(true, {0, 0});
    std::vector<RoleController*> roles = {hero};
    for (int i = 1; i <= 4; ++i)
        roles.push_back(Place(false, {100.f * i, -150.f * i}));
    for (auto* r : roles)
        r->body()->isKinematic(true);
    Step();
    Draw();
    // Each time another one strays, first from the front's far end, then from its middle and
    // its start; each time the crowd also turns its order round.
    engine::Node* elsewhere = map->tempNodeContainer.get();
    for (size_t stray : {size_t{4}, size_t{2}, size_t{0}}) {
        roles[stray]->attackAreaCircle->SetParent(elsewhere);
        for (auto* r : roles)
            r->position({r->position().x, -r->position().y});
        Step();
        Draw();
        std::vector<engine::Node*> expected;
        for (int i = 0; i < map->roleContainer->childCount(); ++i) {
            auto* r = map->roleContainer->GetChild(i)->GetComponent<RoleController>();
            if (r && r->attackAreaCircle->parent() == map->attackAreaContainer.get())
                expected.push_back(r->attackAreaCircle.get());
        }
        EXPECT_EQ(Order(map->attackAreaContainer.get()), expected) << "stray " << stray;
    }
}

}  // namespace

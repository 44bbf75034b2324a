#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "kit/widgets/basis_position.h"
#include "kit/widgets/sibling_arranger.h"
#include "widget_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using namespace widget_test;

class SiblingArrangerTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Node* layer = root()->CreateChild("layer");
        for (auto [name, y] : {std::pair{"a", 10.f}, {"b", 50.f}, {"c", 30.f}, {"d", 50.f}})
            layer->CreateChild(name)->anchoredPosition = {0, y};
        arranger = layer->AddComponent<SiblingArranger>();
    }
    void TearDown() override {
        SiblingArranger::basisPositionOf = BasisPosition::PositionOf;
        WidgetTest::TearDown();
    }
    std::string Order() const {
        std::string out;
        for (int i = 0; i < arranger->node()->childCount(); ++i)
            out += arranger->node()->GetChild(i)->name();
        return out;
    }
    Node* Child(const char* name) const { return arranger->node()->Find(name); }
    SiblingArranger* arranger = nullptr;
};

TEST_F(SiblingArrangerTest, LowerChildrenAreDrawnLaterAndTiesKeepTheirOrder) {
    scene.Tick(0.01f);
    EXPECT_EQ(Order(), "bdca");
    Child("b")->anchoredPosition.y = -100;
    scene.Tick(0.01f);
    EXPECT_EQ(Order(), "dcab");
}

TEST_F(SiblingArrangerTest, WithAGapTheSortWaitsAndKeepsTheRemainder) {
    arranger->bRefreshEveryFrame = false;
    arranger->refreshGapTime = 0.1f;
    struct Step {
        float dt;
        const char* order;
    };
    const Step steps[] = {{0.0625f, "abcd"}, {0.0625f, "bdca"}};
    for (const auto& s : steps) {
        scene.Tick(s.dt);
        EXPECT_EQ(Order(), s.order);
    }
    Child("b")->anchoredPosition.y = -100;
    scene.Tick(0.0625f);  // 0.025 + 0.0625 is still short of the gap
    EXPECT_EQ(Order(), "bdca");
    scene.Tick(0.0625f);
    EXPECT_EQ(Order(), "dcab");
}

TEST_F(SiblingArrangerTest, FootPointsSortWhereTheyExist) {
    arranger->arrangeMode = SiblingArranger::Arrange_Mode::By_Basis_Pos_Y;
    // a's foot is far below its anchor; c has no foot point and sorts by its anchor.
    std::map<std::string, float> feet{{"a", 100}, {"b", 0}, {"d", -50}};
    SiblingArranger::basisPositionOf = [&](const Node& n) -> std::optional<Vec2> {
        auto it = feet.find(n.name());
        if (it == feet.end()) return std::nullopt;
        return Vec2{0, it->second};
    };
    scene.Tick(0.01f);
    EXPECT_EQ(Order(), "acbd");
}

// The foot point is the bottom of each rectangle, so a tall node standing high can reach lower
// than a short one standing low; scale stretches it. c has no foot point.
TEST_F(SiblingArrangerTest, TheFootPointSortUsesEachChildsBasisPosition) {
    struct Foot {
        const char* name;
        float height, scale;  // the foot lies height * scale / 2 below the anchor
    };
    const Foot feet[] = {{"a", 400, 1}, {"b", 100, 1}, {"d", 100, 3}};
    for (const auto& f : feet) {
        Node* n = Child(f.name);
        n->sizeDelta = {50, f.height};
        n->localScale = {1, f.scale, 1};
        n->AddComponent<BasisPosition>()->basisPoint = {0.5f, 0};
    }
    // Anchors 10, 50, 30, 50: feet a -190, b 0, c 30 (its anchor), d -100.
    scene.Tick(0.01f);
    EXPECT_EQ(Order(), "bdca");  // by anchored y
    arranger->arrangeMode = SiblingArranger::Arrange_Mode::By_Basis_Pos_Y;
    scene.Tick(0.01f);
    EXPECT_EQ(Order(), "cbda");
}

}  // namespace

/*
 * Drives the switch widget through direct state changes, its Init call and injected clicks, then
 * reads back where the knob stands, which text it shows and how the bar is coloured. The fixture
 * builds a small node tree by hand and hands its parts to the switch, so the expected positions
 * follow from a 100-unit bar and a 40-unit knob. The later tests cover when the callback fires, a
 * bar with an inner part, and a cloned switch that must flip once for one click.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/changer_button.h"
#include "widget_fixture.h"

namespace {

using engine::Input;
using engine::Node;
using engine::Vec2;
using namespace widget_test;

class ChangerButtonTest : public WidgetTest {
  protected:
    // A switch at `at`: button first (the switch binds its click), bar and knob with a label.
    ChangerButton* Switch(Node* parent, Vec2 at) {
        Node* n = Box(parent, "switch", at, {120, 60});
        n->AddComponent<BaseButton>();
        Node* bar = Box(n, "bar", {60, 30}, {100, 40});
        Node* knob = Box(n, "knob", {60, 30}, {40, 40});
        Node* label = knob->CreateChild("label");
        auto* text = label->AddComponent<engine::Text>();
        return n->AddComponentWith<ChangerButton>([&](ChangerButton& c) {
            c.bar = bar;
            c.knob = knob;
            c.knobLabel = text;
        });
    }
    engine::Color BarColour(ChangerButton* c) {
        return c->bar->GetComponent<engine::Image>()->color;
    }
};

TEST_F(ChangerButtonTest, KnobSitsInsideTheEdgeOrOnIt) {
    struct Case {
        ChangerButton::Alignment alignment;
        float offset;
        float on, off;
    };
    // Half the bar is 50 and half the knob is 20. Edge keeps the knob inside the bar, so it rests
    // at 50 - 20 = 30, while Center puts the knob's middle on the bar's edge at 50. A positive
    // offset pushes it further out, 30 + 5 = 35, and the off position mirrors the on position.
    const Case cases[] = {
        {ChangerButton::Alignment::Edge, 0, 30, -30},
        {ChangerButton::Alignment::Center, 0, 50, -50},
        {ChangerButton::Alignment::Edge, 5, 35, -35},
        {ChangerButton::Alignment::Center, 5, 55, -55},
    };
    auto* c = Switch(root(), {500, 500});
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "centre " << (k.alignment == ChangerButton::Alignment::Center)
                     << ", offset " << k.offset);
        c->alignment = k.alignment;
        c->knobPositionOffsetToBarEdge_x = k.offset;
        c->SetState(true);
        EXPECT_EQ(c->knob->anchoredPosition, Vec2(k.on, 0));
        c->SetState(false);
        EXPECT_EQ(c->knob->anchoredPosition, Vec2(k.off, 0));
        // The range holds the on position in x and the off position in y, whichever state the
        // switch is in.
        EXPECT_EQ(c->KnobPositionOffsetToBarEdge_X_Range(), Vec2(k.on, -k.on));
    }
}

TEST_F(ChangerButtonTest, InitKeepsItsTextsWhenGivenNoneAndCallsBackOnlyWhenAsked) {
    auto* c = Switch(root(), {500, 500});
    std::vector<bool> calls;
    c->Init(
        true, [&](bool on) { calls.push_back(on); }, "", "", false);
    EXPECT_EQ(c->onText, "√");
    EXPECT_EQ(c->offText, "x");
    EXPECT_EQ(c->knobLabel->text, "√");
    EXPECT_EQ(BarColour(c), c->onColor);
    EXPECT_TRUE(calls.empty());

    // The click takes the same route as a player's tap: it flips the state from on to off, reports
    // the new value and updates both label and tint.
    Input::InjectClick(1, {500, 500});
    EXPECT_FALSE(c->isOn());
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(c->knobLabel->text, "x");
    EXPECT_EQ(BarColour(c), c->offColor);

    calls.clear();
    // The switch is already off after the click, so the single false expected here comes from
    // asking for the callback, not from a change of state. One entry also shows that the callback
    // of the first Init has been replaced, since both push into the same vector.
    c->Init(
        false, [&](bool on) { calls.push_back(on); }, "开", "关", true);
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(c->knobLabel->text, "关");
    c->isOn(true);  // no callback from the property
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(c->knobLabel->text, "开");
}

TEST_F(ChangerButtonTest, InnerPartShowsInsteadOfTintWhenChosen) {
    auto* c = Switch(root(), {500, 500});
    Node* inner = c->bar->CreateChild("inner");
    c->innerOfBar = inner;
    c->bShowBarInnerWhenTurnOn = true;
    c->SetState(true);
    EXPECT_TRUE(inner->activeSelf());
    c->SetState(false);
    EXPECT_FALSE(inner->activeSelf());
    // With the inner part in use the bar stays white even when off, rather than taking offColor.
    EXPECT_EQ(BarColour(c), engine::Color::white());
}

TEST_F(ChangerButtonTest, ACopiedSwitchFlipsOncePerClick) {
    Node* shelf = Box(root(), "shelf", {0, 0}, {1, 1});
    shelf->GetComponent<engine::Image>()->raycastTarget = false;
    auto* templ = Switch(shelf, {100, 100});
    Node* row = Box(root(), "row", {600, 600}, {1, 1});
    // The row's own image covers the very point that is clicked below, so it is taken out of hit
    // testing to leave that click to the copy.
    row->GetComponent<engine::Image>()->raycastTarget = false;
    auto* copy = BaseNode::CloneNode(templ->node(), row)->GetComponent<ChangerButton>();
    ASSERT_NE(copy, nullptr);
    int calls = 0;
    copy->Init(
        false, [&](bool) { ++calls; }, "", "", false);
    // If the copy's click were bound twice, two flips would cancel out: isOn would be false again
    // and calls would be 2. Checking both values catches this, and the template must stay off.
    Input::InjectClick(1, {600, 600});
    EXPECT_TRUE(copy->isOn());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(templ->isOn());
}

}  // namespace

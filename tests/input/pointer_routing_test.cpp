/*
 * Injects pointer input at canvas points and compares the exact order of the lines that handlers
 * write to the shared journal. A test builds a small tree with Box, whose images take the hits,
 * and adds recording components that decide which events a node handles. The node hit need not be
 * the one that handles the event: each kind climbs from it to the nearest ancestor with a handler.
 * The journal also keeps the last event data for each line, and its hook runs inside a handler,
 * which lets tests destroy nodes in the middle of a dispatch. Tests that loop over cases clear the
 * journal before each one.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/input/input.h"
#include "recorder.h"

using engine::Input;
using engine::Node;
using engine::Vec2;
using namespace input_test;

namespace {

using Routing = InputTest;

TEST_F(Routing, EventsBubbleToTheNearestHandlerOfEachKind) {
    // panel (click) > button (down) > icon (no handler, takes the hit).
    Node* panel = Box(root(), "panel", {100, 100, 600, 600});
    panel->AddComponent<ClickOnly>();
    Node* button = Box(panel, "button", {100, 100, 300, 300});
    button->AddComponent<DownOnly>();
    Box(button, "icon", {50, 50, 100, 100});

    // The button spans 200 to 500 and the icon 250 to 350 on both axes, so the icon is hit. Down
    // stops at the button, while click passes it and reaches the panel, because the button has no
    // click handler.
    Input::InjectClick(0, {300, 300});  // on the icon
    EXPECT_EQ(journal.lines, (Lines{"button down", "panel click"}));
    // The two fields differ: pointerPress is the node that handled the down, pointerEnter the node
    // actually hit.
    EXPECT_EQ(journal.last["panel click"].pointerPress.get(), button);
    EXPECT_EQ(journal.last["panel click"].pointerEnter->name(), "icon");

    journal.lines.clear();
    Input::InjectClick(0, {150, 150});  // on the panel only
    EXPECT_EQ(journal.lines, (Lines{"panel click"}));
}

// What must match is the handler found from the press and from the release, not the node hit.
// (130, 130) lies on a_icon, which has no handler of its own, so it resolves to a and the click
// counts. The up goes to the node that took the down, wherever the pointer is released.
TEST_F(Routing, ClickNeedsTheReleaseOverTheSameHandler) {
    Node* a = Box(root(), "a", {100, 100, 300, 300});
    a->AddComponent<Pressable>();
    Box(a, "a_icon", {10, 10, 50, 50});
    Box(root(), "b", {600, 100, 300, 300})->AddComponent<Pressable>();
    Box(root(), "bare", {100, 1000, 300, 300});

    struct Case {
        const char* what;
        std::vector<Vec2> path;  // press at the first point, move through, release at the last
        Lines expect;
    };
    const Case cases[] = {
        {"in place", {{200, 200}}, {"a down", "a up", "a click"}},
        {"moved within", {{200, 200}, {380, 380}}, {"a down", "a up", "a click"}},
        {"onto its own icon", {{200, 200}, {130, 130}}, {"a down", "a up", "a click"}},
        {"onto another button", {{200, 200}, {700, 200}}, {"a down", "a up"}},
        {"onto nothing", {{200, 200}, {200, 1100}}, {"a down", "a up"}},
        {"out and back", {{200, 200}, {700, 200}, {200, 210}}, {"a down", "a up", "a click"}},
        {"pressed elsewhere, released on it", {{700, 1100}, {200, 200}}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        journal.lines.clear();
        Input::InjectPointerDown(1, k.path.front());
        // Starts at 1 because the first point was the press. A path of one point makes no moves
        // and is released where it was pressed.
        for (size_t i = 1; i < k.path.size(); ++i)
            Input::InjectPointerMove(1, k.path[i]);
        Input::InjectPointerUp(1, k.path.back());
        EXPECT_EQ(journal.lines, k.expect);
    }
}

// A drag needs a distance strictly greater than the threshold: 10 against 10 is still a click,
// 10.5 is a drag. The move that crosses it yields both begin and drag. At the release, up comes
// before end, and no click follows.
TEST_F(Routing, DragBeginsBeyondTheThresholdAndThenEatsTheClick) {
    Node* knob = Box(root(), "knob", {100, 100, 800, 800});
    knob->AddComponent<Pressable>();
    knob->AddComponent<Draggable>();
    struct Case {
        float threshold, distance;
        Lines expect;
    };
    const Case cases[] = {
        {10, 5, {"knob down", "knob up", "knob click"}},
        {10,
         10,
         {"knob down", "knob up", "knob click"}},  // moving by exactly the threshold is not more
        {10, 10.5f, {"knob down", "knob begin", "knob drag", "knob up", "knob end"}},
        {10, 60, {"knob down", "knob begin", "knob drag", "knob drag", "knob up", "knob end"}},
        {80, 60, {"knob down", "knob up", "knob click"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "threshold " << k.threshold << ", moved " << k.distance);
        journal.lines.clear();
        Input::dragThreshold(k.threshold);
        Input::InjectPointerDown(0, {300, 300});
        Input::InjectPointerMove(0, {300 + k.distance, 300});
        // A second move gives the 60 cases another drag line. Its distance from the press is about
        // 63.2 (60 across, 20 up), still below 80, so the last case stays a click.
        if (k.distance > 50) Input::InjectPointerMove(0, {300 + k.distance, 320});
        Input::InjectPointerUp(0, {300 + k.distance, k.distance > 50 ? 320.f : 300.f});
        EXPECT_EQ(journal.lines, k.expect);
    }
    // The threshold is static state of Input, and the drag below relies on the default being back
    // in force.
    Input::dragThreshold(Input::kDefaultDragThreshold);

    // What the drag events carry: the press point, where the pointer is, the step since last.
    journal.lines.clear();
    // The first step is (40, 30), 50 units long, which is enough to begin the drag at the default
    // threshold.
    Input::InjectDrag(0, {200, 200}, {280, 260}, 2);  // moves to (240, 230), then (280, 260)
    const PointerEventData& begin = journal.last["knob begin"];
    EXPECT_EQ(begin.pressPosition, (Vec2{200, 200}));
    EXPECT_EQ(begin.position, (Vec2{240, 230}));
    EXPECT_TRUE(begin.dragging);
    EXPECT_EQ(begin.pointerDrag.get(), knob);
    const PointerEventData& last = journal.last["knob drag"];
    EXPECT_EQ(last.position, (Vec2{280, 260}));
    // Measured from the previous position (240, 230); from the press it would be (80, 60).
    EXPECT_EQ(last.delta, (Vec2{40, 30}));
    EXPECT_EQ(journal.last["knob end"].position, (Vec2{280, 260}));
}

// Press and drag are resolved separately from the same hit. The item takes the down, but it has no
// drag handler, so the drag climbs to the view. The item still gets its up, which lets a button
// leave its pressed state, but no click.
TEST_F(Routing, AButtonInsideADraggableViewLosesItsClickToTheDrag) {
    Node* view = Box(root(), "view", {0, 0, 1080, 1920});
    view->AddComponent<Draggable>();
    Box(view, "item", {100, 100, 400, 200})->AddComponent<Pressable>();
    Input::InjectDrag(0, {200, 200}, {200, 400}, 1);
    EXPECT_EQ(journal.lines,
              (Lines{"item down", "view begin", "view drag", "item up", "view end"}));
}

TEST_F(Routing, PointersAreTrackedIndependently) {
    Box(root(), "left", {0, 0, 500, 1920})->AddComponent<Pressable>();
    Node* right = Box(root(), "right", {580, 0, 500, 1920});
    right->AddComponent<Pressable>();
    right->AddComponent<Draggable>();

    Input::InjectPointerDown(1, {100, 500});
    Input::InjectPointerDown(2, {700, 500});
    Input::InjectPointerMove(2, {700, 700});  // finger 2 drags; finger 1 holds still
    // The left node has no drag handler, so this long move writes nothing, and it must not disturb
    // finger 2's drag on the right node.
    Input::InjectPointerMove(1, {700, 500});  // finger 1 wanders onto the right half
    EXPECT_TRUE(Input::IsPointerDown(1));
    EXPECT_TRUE(Input::IsPointerDown(2));
    Input::InjectPointerUp(2, {700, 700});
    Input::InjectPointerUp(1, {700, 500});  // released off its own button: no click
    EXPECT_EQ(journal.lines, (Lines{"left down", "right down", "right begin", "right drag",
                                    "right up", "right end", "left up"}));
    EXPECT_EQ(journal.last["right begin"].pointerId, 2);
    // Finger 1 was pressed first and is the primary pointer; finger 2 joined while it was down.
    EXPECT_FALSE(journal.last["right begin"].isPrimary);
    EXPECT_EQ(journal.last["left up"].pointerId, 1);
    EXPECT_TRUE(journal.last["left up"].isPrimary);
    EXPECT_EQ(journal.last["left up"].pressPosition, (Vec2{100, 500}));
    EXPECT_FALSE(Input::IsPointerDown(1));
    // A finger that has been lifted has no position any more, so the optional is empty.
    EXPECT_FALSE(Input::GetPointerPosition(2).has_value());
}

// A second down for a pointer that is already down first closes the old press: a gets its up but
// no click, and only then does b get its down. Each down is thus still paired with one up.
TEST_F(Routing, APressWhoseReleaseWasLostEndsAtTheNextPress) {
    Box(root(), "a", {100, 100, 300, 300})->AddComponent<Pressable>();
    Box(root(), "b", {600, 100, 300, 300})->AddComponent<Pressable>();
    Input::InjectPointerDown(0, {200, 200});
    Input::InjectPointerDown(0, {700, 200});
    Input::InjectPointerUp(0, {700, 200});
    EXPECT_EQ(journal.lines, (Lines{"a down", "a up", "b down", "b up", "b click"}));
}

TEST_F(Routing, PressesOffTheCanvasAreIgnored) {
    Node* wide = Box(root(), "wide", {-200, 0, 1480, 1920});  // reaches under the bars
    wide->AddComponent<Pressable>();
    wide->AddComponent<Draggable>();
    // The canvas is 1080 by 1920, so each point is just outside one edge. The first two do lie on
    // the wide node, so being over a node is not enough to start a press.
    for (Vec2 bar : {Vec2{-50, 900}, Vec2{1100, 900}, Vec2{500, -1}}) {
        Input::InjectPointerDown(1, bar);
        EXPECT_FALSE(Input::IsPointerDown(1));
        Input::InjectPointerMove(1, {540, 900});  // slides onto the canvas: still nothing
        Input::InjectPointerUp(1, {540, 900});
    }
    EXPECT_TRUE(journal.lines.empty());
    // A press on the canvas may wander over a bar and keeps going.
    Input::InjectDrag(1, {540, 900}, {-50, 900}, 1);
    EXPECT_EQ(journal.lines,
              (Lines{"wide down", "wide begin", "wide drag", "wide up", "wide end"}));
}

// Hovering covers the node hit and its ancestors, so moving from a into a_child enters the child
// without leaving a. Enter runs from the outside in and exit from the inside out: a_child is left
// before a.
TEST_F(Routing, EnterAndExitFollowThePointerAcrossNodes) {
    Node* a = Box(root(), "a", {100, 100, 300, 300});
    a->AddComponent<Hoverable>();
    Box(a, "a_child", {50, 50, 100, 100})->AddComponent<Hoverable>();
    Box(root(), "b", {600, 100, 300, 300})->AddComponent<Hoverable>();

    Input::InjectPointerMove(0, {120, 120});  // the mouse hovers, no button
    Input::InjectPointerMove(0, {200, 200});  // into the child: a is not left
    Input::InjectPointerMove(0, {700, 200});
    Input::InjectPointerMove(0, {700, 1200});
    EXPECT_EQ(journal.lines,
              (Lines{"a enter", "a_child enter", "a_child exit", "a exit", "b enter", "b exit"}));

    journal.lines.clear();
    // The finger has no earlier hover, so its press brings the enter and its release the exit.
    // Hoverable handles neither down nor click, so those leave no lines.
    Input::InjectClick(3, {700, 200});  // a finger hovers only while it touches
    EXPECT_EQ(journal.lines, (Lines{"b enter", "b exit"}));
}

TEST_F(Routing, MoveAndScrollGoToTheNodeUnderThePointer) {
    Node* list = Box(root(), "list", {0, 0, 1080, 1000});
    list->AddComponent<Scrollable>();
    Node* row = Box(list, "row", {0, 0, 1080, 100});
    row->AddComponent<MoveOnly>();
    Input::InjectPointerMove(0, {500, 50});
    Input::InjectPointerMove(0, {500, 50});  // no motion, no event
    // Over the list but below no row: the list has no move handler, so nothing is written.
    Input::InjectPointerMove(0, {500, 500});
    // Hits the row, which does not scroll, so the event climbs to the list.
    Input::InjectScroll({500, 50}, {0, -2});
    Input::InjectScroll({500, 1500}, {0, 1});  // over nothing
    EXPECT_EQ(journal.lines, (Lines{"row move", "list scroll"}));
    EXPECT_EQ(journal.last["list scroll"].scrollDelta, (Vec2{0, -2}));
}

TEST_F(Routing, QuickClicksCountUp) {
    Box(root(), "a", {100, 100, 300, 300})->AddComponent<Pressable>();
    Box(root(), "b", {600, 100, 300, 300})->AddComponent<Pressable>();
    std::vector<int> counts;
    journal.hook = [&](engine::Component&, const std::string& kind) {
        // Note stores the line and its data before it calls the hook, so the last line is the
        // click being handled and its data is current.
        if (kind == "click") counts.push_back(journal.last[journal.lines.back()].clickCount);
    };
    Input::InjectClick(0, {200, 200});
    Input::InjectClick(0, {200, 200});
    Input::InjectClick(0, {700, 200});  // another node starts again
    // Moves the scene on by one second, too long for the next click on b to join the one before
    // it.
    scene.Tick(1.f);                    // a pause starts again too
    Input::InjectClick(0, {700, 200});
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 1}));
}

// The scene for destruction: panel > button (down, up, click) > icon; `kill` destroys the
// named node when the handler line `when` is written.
struct Doomed {
    // A Ref turns null once its node is destroyed, so the tests can ask afterwards which nodes are
    // left.
    std::map<std::string, engine::Ref<Node>> nodes;
    // Hover handlers are optional because their enter and exit lines would otherwise mix with the
    // press lines.
    Doomed(Node* root, bool hover) {
        Node* panel = Box(root, "panel", {0, 0, 1080, 1920});
        Node* button = Box(panel, "button", {100, 100, 300, 300});
        button->AddComponent<Pressable>();
        if (hover) {
            panel->AddComponent<Hoverable>();
            button->AddComponent<Hoverable>();
        }
        nodes = {{"panel", panel},
                 {"button", button},
                 {"icon", Box(button, "icon", {50, 50, 100, 100})}};
    }
    // The hook outlives this call, so it copies the strings and the flag. It also keeps a pointer
    // to this object, so the hook must be cleared before the object goes away.
    void KillOn(std::string when, std::string victim, bool deferred) {
        journal.hook = [this, when, victim, deferred](engine::Component& c,
                                                      const std::string& kind) {
            // Rebuilds the journal's "node kind" form, so `when` is written just like an expected
            // line, for example "button down".
            if (c.node()->name() + " " + kind != when) return;
            if (deferred)
                Node::Destroy(nodes[victim].get());
            else
                Node::DestroyImmediate(nodes[victim].get());
        };
    }
};

// Once the handler's node is gone or inactive, the rest of the press must be dropped without
// touching it. Losing the icon changes nothing for the button, since the press belongs to the
// handler and not to the node hit.
TEST_F(Routing, HandlersMayDestroyNodesMidPress) {
    struct Case {
        const char* when;
        const char* victim;
        bool deferred;
        Lines expect;
    };
    const Case cases[] = {
        {"button down", "button", false, {"button down"}},
        {"button down", "button", true, {"button down"}},  // deactivated now: takes nothing more
        {"button down", "panel", false, {"button down"}},
        // The icon only took the hit; the release lands on the button itself.
        {"button down", "icon", false, {"button down", "button up", "button click"}},
        {"button up", "button", false, {"button down", "button up"}},
        {"button up", "panel", true, {"button down", "button up"}},
        {"button click", "panel", false, {"button down", "button up", "button click"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.when << " destroys " << k.victim);
        // Forgets presses and hovers from the last case, whose nodes have been destroyed.
        Input::Reset();
        journal.Clear();
        Doomed d(root(), false);
        d.KillOn(k.when, k.victim, k.deferred);
        Input::InjectPointerDown(1, {200, 200});
        Input::InjectPointerMove(1, {230, 200});
        Input::InjectPointerUp(1, {230, 200});
        Input::InjectClick(1, {230, 200});  // and the next press finds whatever is left
        journal.hook = nullptr;
        Lines expect = k.expect;
        // A deferred destroy leaves the Ref set but the node inactive, so both checks are needed.
        // Only the icon case passes them: its second click adds three more lines, six in all.
        if (d.nodes["button"] && d.nodes["button"]->activeInHierarchy())
            expect.insert(expect.end(), {"button down", "button up", "button click"});
        EXPECT_EQ(journal.lines, expect);
        if (d.nodes["panel"]) Node::DestroyImmediate(d.nodes["panel"].get());
        // Finishes the deferred destroys, so the next case does not share the root with old nodes.
        scene.RunEndOfFrame();
    }
}

TEST_F(Routing, HandlersMayDestroyNodesWhileHovered) {
    struct Case {
        const char* when;
        const char* victim;
        Lines expect;
    };
    // A node destroyed in its own enter gets no exit, though the panel around it still does. In
    // the second case the button is left first and takes the panel with it, so no "panel exit"
    // follows.
    const Case cases[] = {
        {"button enter", "button", {"panel enter", "button enter", "panel exit"}},
        {"button exit", "panel", {"panel enter", "button enter", "button exit"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.when);
        Input::Reset();
        journal.Clear();
        Doomed d(root(), true);
        d.KillOn(k.when, k.victim, false);
        Input::InjectPointerMove(0, {200, 200});
        Input::InjectPointerMove(0, {-10, 200});  // off the canvas: everything is left
        // The hook points into d, which ends with this iteration, so it is cleared before the
        // nodes are torn down.
        journal.hook = nullptr;
        EXPECT_EQ(journal.lines, k.expect);
        if (d.nodes["panel"]) Node::DestroyImmediate(d.nodes["panel"].get());
        scene.RunEndOfFrame();
    }
}

}  // namespace

// What a node and its components remember instead of working out on each ask: the node's
// GetComponent answers per type, each component's isActiveAndEnabled. After any run of changes
// (components added, destroyed at once or at the frame's end, switched off, nodes switched off
// under switched-off parents, cloned, destroyed) and inside the hooks those changes run, each
// must be what working it out finds.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/clone.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

class Shape : public Component {
    INKBLADE_COMPONENT(Shape)
};
class Round : public Shape {
    INKBLADE_COMPONENT(Round)
};
class Other : public Component {
    INKBLADE_COMPONENT(Other)
};
// Another base first: a Heard is not at the address of its Component part.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
class Heard : public Listener, public Component {
    INKBLADE_COMPONENT(Heard)
};

bool WorkedOut(const Component& c) {
    return c.enabled() && c.node() && c.node()->activeInHierarchy() && !c.IsDestroyed();
}

int g_stateFaults = 0;
void CheckStates(const Node& top) {
    top.Walk(true, [](const Node& n) {
        for (auto& c : n.components())
            if (c->isActiveAndEnabled() != WorkedOut(*c)) ++g_stateFaults;
        return true;
    });
}

// Checks the whole tree from inside its hooks, where activation is half way through a subtree.
class Checker : public Component {
    INKBLADE_COMPONENT(Checker)
  protected:
    void OnEnable() override { CheckStates(*node()->root()); }
    void OnDisable() override { CheckStates(*node()->root()); }
    void OnDestroy() override { CheckStates(*node()->root()); }
};

template <class T>
T* Scan(const Node& n) {
    for (auto& c : n.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroyed()) return t;
    return nullptr;
}

void ExpectSameAsScan(const Node& n, int step) {
    EXPECT_EQ(n.GetComponent<Shape>(), Scan<Shape>(n)) << "step " << step;
    EXPECT_EQ(n.GetComponent<Round>(), Scan<Round>(n)) << "step " << step;
    EXPECT_EQ(n.GetComponent<Other>(), Scan<Other>(n)) << "step " << step;
    EXPECT_EQ(n.GetComponent<Heard>(), Scan<Heard>(n)) << "step " << step;
    EXPECT_EQ(n.GetComponent<const Shape>(), Scan<Shape>(n)) << "step " << step;
}

}  // namespace

TEST(ComponentLookup, RememberedAnswersFollowEveryChange) {
    Scene scene;
    std::mt19937 rng(1225);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 4; ++i)
        nodes.emplace_back(scene.root()->CreateChild("n"));
    g_stateFaults = 0;
    for (int step = 0; step < 2000; ++step) {
        Node* n = nodes[static_cast<size_t>(pick(static_cast<int>(nodes.size())))].get();
        if (!n || pick(8) == 0) {
            Node* parent = n ? n : scene.root();
            nodes.emplace_back(parent->CreateChild("n"));
            nodes.back()->AddComponent<Checker>();
            continue;
        }
        ExpectSameAsScan(*n, step);  // asked before the change, so the answer is remembered
        const auto& comps = n->components();
        Component* some =
            comps.empty() ? nullptr
                          : comps[static_cast<size_t>(pick(static_cast<int>(comps.size())))].get();
        switch (pick(9)) {
            case 0:
                n->AddComponent<Shape>();
                break;
            case 1:
                n->AddComponent<Round>();
                break;
            case 2:
                pick(2) ? (void)n->AddComponent<Other>() : (void)n->AddComponent<Heard>();
                break;
            case 3:
                if (some) Component::DestroyImmediate(some);
                break;
            case 4:
                if (some) Component::Destroy(some);  // still listed until the frame ends
                break;
            case 5:
                if (some) some->enabled(!some->enabled());
                break;
            case 6:
                n->SetActive(!n->activeSelf());
                break;
            case 7:
                if (pick(4) == 0) {
                    Node::DestroyImmediate(n);
                    continue;
                }
                nodes.emplace_back(Clone::Instantiate(*n, scene.root()));
                ExpectSameAsScan(*nodes.back(), step);
                break;
            default:
                scene.Tick(0.01f);
                break;
        }
        if (Ref<Node> alive(n); alive) ExpectSameAsScan(*n, step);
        CheckStates(*scene.root());
        ASSERT_EQ(g_stateFaults, 0) << "step " << step;
    }
}

// Handles, destruction and the frame walk: the guarantees the game relies on to never touch a
// destroyed object.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

// Records its lifecycle into a shared log.
class Probe : public Component {
    INKBLADE_COMPONENT(Probe)
  public:
    explicit Probe(std::vector<std::string>* log = nullptr, std::string tag = "p")
        : log_(log), tag_(std::move(tag)) {}
    std::function<void(Probe&)> onUpdate;
    int updates = 0;
    void Rest(bool idle) { Idle(idle); }

  protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update(float) override {
        ++updates;
        Note("update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

  private:
    void Note(const char* what) {
        if (log_) log_->push_back(tag_ + ":" + what);
    }
    std::vector<std::string>* log_;
    std::string tag_;
};

}  // namespace

TEST(Handles, DestroyedNodeAndItsComponentsReadAbsent) {
    Scene scene;
    Node* n = scene.root()->CreateChild("a");
    Node* child = n->CreateChild("b");
    Ref<Node> rn(n), rc(child);
    Ref<Probe> rp(child->AddComponent<Probe>());
    Node::DestroyImmediate(n);
    EXPECT_FALSE(rn);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rp);
    EXPECT_EQ(rp.get(), nullptr);
    EXPECT_EQ(scene.root()->childCount(), 0);
    scene.Tick(0.01f);  // memory released here; the handles stay safe to read
    EXPECT_FALSE(rp);
    Ref<Probe> copy = rp;
    EXPECT_FALSE(copy);
}

TEST(Handles, OutliveTheirSceneSafely) {
    Ref<Node> keep;
    {
        Scene scene;
        keep = scene.root()->CreateChild("x");
        EXPECT_TRUE(keep);
    }
    EXPECT_FALSE(keep);  // under ASan this read would fault if the token died with the node
}

TEST(Handles, UpcastAndCheckedDowncast) {
    Scene scene;
    Probe* p = scene.root()->CreateChild()->AddComponent<Probe>();
    Ref<Component> base = Ref<Probe>(p);
    EXPECT_EQ(base.As<Probe>().get(), p);
    struct Other : Component {
        INKBLADE_COMPONENT(Other)
    };
    EXPECT_FALSE(base.As<Other>());
}

TEST(Destruction, EndOfFrameKeepsChildrenCountedUntilTheFrameEnds) {
    Scene scene;
    Node* parent = scene.root()->CreateChild("parent");
    Node* a = parent->CreateChild("a");
    parent->CreateChild("b");
    Ref<Node> ra(a);
    Node::Destroy(a);
    EXPECT_TRUE(ra);                     // still exists ...
    EXPECT_FALSE(a->activeSelf());       // ... but deactivated at once
    EXPECT_EQ(parent->childCount(), 2);  // and still counted
    scene.Tick(0.01f);
    EXPECT_FALSE(ra);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(parent->GetChild(0)->name(), "b");
}

TEST(Destruction, HooksRunInOrderAndOnlyForAwokenComponents) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    Node* n = scene.root()->CreateChild();
    n->AddComponent<Probe>(&log, "live");
    Node* sleeping = n->CreateChild();
    sleeping->SetActive(false);
    sleeping->AddComponent<Probe>(&log, "never");
    scene.Tick(0.01f);
    Node::DestroyImmediate(n);
    std::vector<std::string> want = {"live:awake",  "live:enable",  "live:start",
                                     "live:update", "live:disable", "live:destroy"};
    EXPECT_EQ(log, want);
}

TEST(Walk, SurvivesDestructionOfLaterAndEarlierEntriesDuringTheTick) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    Node* a = scene.root()->CreateChild("a");
    Node* b = scene.root()->CreateChild("b");
    Node* c = scene.root()->CreateChild("c");
    auto* pa = a->AddComponent<Probe>(&log, "a");
    b->AddComponent<Probe>(&log, "b");
    auto* pc = c->AddComponent<Probe>(&log, "c");
    Ref<Node> rb(b), rc(c);
    // b destroys c (later in the walk) at once, then itself.
    b->GetComponent<Probe>()->onUpdate = [&](Probe&) {
        Node::DestroyImmediate(rc.get());
        Node::DestroyImmediate(rb.get());
    };
    log.clear();
    scene.Tick(0.01f);
    EXPECT_EQ(pa->updates, 1);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rb);
    std::vector<std::string> want = {"a:start",   "a:update",  "b:start",   "b:update",
                                     "c:disable", "c:destroy", "b:disable", "b:destroy"};
    EXPECT_EQ(log, want);
    (void)pc;
}

TEST(Walk, ObjectsCreatedMidTickStartNextFrame) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    Node* spawner = scene.root()->CreateChild("spawner");
    auto* p = spawner->AddComponent<Probe>(&log, "spawner");
    p->onUpdate = [&](Probe& self) {
        if (self.updates == 1) scene.root()->CreateChild("late")->AddComponent<Probe>(&log, "late");
    };
    log.clear();
    scene.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"spawner:start", "spawner:update", "late:awake",
                                             "late:enable"}));
    log.clear();
    scene.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"spawner:update", "late:start", "late:update"}));
}

TEST(Walk, TicksInTreeOrderAndSkipsInactiveAndDisabled) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    Node* a = scene.root()->CreateChild("a");
    a->AddComponent<Probe>(&log, "a");
    a->CreateChild("a1")->AddComponent<Probe>(&log, "a1");
    Node* off = scene.root()->CreateChild("off");
    off->AddComponent<Probe>(&log, "off");
    off->SetActive(false);
    auto* disabled = scene.root()->CreateChild("d")->AddComponent<Probe>(&log, "d");
    disabled->enabled(false);
    scene.root()->CreateChild("b")->AddComponent<Probe>(&log, "b");
    log.clear();
    scene.Tick(0.01f);
    scene.Tick(0.01f);
    std::vector<std::string> updates;
    for (auto& l : log)
        if (l.ends_with(":update")) updates.push_back(l);
    EXPECT_EQ(updates, (std::vector<std::string>{"a:update", "a1:update", "b:update", "a:update",
                                                 "a1:update", "b:update"}));
}

TEST(Lifecycle, InactiveTemplateWakesOnlyWhenActivated) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    Node* t = scene.root()->CreateChild("template");
    t->SetActive(false);
    t->AddComponent<Probe>(&log, "t");
    EXPECT_TRUE(log.empty());
    t->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"t:awake", "t:enable"}));
    t->SetActive(false);
    t->SetActive(true);
    EXPECT_EQ(log.back(), "t:enable");
    EXPECT_EQ(std::count(log.begin(), log.end(), "t:awake"), 1);
}

TEST(Clock, CountsSimulatedTimeAndFrames) {
    Scene scene;
    for (int i = 0; i < 120; ++i)
        scene.Tick(1.f / 120);
    EXPECT_NEAR(scene.time(), 1.0, 1e-4);
    EXPECT_EQ(scene.frameCount(), 120);
    EXPECT_EQ(scene.targetFrameRate, 120);
}

namespace {
// Ticks nothing, but wants its first-frame hook.
class StartOnly : public Component {
    INKBLADE_COMPONENT(StartOnly)
  public:
    int starts = 0;

  protected:
    void Start() override { ++starts; }
};
}  // namespace

TEST(Walk, ComponentsWithoutUpdateStillStartOnce) {
    Scene scene;
    auto* s = scene.root()->CreateChild("s")->AddComponent<StartOnly>();
    for (int i = 0; i < 3; ++i)
        scene.Tick(0.01f);
    EXPECT_EQ(s->starts, 1);
}

// The walk's list is kept between frames; every change that lets a component in, or frees one,
// must be seen on the very next frame.
TEST(Walk, KeptListSeesEveryChangeOfMembership) {
    struct Case {
        const char* name;
        std::function<Probe*(Scene&)> setUp;  // a probe that does not tick yet
        std::function<void(Probe*)> change;   // after which it must
    };
    std::unique_ptr<Node> loose;
    const std::vector<Case> cases = {
        {"enabled",
         [](Scene& s) {
             auto* p = s.root()->CreateChild("n")->AddComponent<Probe>();
             p->enabled(false);
             return p;
         },
         [](Probe* p) { p->enabled(true); }},
        {"parent activated",
         [](Scene& s) {
             Node* parent = s.root()->CreateChild("parent");
             parent->SetActive(false);
             return parent->CreateChild("n")->AddComponent<Probe>();
         },
         [](Probe* p) { p->node()->parent()->SetActive(true); }},
        {"moved out of an inactive branch",
         [](Scene& s) {
             Node* off = s.root()->CreateChild("off");
             off->SetActive(false);
             return off->CreateChild("n")->AddComponent<Probe>();
         },
         [](Probe* p) { p->node()->SetParent(p->node()->root()); }},
        {"node attached",
         [&loose](Scene&) {
             loose = Node::New("loose");
             return loose->AddComponent<Probe>();
         },
         [&loose](Probe*) { Scene::Current().root()->AddChild(std::move(loose)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.root()->CreateChild("bystander")->AddComponent<Probe>();  // the list is not empty
        Probe* p = c.setUp(scene);
        scene.Tick(0.01f);
        scene.Tick(0.01f);
        EXPECT_EQ(p->updates, 0);
        c.change(p);
        scene.Tick(0.01f);
        EXPECT_EQ(p->updates, 1);
    }
}

TEST(Walk, KeptListNeverReachesAComponentFreedBetweenFrames) {
    Scene scene;
    Node* a = scene.root()->CreateChild("a");
    auto* gone = a->AddComponent<Probe>();
    auto* stays = scene.root()->CreateChild("b")->AddComponent<Probe>();
    scene.Tick(0.01f);
    Component::DestroyImmediate(gone);  // freed at the end of the next frame
    scene.Tick(0.01f);
    Node::DestroyImmediate(a);
    scene.Tick(0.01f);  // sanitizers catch a touch of freed memory here
    EXPECT_EQ(stays->updates, 3);
}

// The walk is collected only where the tree changed; every other subtree hands over what it
// collected before. After any run of changes (nodes made, moved, re-sorted, switched off,
// destroyed at once or at the frame's end, detached and brought back, components switched and
// started), what the kept parts make up is what a walk of the whole tree finds.
TEST(Walk, CollectingOnlyTheChangedPartsFindsWhatAWholeWalkFinds) {
    Scene scene;
    std::mt19937 rng(20261225);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    std::vector<Ref<Node>> nodes{Ref<Node>(scene.root())};
    std::vector<std::unique_ptr<Node>> loose;
    auto any = [&]() -> Node* {
        for (int tries = 0; tries < 8; ++tries)
            if (Node* n = nodes[static_cast<size_t>(pick(static_cast<int>(nodes.size())))].get();
                n && n->scene() == &scene)  // a detached tree waits untouched to come back
                return n;
        return scene.root();
    };
    for (int step = 0; step < 1500; ++step) {
        Node* n = any();
        switch (pick(11)) {
            case 0:
            case 1: {
                Node* child = n->CreateChild("n");
                if (pick(3) == 0)
                    child->AddComponent<StartOnly>();
                else
                    child->AddComponent<Probe>();
                nodes.emplace_back(child);
                break;
            }
            case 2:
                if (n != scene.root()) n->SetActive(!n->activeSelf());
                break;
            case 3:
                if (!n->components().empty()) {
                    Component* c = n->components()[0].get();
                    if (auto* p = dynamic_cast<Probe*>(c); p && pick(2) == 0)
                        p->Rest(pick(2) == 0);
                    else
                        c->enabled(!c->enabled());
                }
                break;
            case 4:
                if (n->childCount() > 1) n->GetChild(pick(n->childCount()))->SetAsFirstSibling();
                break;
            case 5:
                if (n->childCount() > 1) {
                    std::vector<Node*> order;
                    for (int i = n->childCount() - 1; i >= 0; --i)
                        order.push_back(n->GetChild(i));
                    n->SetChildOrder(order);
                }
                break;
            case 6:
                if (Node* to = any(); n != scene.root() && !to->IsChildOf(n)) n->SetParent(to);
                break;
            case 7:
                if (n != scene.root()) Node::DestroyImmediate(n);
                break;
            case 8:
                if (n != scene.root()) Node::Destroy(n);
                break;
            case 9:
                if (n != scene.root() && pick(2) == 0) {
                    loose.push_back(n->Detach());
                } else if (!loose.empty()) {
                    n->AddChild(std::move(loose.back()));
                    loose.pop_back();
                }
                break;
            default:
                n->AddComponent<Probe>();
                break;
        }
        if (pick(3) == 0) scene.Tick(0.01f);
        // A change of membership makes the next walk collect again; the node made and dropped
        // marks only the root, so everything else comes from what was kept.
        Node::DestroyImmediate(scene.root()->CreateChild("bump"));
        ASSERT_EQ(scene.CollectWalk(), scene.FreshWalk()) << "after step " << step;
    }
}

// An idle component is left out of the walk while staying enabled, and is back in the next
// frame it is woken for (the same frame when woken before the walk, as input is).
TEST(Walk, AnIdleComponentSkipsFramesUntilWoken) {
    Scene scene;
    auto* p = scene.root()->CreateChild("n")->AddComponent<Probe>();
    scene.Tick(0.01f);
    p->Rest(true);
    scene.Tick(0.01f);
    scene.Tick(0.01f);
    EXPECT_EQ(p->updates, 1);
    EXPECT_TRUE(p->enabled());
    scene.beforeUpdate.Add([p](float) { p->Rest(false); });
    scene.Tick(0.01f);
    EXPECT_EQ(p->updates, 2);
}

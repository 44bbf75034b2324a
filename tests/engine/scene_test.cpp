// Scenes own their objects: destruction, the clock and the random source of one scene never
// reach another, and scenes may be deleted in any order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

// Draws from the static random API each frame, as game code does.
class Drawer : public Component {
    INKBLADE_COMPONENT(Drawer)
  public:
    std::vector<int32_t> draws;

  protected:
    void Update(float) override { draws.push_back(Random::Range(0, 1000000)); }
};

// Destroys a node of whichever scene when it is itself destroyed.
class DestroysOnDestroy : public Component {
    INKBLADE_COMPONENT(DestroysOnDestroy)
  public:
    Ref<Node> other;

  protected:
    void OnDestroy() override {
        if (other) Node::Destroy(other.get());
    }
};

}  // namespace

TEST(SceneOwnership, DestroyWaitsForTheFrameOfTheNodesOwnScene) {
    auto older = std::make_unique<Scene>();
    auto newer = std::make_unique<Scene>();  // current from here on
    Ref<Node> a(older->root()->CreateChild("a"));
    Ref<Node> b(newer->root()->CreateChild("b"));
    EXPECT_EQ(a->scene(), older.get());
    EXPECT_EQ(b->scene(), newer.get());

    Node::Destroy(a.get());
    Node::Destroy(b.get());
    EXPECT_FALSE(a->activeSelf());
    newer->Tick(0.01f);  // the other scene's frame leaves `a` alone
    EXPECT_TRUE(a);
    EXPECT_EQ(older->root()->childCount(), 1);
    EXPECT_FALSE(b);
    older->Tick(0.01f);
    EXPECT_FALSE(a);
    EXPECT_EQ(older->root()->childCount(), 0);
}

TEST(SceneOwnership, ANodeMovedToAnotherSceneIsDestroyedThere) {
    Scene first;
    Scene second;
    Node* n = first.root()->CreateChild("n");
    Node* child = n->CreateChild("child");
    n->SetParent(second.root());
    EXPECT_EQ(child->scene(), &second);
    Ref<Node> handle(child);
    Node::Destroy(child);
    first.Tick(0.01f);
    EXPECT_TRUE(handle);
    second.Tick(0.01f);
    EXPECT_FALSE(handle);

    // Detached, a tree is in no scene; attached again, it takes the new parent's.
    std::unique_ptr<Node> loose = n->Detach();
    EXPECT_EQ(loose->scene(), nullptr);
    Node* back = first.root()->AddChild(std::move(loose));
    EXPECT_EQ(back->scene(), &first);
}

TEST(SceneOwnership, ADetachedTreeDestroysAtOnceAndFreesItsDeadWithItsRoot) {
    Scene scene;
    auto loose = Node::New("loose");
    Ref<Node> child(loose->CreateChild("child"));
    Ref<Node> grandchild(child->CreateChild("grandchild"));
    Node::Destroy(grandchild.get());  // no frame to wait for
    EXPECT_FALSE(grandchild);
    Node::DestroyImmediate(child.get());
    EXPECT_FALSE(child);
    EXPECT_EQ(loose->childCount(), 0);
    // Attached, what died while it was detached is freed at the end of the scene's frame.
    Node* attached = scene.root()->AddChild(std::move(loose));
    scene.Tick(0.01f);
    EXPECT_EQ(attached->childCount(), 0);
    auto another = Node::New("another");
    another->CreateChild("gone")->AddComponent<Drawer>();
    Node::DestroyImmediate(another->GetChild(0));
    another.reset();  // frees its dead with it (ASan watches)
}

TEST(SceneOwnership, ScenesMayBeDeletedInEitherOrder) {
    for (bool olderFirst : {true, false}) {
        SCOPED_TRACE(olderFirst ? "older first" : "newer first");
        auto older = std::make_unique<Scene>();
        auto newer = std::make_unique<Scene>();
        Node* a = older->root()->CreateChild("a");
        Node* b = newer->root()->CreateChild("b");
        // Each one's teardown reaches into the other while the other is still alive.
        a->AddComponent<DestroysOnDestroy>()->other = b->CreateChild("b-child");
        b->AddComponent<DestroysOnDestroy>()->other = a->CreateChild("a-child");
        Node::Destroy(a);
        Node::Destroy(b);
        if (olderFirst) {
            older.reset();
            EXPECT_EQ(&Scene::Current(), newer.get());
            newer->Tick(0.01f);
            newer.reset();
        } else {
            newer.reset();
            EXPECT_EQ(&Scene::Current(), older.get());
            older->Tick(0.01f);
            older.reset();
        }
        // Whatever is current now is a live scene.
        Scene::Current().Tick(0.01f);
        Node::Destroy(Scene::Current().root()->CreateChild("after"));
        Scene::Current().RunEndOfFrame();
    }
}

TEST(SceneOwnership, TickMakesItsSceneCurrentAndPutsThePreviousBack) {
    Scene older;
    Scene newer;
    struct SeesScene : Component {
        INKBLADE_COMPONENT(SeesScene)
      public:
        Scene* seen = nullptr;

      protected:
        void Update(float) override { seen = &Scene::Current(); }
    };
    auto* probe = older.root()->CreateChild("p")->AddComponent<SeesScene>();
    older.Tick(0.25f);
    EXPECT_EQ(probe->seen, &older);
    EXPECT_EQ(&Scene::Current(), &newer);
    EXPECT_EQ(older.time(), 0.25f);
    EXPECT_EQ(newer.time(), 0.f);
}

TEST(SceneOwnership, SeededScenesTickedInterleavedDrawWhatEachDrawsAlone) {
    auto run = [](Scene& s) { return s.root()->CreateChild("d")->AddComponent<Drawer>(); };
    std::vector<int32_t> alone;
    {
        Scene solo;
        solo.random().InitState(7);
        Drawer* d = run(solo);
        for (int i = 0; i < 20; ++i)
            solo.Tick(0.01f);
        alone = d->draws;
    }
    Scene one, two;
    one.random().InitState(7);
    two.random().InitState(7);
    Drawer* d1 = run(one);
    Drawer* d2 = run(two);
    for (int i = 0; i < 20; ++i) {
        one.Tick(0.01f);
        Random::Range(0, 10);  // a draw between frames goes to the current scene (two)
        two.Tick(0.01f);
        two.Tick(0.01f);
    }
    EXPECT_EQ(d1->draws, alone);
    EXPECT_NE(d2->draws, alone);  // it lost the draws made between its frames
    Scene three;
    three.random().InitState(7);
    Drawer* d3 = run(three);
    for (int i = 0; i < 20; ++i) {
        three.Tick(0.01f);
        one.Tick(0.01f);
    }
    EXPECT_EQ(d3->draws, alone);
}

TEST(SceneOwnership, PerSceneStateIsOnePerTypeAndScene) {
    struct Counter {
        int value = 0;
    };
    Scene a, b;
    a.State<Counter>().value = 3;
    EXPECT_EQ(a.State<Counter>().value, 3);
    EXPECT_EQ(b.State<Counter>().value, 0);
    EXPECT_EQ(&a.State<Counter>(), &a.State<Counter>());
}

TEST(Random, SeededNumbersKeepTheirMapping) {
    // Pinned: a seeded run draws these on every build and standard library.
    RandomSource r(7);
    std::vector<int32_t> ints;
    for (int i = 0; i < 4; ++i)
        ints.push_back(r.Range(0, 1000));
    EXPECT_EQ(ints, (std::vector<int32_t>{238, 305, 167, 883}));
    EXPECT_FLOAT_EQ(r.Range(-1.f, 1.f), -0.974606991f);
    EXPECT_FLOAT_EQ(r.Range(-1.f, 1.f), -0.824158311f);
}

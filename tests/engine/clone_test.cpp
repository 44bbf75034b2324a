// Cloning templates: the copy is independent and its inner references point at the copy.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/clone.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {
class Holder : public Component {
    INKBLADE_COMPONENT(Holder)
  public:
    Ref<Node> target;               // a node inside or outside the subtree
    Ref<Holder> sibling;            // another component
    std::vector<Ref<Node>> many;    // references inside containers
    std::function<Node*()> lookup;  // copied on purpose: a reference captured by a callback
    Callback<void()> onHit;         // bound for this component: not copied
    Event<> changed;                // its listeners neither
    int value = 0;
    int hits = 0;
    int awakes = 0;

  protected:
    void Awake() override { ++awakes; }
};
}  // namespace

TEST(Clone, InnerReferencesPointAtTheCopyOuterOnesStay) {
    Scene scene;
    Node* outside = scene.root()->CreateChild("outside");
    Node* tmpl = scene.root()->CreateChild("template");
    tmpl->SetActive(false);
    Node* inner = tmpl->CreateChild("inner");
    auto* h = tmpl->AddComponent<Holder>();
    auto* hi = inner->AddComponent<Holder>();
    h->target = inner;
    h->sibling = hi;
    h->many = {Ref<Node>(inner), Ref<Node>(outside), Ref<Node>(tmpl)};
    Ref<Node> captured(inner);
    h->lookup = [captured] { return captured.get(); };
    h->value = 7;
    hi->target = outside;

    Node* copy = Clone::Instantiate(*tmpl, scene.root());
    copy->SetActive(true);
    auto* ch = copy->GetComponent<Holder>();
    Node* copyInner = copy->Find("inner");
    ASSERT_NE(ch, nullptr);
    ASSERT_NE(copyInner, nullptr);
    EXPECT_NE(copyInner, inner);
    EXPECT_EQ(ch->target.get(), copyInner);
    EXPECT_EQ(ch->sibling.get(), copyInner->GetComponent<Holder>());
    EXPECT_EQ(ch->many[0].get(), copyInner);
    EXPECT_EQ(ch->many[1].get(), outside);
    EXPECT_EQ(ch->many[2].get(), copy);
    // A std::function copied on purpose takes its captured handles along, remapped like any.
    EXPECT_EQ(ch->lookup(), copyInner);
    EXPECT_EQ(copyInner->GetComponent<Holder>()->target.get(), outside);
    EXPECT_EQ(ch->value, 7);

    // The template is untouched and still inactive; editing the copy leaves it alone.
    EXPECT_FALSE(tmpl->activeSelf());
    EXPECT_EQ(h->target.get(), inner);
    EXPECT_EQ(h->awakes, 0);
    EXPECT_EQ(ch->awakes, 1);
    ch->value = 9;
    EXPECT_EQ(h->value, 7);
    Node::DestroyImmediate(copy);
    EXPECT_EQ(h->lookup(), inner);
}

TEST(Clone, CopiesLayoutActiveFlagsAndOrder) {
    Scene scene;
    Node* tmpl = scene.root()->CreateChild("t");
    tmpl->sizeDelta = {30, 40};
    tmpl->anchoredPosition = {5, 6};
    tmpl->pivot = {0, 1};
    tmpl->CreateChild("one");
    tmpl->CreateChild("two")->SetActive(false);
    Node* container = scene.root()->CreateChild("c");
    Node* copy = Clone::Instantiate(*tmpl, container);
    EXPECT_EQ(copy->parent(), container);
    EXPECT_EQ(copy->sizeDelta, (Vec2{30, 40}));
    EXPECT_EQ(copy->pivot, (Vec2{0, 1}));
    ASSERT_EQ(copy->childCount(), 2);
    EXPECT_EQ(copy->GetChild(0)->name(), "one");
    EXPECT_FALSE(copy->GetChild(1)->activeSelf());
    EXPECT_TRUE(copy->activeInHierarchy());
}

TEST(Clone, ACopysCallbacksNeverReachTheOriginal) {
    Scene scene;
    Node* live = scene.root()->CreateChild("live");
    auto* h = live->AddComponent<Holder>();
    h->onHit = [h] { ++h->hits; };  // captures the original, as a bound `this` would
    h->changed.Add([h] { ++h->hits; });
    Node* copy = Clone::Instantiate(*live, scene.root());
    auto* ch = copy->GetComponent<Holder>();
    EXPECT_FALSE(ch->onHit);
    EXPECT_TRUE(ch->changed.empty());
    ch->onHit();  // empty: nothing runs
    EXPECT_EQ(h->hits, 0);
    h->onHit();
    EXPECT_EQ(h->hits, 1);

    // Outside a clone it copies like a std::function; handed on empty, it does nothing.
    Callback<void()> kept = h->onHit;
    kept();
    EXPECT_EQ(h->hits, 2);
    std::function<void()> handedOn = std::move(ch->onHit);
    handedOn();
    EXPECT_EQ(h->hits, 2);
}

// The frame walk over a large tree: 10,000 nodes, each with a ticking component.
#include <benchmark/benchmark.h>

#include "engine/core/clone.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {
class Spinner : public Component {
    INKBLADE_COMPONENT(Spinner)
  public:
    float angle = 0;

  protected:
    // The angle grows by 90 a second and is not wrapped: a dt of 1/120 adds 0.75. Writing it to
    // the node makes each update change a transform.
    void Update(float dt) override {
        angle += dt * 90;
        node()->localEulerAngles.z = angle;
    }
};

void BuildTree(Scene& scene, int count) {
    // 100 groups of 99 leaves: roughly the shape of a battle (containers of many roles).
    Node* group = nullptr;
    for (int i = 0; i < count; ++i) {
        // Index 0 starts a group, so the pointer is set before the first leaf needs it. Groups
        // count towards the total: 250 gives three groups and 247 leaves.
        if (i % 100 == 0) group = scene.root()->CreateChild("group");
        Node* n = (i % 100 == 0) ? group : group->CreateChild("leaf");
        n->AddComponent<Spinner>();
    }
}
}  // namespace

static void BM_TickTree(benchmark::State& state) {
    Scene scene;
    BuildTree(scene, static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.Tick(1.f / 120);
    // Counts nodes, not frames, so the rate compares across tree sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickTree)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_CloneTemplate(benchmark::State& state) {
    Scene scene;
    Node* tmpl = scene.root()->CreateChild("template");
    tmpl->SetActive(false);
    for (int i = 0; i < 12; ++i)
        tmpl->CreateChild("part")->AddComponent<Spinner>();
    Node* container = scene.root()->CreateChild("container");
    for (auto _ : state) {
        Node* copy = Clone::Instantiate(*tmpl, container);
        // Destroyed inside the timed loop, so the container doesn't fill with copies and the time
        // covers both making and destroying one.
        Node::DestroyImmediate(copy);
        scene.RunEndOfFrame();
    }
}
BENCHMARK(BM_CloneTemplate)->Unit(benchmark::kMicrosecond);

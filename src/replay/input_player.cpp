/*
 * Walks once through the recorded inputs with the cursor next_, which BeforeTick and the anchors
 * move on through Play. Each call names a frame and a slot, and Play hands over what the cursor
 * holds for them, as a steer to the map or a click on a button. A callback after each update
 * checks the state hash once in 120 frames. Matched and Verdict read the counters these leave, so
 * they tell the outcome once the run is over.
 */
#include "replay/input_player.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/selectable_button.h"
#include "map/map_controller.h"
#include "replay/node_path.h"

namespace replay {

namespace {
// Must equal the recorder's figure, since the n-th hash is compared at frame n * 120.
constexpr int64_t kFramesPerSecond = 120;

// Stands in the walk where an input source stood in the recorded run.
class ReplayAnchor : public BaseNode {
    INKBLADE_COMPONENT(ReplayAnchor)
  public:
    InputPlayer* player = nullptr;
    int slot = 0;

  protected:
    void Update(float) override {
        engine::Scene* s = node()->scene();
        if (player && s) player->Play(*s, s->frameCount(), slot);
    }
};

void AddAnchor(engine::Node& node, InputPlayer* player, int slot) {
    auto* a = node.AddComponent<ReplayAnchor>();
    a->player = player;
    a->slot = slot;
}
}  // namespace

void InputPlayer::Attach(engine::Scene& scene, engine::Node& shellRoot, MapController& map) {
    map_ = engine::Ref<MapController>(&map);
    AddAnchor(shellRoot, this, 1);
    AddAnchor(*map.node(), this, 2);
    AddAnchor(*shellRoot.CreateChild("ReplayInput"), this, 3);
    // The callback and the anchors hold a bare pointer to this player, so it must stay in place
    // and alive while the scene ticks.
    scene.afterUpdate.Add([this, &scene](float) {
        const int64_t frame = scene.frameCount();
        if (!map_ || frame % kFramesPerSecond != 0) return;
        const size_t second = static_cast<size_t>(frame / kFramesPerSecond);
        // Frame 240 is second 2 and reads hashes[1]; seconds past the recording's end are not
        // compared.
        if (second > recording_.hashes.size()) return;
        ++compared_;
        const uint64_t h = map_->StateHash();
        if (divergedAt_ == 0 && h != recording_.hashes[second - 1]) {
            divergedAt_ = static_cast<int64_t>(second);
            hashThen_ = h;
        }
    });
}

void InputPlayer::BeforeTick(engine::Scene& scene) {
    // The counter still shows the frame before, so the frame about to run is one more, as
    // MomentNow counts it.
    Play(scene, scene.frameCount() + 1, 0);
}

// The cursor does not go back, so inputs must stand in order of frame and slot. With the cursor on
// frame 50, slot 1, a call for frame 50, slot 2 counts that input as missed, while a call for
// frame 49 leaves it waiting.
void InputPlayer::Play(engine::Scene& scene, int64_t frame, int slot) {
    const auto& inputs = recording_.inputs;
    // An input whose place was never reached this frame (its anchor stood in a hidden subtree)
    // cannot be handed over any more.
    while (next_ < inputs.size() && (inputs[next_].frame < frame ||
                                     (inputs[next_].frame == frame && inputs[next_].slot < slot))) {
        engine::Log::Warning(fmt::format("replay: frame {}: an input at slot {} was not reached",
                                         inputs[next_].frame, inputs[next_].slot));
        ++missed_;
        ++next_;
    }
    for (; next_ < inputs.size() && inputs[next_].frame == frame && inputs[next_].slot == slot;
         ++next_) {
        const Input& in = inputs[next_];
        if (in.kind == Input::Kind::Steer) {
            if (map_) map_->SetPlayerRoleMove(in.direction);
            continue;
        }
        engine::Node* n = FindByPath(*scene.root(), in.path);
        SelectableButton* button = n ? n->GetComponent<SelectableButton>() : nullptr;
        if (!button) {
            engine::Log::Warning(
                fmt::format("replay: frame {}: no button at {}", in.frame, in.path));
            ++missed_;
            continue;
        }
        button->Click();
    }
}

bool InputPlayer::Matched() const {
    return divergedAt_ == 0 && missed_ == 0 && next_ == recording_.inputs.size() &&
           compared_ == recording_.hashes.size();
}

std::string InputPlayer::Verdict() const {
    if (divergedAt_ > 0)
        return fmt::format(
            "replay: went another way at second {}: battle state hash {:016x}, recorded {:016x}",
            divergedAt_, hashThen_, recording_.hashes[static_cast<size_t>(divergedAt_ - 1)]);
    // Inputs passed over and inputs still ahead of the cursor both count: of 10, with next_ at 8
    // and 1 missed, 3 were not handed over.
    if (missed_ > 0 || next_ != recording_.inputs.size())
        return fmt::format("replay: {} of {} inputs could not be handed over",
                           missed_ + (recording_.inputs.size() - next_), recording_.inputs.size());
    if (compared_ != recording_.hashes.size())
        return fmt::format("replay: ended after {} of the {} recorded seconds", compared_,
                           recording_.hashes.size());
    return fmt::format(
        "replay: {} frames, {} inputs, the battle state hash as recorded at each of "
        "{} seconds",
        recording_.frames, recording_.inputs.size(), compared_);
}

}  // namespace replay

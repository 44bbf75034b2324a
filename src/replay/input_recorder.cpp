/*
 * Builds up one Recording through callbacks. The constructor fills in the start, Attach hooks the
 * map's steering, the scene's button taps and the end of each update, and from then on these
 * events extend the recording. Inputs are appended in order of arrival, the order in which
 * playback consumes them.
 */
#include "replay/input_recorder.h"

#include <utility>

#include "data/save_controller.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "kit/widgets/button_tap.h"
#include "kit/widgets/selectable_button.h"
#include "map/map_controller.h"
#include "replay/input_slot.h"
#include "replay/node_path.h"

namespace replay {

namespace {
constexpr int64_t kFramesPerSecond = 120;
}

InputRecorder::InputRecorder(uint64_t seed, std::string scene, uint64_t content) {
    recording_.seed = seed;
    recording_.content = content;
    recording_.scene = std::move(scene);
    // The stored settings a battle reads; those absent keep their defaults in the replay too.
    for (const std::string* key :
         {&SaveController::key_playerGender, &SaveController::key_mapViewAdaptive,
          &SaveController::key_mapViewSize, &SaveController::key_clickAvatarCheckDetail,
          &SaveController::key_enterGame_Meet_TooManyEnemy_Probabily,
          &SaveController::key_levelReduceTeaching})
        if (engine::Prefs::HasKey(*key))
            recording_.prefs.emplace_back(*key, engine::Prefs::GetInt(*key));
}

// The callbacks capture this and the scene, so the recorder must neither move nor go away while
// they can still be called.
void InputRecorder::Attach(engine::Scene& scene, MapController& map) {
    map_ = engine::Ref<MapController>(&map);
    map.steeringTap = [this, &scene](engine::Vec2 direction) {
        if (!map_) return;
        // Taken at the moment of the tap, since the slot depends on which component is ticking
        // now.
        const InputMoment at = MomentNow(scene, *map_);
        Input in;
        in.kind = Input::Kind::Steer;
        in.frame = at.frame;
        in.slot = at.slot;
        in.direction = direction;
        recording_.inputs.push_back(std::move(in));
    };
    scene.State<ButtonTap>().heard = [this, &scene](SelectableButton& button) {
        if (!map_ || !button.node()) return;
        const InputMoment at = MomentNow(scene, *map_);
        Input in;
        in.kind = Input::Kind::Click;
        in.frame = at.frame;
        in.slot = at.slot;
        in.path = NodePath(*button.node());
        recording_.inputs.push_back(std::move(in));
    };
    scene.afterUpdate.Add([this, &scene](float) {
        // Overwritten after each update, so it ends as the number of the last frame.
        recording_.frames = scene.frameCount();
        if (map_ && scene.frameCount() % kFramesPerSecond == 0)
            recording_.hashes.push_back(map_->StateHash());
    });
}

}  // namespace replay

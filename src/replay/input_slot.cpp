#include "replay/input_slot.h"

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "map/map_controller.h"

namespace replay {

InputMoment MomentNow(const engine::Scene& scene, const MapController& map) {
    // Between frames (the platform's events) the input belongs to the frame about to run.
    InputMoment m;
    m.frame = scene.inFrame() ? scene.frameCount() : scene.frameCount() + 1;
    const engine::Component* c = scene.ticking();
    if (!c)
        m.slot = 0;
    else if (c->node() == map.node())
        m.slot = 2;
    else
        m.slot = map.steppedInSceneFrame() == scene.frameCount() ? 3 : 1;
    return m;
}

}  // namespace replay

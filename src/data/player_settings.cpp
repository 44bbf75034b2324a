/*
 * Holds one settings object and one change event per scene, and turns volumes and text sizes into
 * factors. Apply stores the new settings before it raises the event, so a listener that reads them
 * through Of sees the new values.
 */
#include "data/player_settings.h"

#include "engine/core/scene.h"

float PlayerSettings::TextScale(Text_Size size) {
    switch (size) {
        case Text_Size::Large:
            return 1.25f;
        case Text_Size::Larger:
            return 1.5f;
        default:
            return 1.f;
    }
}

float PlayerSettings::MusicGain() const {
    // The cast prevents a whole-number division: a volume of 70 gives 0.7, not 0.
    return bMute ? 0.f : static_cast<float>(musicVolume) / kVolumeMax;
}

float PlayerSettings::EffectsGain() const {
    return bMute ? 0.f : static_cast<float>(effectsVolume) / kVolumeMax;
}

namespace {
struct InForce {
    PlayerSettings settings;
    engine::Event<> changed;
};
}  // namespace

const PlayerSettings& PlayerSettings::Of(engine::Scene& scene) {
    return scene.State<InForce>().settings;
}

const PlayerSettings& PlayerSettings::Current() {
    return Of(engine::Scene::Current());
}

void PlayerSettings::Apply(engine::Scene& scene, const PlayerSettings& settings) {
    InForce& s = scene.State<InForce>();
    s.settings = settings;
    s.changed.Invoke();
}

engine::Event<>& PlayerSettings::Changed(engine::Scene& scene) {
    return scene.State<InForce>().changed;
}

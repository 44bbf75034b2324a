#pragma once
// The animation speed groups of one scene, kept in its per-scene state: a second battle in the
// process, or the next test, starts at normal speed whatever the first one set.
#include <cstdint>
#include <vector>

#include "engine/core/scene.h"
#include "kit/tools/cd_records.h"

struct AnimSpeeds {
    float universalSpeedRate = 1;
    // Group number and speed, for BaseAnimation (an entry replaces the universal rate).
    std::vector<CD_Int_Float> animGroupSpeeds;
    // AnimStateCTR's own list (an unset group plays at 1).
    std::vector<CD_Int_Float> stateCtrGroupSpeeds;

    // The scene's speeds; the current scene's for a component not in a scene.
    static AnimSpeeds& Of(engine::Scene* scene) {
        return (scene ? *scene : engine::Scene::Current()).State<AnimSpeeds>();
    }

    static const CD_Int_Float* Find(const std::vector<CD_Int_Float>& list, int32_t group) {
        for (const auto& e : list)
            if (e.intValue == group) return &e;
        return nullptr;
    }
    static void Set(std::vector<CD_Int_Float>& list, int32_t group, float speed) {
        for (auto& e : list)
            if (e.intValue == group) {
                e.floatValue = speed;
                return;
            }
        list.emplace_back(group, speed);
    }
    static void Reset(std::vector<CD_Int_Float>& list, int32_t group) {
        std::erase_if(list, [group](const CD_Int_Float& e) { return e.intValue == group; });
    }
};

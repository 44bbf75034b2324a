#include "scene/picture_warm_up.h"

#include <set>
#include <string>
#include <vector>

#include "data/text_asset_role.h"
#include "engine/render/sprite_registry.h"

namespace {
// What each first screen shows, biggest first (one missing here is painted when first drawn).
std::vector<std::string> FirstScreen(const std::string& startScene) {
    if (startScene == "prepare")
        return {"card/hero_male", "card/hero_female", "ui/paper",
                "ui/button_seal", "ui/button_ink",    "ui/panel"};
    if (startScene == "battle" || startScene == "skills")
        return {"ui/fog",          "ui/paper",         "avatar/hero_male",  "avatar/hero_female",
                "frame/ring",      "ui/joystick_base", "ui/joystick_knob",  "ui/shadow",
                "ui/hero_mark",    "frame/rim",        "ui/attack_area",    "ui/health_bar",
                "ui/health_track", "ui/money",         "ground/tuft",       "ground/pebbles",
                "ground/moss",     "shadow/scenery",   "npc/merchant_arrow"};
    return {"title/art", "ui/paper", "ui/button_seal"};
}
}  // namespace

void WarmUpPictures(const std::string& startScene) {
    std::vector<std::string> names = FirstScreen(startScene);
    const std::set<std::string> first(names.begin(), names.end());
    // The few sample characters only the gallery shows are left to be drawn when asked.
    for (const std::string& name : engine::SpriteRegistry::Names())
        if (!first.count(name) && !name.starts_with("avatar/") && !name.starts_with("card/"))
            names.push_back(name);
    engine::SpriteRegistry::WarmUp(std::move(names));
}

void WarmUpRolePictures() {
    TextAsset_Role* roles = TextAsset_Role::instance.get();
    std::vector<std::string> faces = {"avatar/hero_male", "avatar/hero_female", "card/hero_male",
                                      "card/hero_female"};
    std::vector<std::string> cards;
    std::set<std::string> queued(faces.begin(), faces.end());
    auto add = [&queued](std::vector<std::string>& to, const std::string& name) {
        if (!name.empty() && queued.insert(name).second) to.push_back(name);
    };
    // Enemies pop up within the first seconds of a battle, each face at first sight.
    if (roles)
        for (const auto& row : roles->itemList)
            if (row) {
                add(faces, row->avatarImage);
                add(cards, row->cardImage);
            }
    engine::SpriteRegistry::WarmUp(std::move(faces), true);
    engine::SpriteRegistry::WarmUp(std::move(cards));
}

#include "scene/picture_warm_up.h"

#include <set>
#include <string>
#include <vector>

#include "art/sprite_registry.h"
#include "data/text_asset_role.h"

void WarmUpPictures() {
    std::vector<std::string> names = {"card/hero_male", "card/hero_female", "avatar/hero_male",
                                      "avatar/hero_female"};
    std::set<std::string> queued(names.begin(), names.end());
    auto add = [&](const std::string& name) {
        if (!name.empty() && queued.insert(name).second) names.push_back(name);
    };
    // Enemies pop up within the first seconds of a battle, each face at first sight.
    if (TextAsset_Role* roles = TextAsset_Role::instance.get())
        for (const auto& row : roles->itemList)
            if (row) add(row->avatarImage);
    // The few sample characters only the gallery shows are left to be drawn when asked.
    for (const std::string& name : art::SpriteRegistry::Names())
        if (!name.starts_with("avatar/") && !name.starts_with("card/")) add(name);
    if (TextAsset_Role* roles = TextAsset_Role::instance.get())
        for (const auto& row : roles->itemList)
            if (row) add(row->cardImage);
    art::SpriteRegistry::WarmUp(std::move(names));
}

/*
 * Picks a sprite name and puts it on the Image of the card's own node. Both refresh methods end in
 * SetPicture, which logs and changes nothing if that node has no Image.
 */
#include "windows/player_card.h"

#include "data/resource_controller.h"
#include "data/save_controller.h"
#include "data/text_asset_role.h"
#include "engine/render/image.h"

void PlayerCard::SetPicture(const std::string& sprite) {
    auto* image = node()->GetComponent<engine::Image>();
    if (!image) {
        Log("PlayerCard: the card node '" + node()->name() + "' has no image");
        return;
    }
    image->sprite = sprite;
}

void PlayerCard::RefreshIcon() {
    ResourceController* res = ResourceController::instance.get();
    if (!res) {
        Log("PlayerCard: ResourceController is not initialised");
        return;
    }
    // Every stored gender other than Female gets the male picture.
    SetPicture(SaveController::GetGender() == SaveController::Player_Gender::Female
                   ? res->playerCard_female
                   : res->playerCard_male);
}

void PlayerCard::RefreshIcon_By_TextItemRole(bool bPlayer, const TextItem_Role* role) {
    // For the player the role is not read, so it may be null.
    if (bPlayer) {
        RefreshIcon();
        return;
    }
    if (!role) {
        Log("PlayerCard: no role to show");
        return;
    }
    SetPicture(role->CardImage());
}

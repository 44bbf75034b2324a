#pragma once
// A card picture of the hero (by the stored gender) or of a role of the table.
#include "kit/tools/base_node.h"

class TextItem_Role;

class PlayerCard : public BaseNode {
    INKBLADE_COMPONENT(PlayerCard)
  public:
    bool bPlayerCard = true;

    // The hero's card for the stored gender.
    void RefreshIcon();
    void RefreshIcon_By_TextItemRole(bool bPlayer, const TextItem_Role* role);

  protected:
    void OnEnable() override {
        if (bPlayerCard) RefreshIcon();
    }
    bool WantsUpdate() const override { return false; }

  private:
    void SetPicture(const std::string& sprite);
};

#include "scene/autoplay_windows.h"

#include "engine/core/node.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/base_button.h"
#include "kit/widgets/m_button.h"
#include "map/autoplay_bot.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "scene/autoplay_shop.h"
#include "windows/level_reduce_teaching_window.h"
#include "windows/role_window.h"
#include "windows/shop_window.h"
#include "windows/special_event_window.h"
#include "windows/window_controller.h"

void TapButton(BaseButton* button) {
    if (!button || !button->isActiveAndEnabled() || !button->interactable()) return;
    // What a tap that lands does: the click and its sound, through Click so a recording hears
    // it. The mis-tap guard of a window just opened holds a finger that was steering; the bot
    // looks before it taps.
    if (auto* m = dynamic_cast<MButton*>(button))
        m->Press();
    else
        button->Click();
}

namespace {
// Below this worth per 1000 silver an item is not worth the money.
constexpr float kWorthBuying = 0.02f;
// Restock only with this many fees in the purse, and once an opening.
constexpr int kRestockWithFees = 3;
constexpr int kMostTaps = 16;

class AutoplayWindowReader : public BaseNode {
    INKBLADE_COMPONENT(AutoplayWindowReader)
  protected:
    void Update(float) override {
        WindowController* w = WindowController::instance.get();
        if (!w) return;
        // Through the windows' buttons, as a finger would, so a recording hears every answer.
        if (w->levelReduceTeachingWindow && w->levelReduceTeachingWindow->isOpen())
            TapButton(w->levelReduceTeachingWindow->checkButton.get());
        if (w->roleWindow && w->roleWindow->isOpen() && !w->roleWindow->isEndGame())
            TapButton(w->roleWindow->closeButton.get());
        if (w->specialEventWindow && w->specialEventWindow->isOpen())
            TapButton(w->specialEventWindow->noChangeButton.get());
        ShopWindow* shop = w->shopWindow.get();
        if (shop && shop->isOpen()) {
            // A finger reaches the goods the frame after the shop is seen.
            if (!shopping_) {
                restocked_ = false;
                taps_ = 0;
                shopping_ = true;
            } else {
                Shop(*shop);
            }
        } else {
            shopping_ = false;
        }
    }

  private:
    void Shop(ShopWindow& shop) {
        MapController* map = shop.mapController.get();
        const AutoplayBot* bot =
            map && map->node() ? map->node()->GetComponent<AutoplayBot>() : nullptr;
        RoleAttribute* buyer = shop.Buyer();
        // A tap that does nothing must not keep the battle paused for ever.
        if (!bot || bot->careless || !buyer || ++taps_ > kMostTaps) {
            TapButton(shop.closeButton.get());
            return;
        }
        EquipItem_Shop* best = nullptr;
        float bestWorth = kWorthBuying;
        bool anyWorth = false;
        for (const auto& item : shop.goods) {
            if (!item || !item->data || item->amount <= 0) continue;
            const float worth = EquipWorthPerPrice(*item->data, item->price, *buyer);
            if (worth < kWorthBuying) continue;
            anyWorth = true;
            if (item->price <= buyer->Money() && worth > bestWorth) {
                bestWorth = worth;
                best = item.get();
            }
        }
        if (best) {
            TapButton(best->buyButton.get());
            return;
        }
        if (!anyWorth && !restocked_ &&
            buyer->Money() >= kRestockWithFees * shop.currentRefreshCost) {
            restocked_ = true;
            TapButton(shop.refreshGoodsButton.get());
            return;
        }
        TapButton(shop.closeButton.get());
    }

    bool shopping_ = false;
    bool restocked_ = false;
    int taps_ = 0;
};
}  // namespace

void EnableAutoplayWindows(engine::Node* root) {
    if (!root) return;
    root->CreateChild("AutoplayWindowReader")->AddComponent<AutoplayWindowReader>();
}

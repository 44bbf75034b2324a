// Sceneries and spoils on the map: scattered at battle start, dropped by kills.
#include <fmt/format.h>

#include "engine/core/random.h"
#include "kit/tools/base_log.h"
#include "kit/tools/random_tools.h"
#include "kit/widgets/basis_position.h"
#include "map/map_controller.h"
#include "map/scenery_controller.h"
#include "map/spoil_controller.h"
#include "roles/role_controller.h"

// Emptying the list first makes the names start again at scenery_0. The count is a number of
// attempts: a piece AddScenery can't make is not tried again, so fewer may stand on the map.
void MapController::GenerateSceneries() {
    sceneries.clear();
    const int32_t count = engine::Random::Range(sceneryAmountRange.x, sceneryAmountRange.y);
    for (int32_t i = 0; i < count; ++i)
        AddScenery();
}

void MapController::AddScenery() {
    if (!sceneryTemplate || !roleContainer) return;
    engine::Node* n = CloneNode(sceneryTemplate.get(), roleContainer.get());
    SceneryController* s = n ? n->GetComponent<SceneryController>() : nullptr;
    if (!s) {
        BaseLog::Log("AddScenery：景物模板上没有SceneryController");
        // The clone already hangs under roleContainer, so it is taken out at once rather than left
        // there without a list entry.
        if (n) engine::Node::DestroyImmediate(n);
        return;
    }
    // The middle stays open: the hero starts there and the merchant stands within 300 of it,
    // and a rock over his spot would leave him out of reach, his countdown stopped for good.
    engine::Vec2 at = RandomTools::RandomGetPosition_By_Container(node());
    // At most 16 redraws, so the loop ends even if the clear radius covers the whole container;
    // the last draw is then kept although it lies inside.
    for (int tries = 0; tries < 16 && at.Length() < sceneryClearRadius; ++tries)
        at = RandomTools::RandomGetPosition_By_Container(node());
    n->anchoredPosition = at;
    n->name(fmt::format("scenery_{0}", sceneries.size()));
    sceneries.emplace_back(s);
    // This order matters for the shadow: AddShadow copies the node's position, name and size and
    // the chosen style's shadow picture, so placing, naming and InitScenery must come first.
    s->InitScenery();
    if (sceneryShadowTemplate && shadowContainer)
        s->AddShadow(CloneNode(sceneryShadowTemplate.get(), shadowContainer.get()));
    RosterChanged();
}

void MapController::TryDropSpoil(RoleController* r) {
    if (!r) return;
    // About one call in ten drops something. The spot is the role's basis position where it has
    // one, otherwise the role's own position.
    if (engine::Random::Range(0.f, 1.f) < 0.1f) {
        const BasisPosition* b = r->basisPosition();
        AddSpoil(b ? b->Position() : r->position());
    }
}

void MapController::AddSpoil(engine::Vec2 position) {
    if (!spoilTemplate || !roleContainer) return;
    engine::Node* n = CloneNode(spoilTemplate.get(), roleContainer.get());
    SpoilController* s = n ? n->GetComponent<SpoilController>() : nullptr;
    if (!s) {
        BaseLog::Log("AddSpoil：战利品模板上没有SpoilController");
        if (n) engine::Node::DestroyImmediate(n);
        return;
    }
    n->anchoredPosition = position;
    n->name(fmt::format("spoil_{0}", spoils.size()));
    spoils.emplace_back(s);
    s->RandomInit();
    if (spoilShadowTemplate && shadowContainer)
        s->AddShadow(CloneNode(spoilShadowTemplate.get(), shadowContainer.get()));
    // Runs at pick-up, not at the drop, so spoilsPicked and spoilsHealed grow later than
    // spoilsDropped, which counts a spoil as soon as it is made.
    s->onAbsorbed = [this](const SpoilController::SpoilData&, int32_t healed) {
        ++spoilsPicked;
        spoilsHealed += healed;
        RosterChanged();
    };
    ++spoilsDropped;
    RosterChanged();
}

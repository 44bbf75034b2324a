#include "roles/phantom_slash.h"

#include "map/map_controller.h"
#include "skills/smooth_move.h"

engine::Node* Phantom_SkillAttackArea::Play(MapController* map, engine::Vec2 targetPos,
                                            std::function<void()> callback) {
    Node* container =
        phantomContainer ? phantomContainer.get() : (map ? map->tempNodeContainer.get() : nullptr);
    if (!container) {
        if (callback) callback();
        return nullptr;
    }
    Node* n = phantomTemplate ? CloneNode(phantomTemplate.get(), container)
                              : container->CreateChild("SkillAreaPhantom");
    auto* move = n->AddComponent<SmoothMove_To_Position>();
    // The containers share the map's space, so the flight is in map positions.
    move->bRelativePosition = false;
    move->Play(node()->anchoredPosition, node(), targetPos, phantomMoveDuration,
               std::move(callback));
    return n;
}

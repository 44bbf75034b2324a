#pragma once
// What a role sees of the battle map it fights on, and the only map header the roles include:
// the role list and the hero, pause and stop, the effect layers, the battle's bindings and the
// roles-by-position grid. The map (MapController) is the one implementation; the roles never
// see its spawner, course or view.
#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "map/api/battle_bindings.h"
#include "map/api/role_spatial_grid.h"

class RoleController;

class BattleMap : public BaseNode {
  public:
    // What the battle calls outside the map; the authored scene connects them.
    BattleBindings bindings;

    std::vector<engine::Ref<RoleController>> roles;
    engine::Ref<RoleController> playerRole;

    // The layers over and under the roles, in the map's space (UIAnimContainer in the screen's).
    engine::Ref<engine::Node> tempNodeContainer, skillAttackAnimContainer, afterimageContainer,
        attackAnimContainer, textAnimContainer, UIAnimContainer, skillAttackAreaContainer;

    bool isPause() const { return bPause; }
    virtual void isPause(bool value) = 0;
    bool isStop() const { return bStop; }
    virtual void isStop(bool value) = 0;

    // Calls fn(role) for each role on the map when the walk began, by index, reading each
    // handle afresh: a role made during the walk (appended, perhaps moving the list) is left for
    // the next walk, and one destroyed during it is skipped. (No copy of the handle: fn gets a
    // plain pointer either way, and the copy's counting was a fair part of a crowd's walk.)
    template <class Fn>
    void ForEachRole(Fn&& fn) {
        const size_t n = roles.size();
        for (size_t i = 0; i < n && i < roles.size(); ++i)
            if (RoleController* r = roles[i].get()) fn(r);
    }

    virtual RoleController* PlayerRole() const = 0;
    // The hero is there and alive.
    virtual bool isPlayerRole_Exists() const = 0;
    virtual bool isMerchantAppeared() const = 0;
    virtual engine::Vec2 MerchantPosition() const = 0;
    // Roles by position, never older than the frame and the roster it was built from.
    virtual const RoleSpatialGrid& RoleGrid() = 0;
    // A role was put somewhere by code after the grid was built: the next use rebuilds it.
    virtual void RoleGridOutdated() = 0;
    // The map's width and height in its own units.
    virtual engine::Vec2 MapSize() const = 0;
    std::vector<engine::Ref<RoleController>> RoleArray() const { return roles; }

  protected:
    bool bPause = false;
    bool bStop = false;
};

#pragma once
// The view onto the map: following the hero, the clamp, the zoom levels and the adaptive zoom,
// the border pieces and keeping roles inside the map. Owned by the map, which it is handed on
// every call.
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/group2.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
class MapController;
class RoleController;

class MapView {
  public:
    enum class Map_View_Size : int32_t { Middle = 0, SuperSmall = 1, Small = 2, Large = 3 };
    static float ZoomOf(Map_View_Size size);

    engine::Vec2 canvasSize{1080, 1920};
    engine::Ref<engine::Node> lowerBg;
    float borderOffset_left = 540, borderOffset_top = 960, borderOffset_right = 540,
          borderOffset_bottom = 960;
    std::array<engine::Ref<engine::Image>, 8> boards;
    float boardWidth_all = 360;
    float boardWidth_inMap = 60;
    std::array<engine::Ref<engine::Image>, 4> masks;
    uint32_t boardColor = 0xff9b9b9bu;
    engine::Vec2 mapPosRange_x, mapPosRange_y;
    bool bCameraFollowPlayer = true;
    Map_View_Size mapViewSize = Map_View_Size::Middle;
    bool bMapViewAdaptive = false;

    void MapViewSize(MapController& map, int32_t value);
    void isMapViewAdaptive(MapController& map, bool value);
    void SetMapScale(MapController& map, float rate);
    void OnPlayerAttackAreaChange(MapController& map, float width);
    void RefreshPositionArea(const MapController& map);
    void SetMapPosition(MapController& map, engine::Vec2 pos);
    void UpdateMapPosition(MapController& map);
    void CheckMapPosition(MapController& map);
    Group2_Point GetValidMapPositionRange(const MapController& map, engine::Vec2 leftBottom,
                                          engine::Vec2 rightTop) const;
    void CheckRolePosition(const MapController& map, RoleController* r) const;

    void InitLowerBg(const MapController& map, engine::Vec2 scaleRate);
    void InitBorderMask(const MapController& map, engine::Vec2 scaleRate);
    void InitBorderFog(const MapController& map);
};

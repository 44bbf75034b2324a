/*
 * Moves and scales the map's node under a fixed canvas to act as a camera, lays the border pieces
 * round the map and holds roles inside it. The fixed zoom levels and the adaptive zoom both end in
 * SetMapScale, which rescales the node, refits the backdrop and masks, tells the roles and then
 * recentres on the hero. Each move passes through CheckMapPosition, which clamps to the ranges
 * RefreshPositionArea stored, so that must have run for the current map and canvas size.
 */
#include "map/map_view.h"

#include "engine/render/image.h"
#include "engine/render/material.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

using engine::Vec2;

float MapView::ZoomOf(Map_View_Size size) {
    switch (size) {
        case Map_View_Size::Middle:
            return 0.8f;
        case Map_View_Size::SuperSmall:
            return 0.4f;
        case Map_View_Size::Small:
            return 0.6f;
        case Map_View_Size::Large:
            return 1.0f;
    }
    // Reached by a value cast from outside the enumerators; it gets the Middle zoom.
    return 0.8f;
}

void MapView::MapViewSize(MapController& map, int32_t value) {
    // The enumerators are not in order of size, so the number can't be compared as a zoom: 1 is
    // the farthest view and 3 the nearest.
    if (value >= 0 && value <= 3) SetMapScale(map, ZoomOf(static_cast<Map_View_Size>(value)));
    mapViewSize = static_cast<Map_View_Size>(value);
}

void MapView::isMapViewAdaptive(MapController& map, bool value) {
    bMapViewAdaptive = value;
    if (!value || !map.isPlayerRole_Exists()) return;
    RoleAttribute* a = map.PlayerRole()->attribute();
    // Chooses the zoom at which one and a half attack widths fill 1080 units. A width of 900 gives
    // 1080 / 1350 = 0.8; a width of 600 gives 1.2, which SetMapScale lowers to 1.
    SetMapScale(map, 1080 / (1.5f * a->FinalAttackArea()));
    // Through a handle: the hero's attribute may outlive this map.
    engine::Ref<MapController> self(&map);
    a->onAttackAreaChange = [self](float width) {
        if (self) self->OnPlayerAttackAreaChange(width);
    };
}

void MapView::SetMapScale(MapController& map, float rate) {
    // Also a rate that is not a number: the nearest zoom is the farthest one.
    if (!(rate >= 0.4f))
        rate = 0.4f;
    else
        rate = std::min(rate, 1.0f);
    // The scale is set before UpdateMapPosition, which reads it back to turn the hero's place into
    // a map offset.
    map.node()->localScale = {rate, rate, 1};
    InitLowerBg(map, {rate, rate});
    InitBorderMask(map, {rate, rate});
    map.ForEachRole([rate](RoleController* r) { r->WorldScaleRate(rate); });
    UpdateMapPosition(map);
}

void MapView::OnPlayerAttackAreaChange(MapController& map, float width) {
    // The flag is tested here because switching the adaptive zoom off leaves the attribute's
    // callback in place.
    if (bMapViewAdaptive) SetMapScale(map, 1080 / (width * 1.5f));
}

void MapView::RefreshPositionArea(const MapController& map) {
    const Vec2 s = map.MapSize();
    // A map 3000 wide under a canvas of 1080 may shift by 960 either way. A map narrower than the
    // canvas gives a low end above the high one, which the clamp has to cope with.
    mapPosRange_x = {canvasSize.x / 2 - s.x / 2, s.x / 2 - canvasSize.x / 2};
    mapPosRange_y = {canvasSize.y / 2 - s.y / 2, s.y / 2 - canvasSize.y / 2};
}

void MapView::SetMapPosition(MapController& map, Vec2 pos) {
    map.node()->anchoredPosition = pos;
    CheckMapPosition(map);
}

void MapView::UpdateMapPosition(MapController& map) {
    if (!bCameraFollowPlayer || !map.isPlayerRole_Exists()) return;
    const Vec2 hero = map.PlayerRole()->position();
    const engine::Vec3 zoom = map.node()->localScale;
    // The map moves against the hero to bring him to the middle: at x = 500 and zoom 0.8 the map
    // goes to -400.
    SetMapPosition(map, {-hero.x * zoom.x, -hero.y * zoom.y});
}

namespace {
// Into [lo, hi] on each axis; where the range is empty (the view wider than the map, a role
// wider than it) engine::Clamp lets the low end win, so the result never flips from side to side.
Vec2 ClampLowFirst(Vec2 p, Vec2 lo, Vec2 hi) {
    return {engine::Clamp(p.x, lo.x, hi.x), engine::Clamp(p.y, lo.y, hi.y)};
}
}  // namespace

void MapView::CheckMapPosition(MapController& map) {
    // The sides are crossed because shifting the map left uncovers its right border, so the right
    // offset extends the low end. With 540 added to the 960 above, the map may move 1500, enough
    // to centre a hero on the very edge at zoom 1.
    map.node()->anchoredPosition =
        ClampLowFirst(map.node()->anchoredPosition,
                      {mapPosRange_x.x - borderOffset_right, mapPosRange_y.x - borderOffset_top},
                      {mapPosRange_x.y + borderOffset_left, mapPosRange_y.y + borderOffset_bottom});
}

Group2_Point MapView::GetValidMapPositionRange(const MapController& map, Vec2 leftBottom,
                                               Vec2 rightTop) const {
    const Vec2 s = map.MapSize();
    // The overlap of the asked rectangle and the map. If they don't meet, a low end lies above its
    // high end, and the caller has to expect that.
    return Group2_Point({std::max(leftBottom.x, -s.x / 2), std::max(leftBottom.y, -s.y / 2)},
                        {std::min(rightTop.x, s.x / 2), std::min(rightTop.y, s.y / 2)});
}

void MapView::CheckRolePosition(const MapController& map, RoleController* r) const {
    if (!r) return;
    const Vec2 s = map.MapSize();
    r->Enter_InTo_Map(-s.x / 2, -s.y / 2, s.x / 2, s.y / 2);
    // Enemies are born outside the map, so the clamp waits until the role has fully entered;
    // otherwise it would jump to the edge instead of walking in.
    if (!r->hasTotallyEnterIntoMap_And_LimitInMap()) return;
    const Vec2 rs = r->node()->size();
    // Half the role's size is kept free, so its whole body stays inside: a role 100 wide on a map
    // 2000 wide may reach x = 950.
    const Vec2 p = ClampLowFirst(r->position(), (rs - s) * 0.5f, (s - rs) * 0.5f);
    // Writing an unchanged position would still count as "moved by code" for the body.
    if (!(p == r->position())) r->position(p);
}

// ---------------------------------------------------------------- the border

void MapView::InitLowerBg(const MapController& map, Vec2 scale) {
    if (!lowerBg || !(scale.x > 0) || !(scale.y > 0)) return;
    const Vec2 s = map.MapSize();
    const float L = borderOffset_left, T = borderOffset_top, R = borderOffset_right,
                B = borderOffset_bottom;
    engine::Node* bg = lowerBg.get();
    bg->anchorMin = bg->anchorMax = {0.5f, 0.5f};
    // The offsets are divided by the zoom to cancel the map node's scaling, so the border keeps
    // its width on screen: 540 at zoom 0.4 becomes 1350. The zero and not-a-number cases were
    // turned away above.
    BaseNode::SetNodeSize(bg, {s.x + (L + R) / scale.x, s.y + (T + B) / scale.y});
    // Unequal offsets shift the centre by half their difference. With 600 left and 500 right at
    // zoom 1 it moves to -50, so the left side reaches exactly 600 past the map.
    bg->anchoredPosition = {(R - L) / (2 * scale.x), (T - B) / (2 * scale.y)};
    if (auto* img = bg->GetComponent<engine::Image>())
        img->color = engine::Color32::FromPacked(boardColor).ToColor();
}

void MapView::InitBorderMask(const MapController& map, Vec2 scale) {
    if (!(scale.x > 0) || !(scale.y > 0)) return;
    const Vec2 s = map.MapSize();
    const float W = s.x, H = s.y, sx = scale.x, sy = scale.y;
    const float L = borderOffset_left, T = borderOffset_top, R = borderOffset_right,
                B = borderOffset_bottom;
    // Top, right, bottom, left, in the same order as places and masks. The top and bottom strips
    // take the corners and the side strips are just H high, so they meet without overlapping.
    const Vec2 sizes[4] = {
        {W + (R + L) / sx, T / sy}, {R / sx, H}, {W + (R + L) / sx, B / sy}, {L / sx, H}};
    const Vec2 places[4] = {{0, H / 2 + T / (2 * sy)},
                            {W / 2 + R / (2 * sx), 0},
                            {0, -B / (2 * sy) - H / 2},
                            {-L / (2 * sx) - W / 2, 0}};
    const engine::Color color = engine::Color32::FromPacked(boardColor).ToColor();
    for (int i = 0; i < 4; ++i) {
        engine::Image* m = masks[static_cast<size_t>(i)].get();
        if (!m) continue;
        BaseNode::SetNodeSize(m->node(), sizes[i]);
        m->node()->anchoredPosition = places[i];
        m->color = color;
        // A wash the scene lays along the mask's inner edge takes the same colour.
        for (int c = 0; c < m->node()->childCount(); ++c)
            if (auto* wash = m->node()->GetChild(c)->GetComponent<engine::Image>();
                wash && wash->material && wash->material->effect() == "fog")
                wash->material->SetColor("_Color", color);
    }
}

void MapView::InitBorderFog(const MapController& map) {
    const Vec2 s = map.MapSize();
    const float W = s.x, H = s.y, Fa = boardWidth_all, Fi = boardWidth_inMap;
    // k is how far a board's centre lies outside the map's edge. With 360 and 60 it is 120, so a
    // board reaches from 60 inside to 300 outside. The straight pieces are 2 * Fi shorter than the
    // map because the corner pieces already cover those ends.
    const float k = Fa / 2 - Fi;
    const Vec2 sizes[8] = {{Fa, Fa}, {W - 2 * Fi, Fa}, {Fa, Fa}, {Fa, H - 2 * Fi},
                           {Fa, Fa}, {W - 2 * Fi, Fa}, {Fa, Fa}, {Fa, H - 2 * Fi}};
    const Vec2 places[8] = {
        {-W / 2 - k, H / 2 + k}, {0, H / 2 + k},  {W / 2 + k, H / 2 + k},   {W / 2 + k, 0},
        {W / 2 + k, -H / 2 - k}, {0, -H / 2 - k}, {-W / 2 - k, -H / 2 - k}, {-W / 2 - k, 0}};
    const engine::Color color = engine::Color32::FromPacked(boardColor).ToColor();
    for (int i = 0; i < 8; ++i) {
        engine::Image* b = boards[static_cast<size_t>(i)].get();
        if (!b) continue;
        BaseNode::SetNodeSize(b->node(), sizes[i]);
        b->node()->anchoredPosition = places[i];
        // Made just once, and separately for each board that has none; later calls merely recolour
        // it.
        if (!b->material) b->material = std::make_shared<engine::Material>("fog");
        b->material->SetColor("_Color", color);
    }
}

/*
 * Writes one node's position to another on every update; targetRT takes precedence over targetObj.
 */
#include "kit/widgets/position_follow.h"

void PositionSync::Update(float) {
    if (!node()) return;
    if (Node* t = targetRT.get())
        node()->localPosition(engine::Vec3(t->anchoredPosition));
    else if (Node* o = targetObj.get())
        node()->localPosition(o->localPosition());
}

void CameraFollow::Update(float) {
    Node* own = rt ? rt.get() : node();
    Node* cam = followedCamera.get();
    if (!own || !cam) return;
    engine::Vec3 at = cam->localPosition();
    // Only x and y follow, the camera keeps its own z.
    cam->localPosition({own->anchoredPosition.x, own->anchoredPosition.y, at.z});
}

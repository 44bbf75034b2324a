/*
 * Fades a node linearly from the alpha it has when Play is called down to 0, then destroys it if
 * asked; Update idles until Play.
 */
#include "roles/afterimage_fade.h"

#include "engine/core/node.h"

void AfterimageFade::Play() {
    time_ = 0;
    startAlpha_ = Alpha();
    playing_ = true;
    enabled(true);
}

void AfterimageFade::Update(float dt) {
    if (!playing_) return;
    time_ += dt;
    float t = duration > 0 ? time_ / duration : 1.f;
    if (t >= 1) {
        playing_ = false;
        SetNodeAlphaRecursive(node(), 0);
        if (bDestroyWhenStop) Node::Destroy(node());
        return;
    }
    SetNodeAlphaRecursive(node(), startAlpha_ * (1 - t));
}

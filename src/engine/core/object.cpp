/*
 * Frees the shared life token from whichever side lets go last: the object's destructor or the
 * final handle's release.
 */
#include "engine/core/object.h"

namespace engine {

Object::Object() : token_(new LifeToken{this, 0, true}) {}

Object::~Object() {
    token_->obj = nullptr;
    token_->ownerAlive = false;
    if (token_->handles == 0) delete token_;
}

void RefBase::Release() {
    if (!token_) return;
    if (--token_->handles == 0 && !token_->ownerAlive) delete token_;
    token_ = nullptr;
}

}  // namespace engine

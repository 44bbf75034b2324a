/*
 * Clears each static instance reference, but only while it still names this object.
 */
#include "data/resource_controller.h"

void ResourceController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
    if (BaseResourceController::instance.get() == this) BaseResourceController::instance = nullptr;
}

/*
 * Publishes the scene's settings and lends the log its pool switch, withdrawing both on
 * destruction unless a newer instance has taken over.
 */
#include "shell/base_setting.h"

#include "kit/tools/base_log.h"

void BaseSetting::AnimTimeScale_UI(float value) {
    animTimeScale_UI = value;
    if (setUIAnimGroupSpeed) setUIAnimGroupSpeed(value);
}

void BaseSetting::Awake() {
    instance = this;
    BaseLog::poolSwitch = [] { return instance && instance->enableLogPool; };
}

void BaseSetting::OnDestroy() {
    if (instance.get() == this) {
        instance = nullptr;
        BaseLog::poolSwitch = nullptr;
    }
}

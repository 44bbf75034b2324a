/*
 * Logs a warning when a row names an effect that StringDefinition does not list; the row itself is
 * neither changed nor refused.
 */
#include "data/item_row_checks.h"

#include "data/string_definition.h"
#include "engine/core/log.h"

namespace item_row_checks {

void WarnUnknownEffectName(const std::string& itemName, int32_t number,
                           const std::string& effectName) {
    if (StringDefinition::IsEffectName(effectName)) return;
    engine::Log::Warning("【" + itemName + "】技能的【效果-" + std::to_string(number) +
                         "】填写错误，为【" + effectName + "】");
}

}  // namespace item_row_checks

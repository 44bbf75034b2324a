/*
 * Counts casts by skill name in a short list searched from the front, held by a component on the
 * map's node.
 */
#include "skills/skill_cast_record.h"

#include "map/api/battle_map.h"

void SkillCastRecord::Add(const std::string& skillName) {
    for (auto& c : casts)
        if (c.first == skillName) {
            ++c.second;
            return;
        }
    casts.emplace_back(skillName, 1);
}

int64_t SkillCastRecord::Count(const std::string& skillName) const {
    for (const auto& c : casts)
        if (c.first == skillName) return c.second;
    return 0;
}

SkillCastRecord* SkillCastRecord::Of(BattleMap* map, bool bCreate) {
    if (!map || !map->node()) return nullptr;
    auto* record = map->node()->GetComponent<SkillCastRecord>();
    // Added only on request, so a plain lookup can return null and leaves the map unchanged.
    if (!record && bCreate) record = map->node()->AddComponent<SkillCastRecord>();
    return record;
}

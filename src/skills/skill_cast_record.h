#pragma once
// How many times each skill was cast on one map: a component on the map's node, made on the
// first cast, so each battle counts its own.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kit/tools/base_node.h"

class BattleMap;

class SkillCastRecord : public BaseNode {
    INKBLADE_COMPONENT(SkillCastRecord)
  public:
    // Skill names with their counts, in the order they were first cast.
    std::vector<std::pair<std::string, int64_t>> casts;

    void Add(const std::string& skillName);
    int64_t Count(const std::string& skillName) const;
    // The record of `map`, made when `bCreate` and there is none yet.
    static SkillCastRecord* Of(BattleMap* map, bool bCreate);

  protected:
    bool WantsUpdate() const override { return false; }
};
